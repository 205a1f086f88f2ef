#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Globals.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {

struct ObjectPlan;

/// A scene on its way in.
class SceneLoad {
public:
    ~SceneLoad();

    /// From 0 to 1. A load that is ready but held stays at 0.9.
    float Progress() const;
    /// The scene is running, or the load has failed or been overtaken by a later one.
    bool IsDone() const { return _isDone; }

    /// While this is set, the scene waits instead of taking over.
    bool holdActivation = false;

private:
    friend class Stage;

    std::string _name;
    bool _isOverlay = false;
    bool _inBackground = false;
    bool _isOvertaken = false;
    bool _isDone = false;
    std::unique_ptr<ObjectPlan> _plan;
    std::unique_ptr<Object> _root;
};

/// The loaded scenes: `Global<Stage>()`.
///
/// A scene goes by its name in content/Scenes.json, which also gives its index, or by its path below content/scenes/.
/// Scenes change only at the end of a frame. Of several requests to replace everything, the last one wins.
/// A scene that cannot be loaded is an error in the log, and what was running goes on.
class Stage {
public:
    Stage();
    ~Stage();

    /// Throws an `Error` for an index that no scene has.
    static std::string SceneName(int index);
    /// The path below content/scenes/ of a scene.
    static std::string SceneFile(const std::string& name);

    /// Replaces all scenes at the end of this frame.
    void Load(const std::string& name);
    void Load(int index) { Load(SceneName(index)); }
    /// Replaces all scenes, spreading the work over the next frames.
    std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name);
    std::shared_ptr<SceneLoad> LoadInBackground(int index) { return LoadInBackground(SceneName(index)); }
    /// Adds a scene on top of those that are loaded, in the background.
    std::shared_ptr<SceneLoad> LoadOverlay(const std::string& name);
    /// Removes a scene at the end of this frame, or calls off its load.
    void Unload(const std::string& name);

    bool IsLoaded(std::string_view name) const { return FindRoot(name) != nullptr; }
    bool IsLoading(std::string_view name) const;
    /// Some scene is on its way in and not held.
    bool IsBusy() const;
    /// The active scene is where objects without a parent are made, and whose light and sky are shown.
    const std::string& ActiveSceneName() { return ActiveRoot().Name(); }
    void SetActiveScene(std::string_view name);

    Object& ActiveRoot() { return _active ? *_active : *_lasting; }
    /// Holds the objects that outlast scene changes.
    Object& LastingRoot() { return *_lasting; }
    /// The lasting objects' root, then each scene's in the order of loading.
    std::vector<Object*> Roots() const;

    /// How many scenes have come in so far, overlays included, and the name of the last.
    int Arrivals() const { return _arrivals; }
    /// How many scenes have come in in place of all before them, overlays left out.
    int Changes() const { return _changes; }
    const std::string& LastArrival() const { return _lastArrival; }

    /// Raised with the scene's name once its components are created and enabled, before they start.
    Event<const std::string&> onSceneLoaded;

    /// Called by the frame loop.
    void FinishFrame();
    /// Destroys everything, as the game ends.
    void Close();

private:
    std::shared_ptr<SceneLoad> Request(const std::string& name, bool isOverlay, bool inBackground);
    void Advance(SceneLoad& load);
    void Activate(SceneLoad& load);
    void Remove(Object& root);
    Object* FindRoot(std::string_view name) const;

    std::unique_ptr<Object> _lasting;
    std::vector<std::unique_ptr<Object>> _scenes;
    Ref<Object> _active;
    std::vector<std::shared_ptr<SceneLoad>> _loads;
    std::vector<Ref<Object>> _unloads;
    int _arrivals = 0;
    int _changes = 0;
    std::string _lastArrival;
};

/// Every `T` in the loaded scenes. This looks at every object: do it once, not every frame.
template <class T>
std::vector<T*> FindComponents(Hidden hidden = Hidden::Skip) {
    std::vector<T*> all;
    for (const Object* root : Global<Stage>().Roots())
        for (T* found : root->GetAllInChildren<T>(hidden)) all.push_back(found);
    return all;
}

template <class T>
T* FindComponent(Hidden hidden = Hidden::Skip) {
    for (const Object* root : Global<Stage>().Roots())
        if (T* found = root->GetInChildren<T>(hidden)) return found;
    return nullptr;
}

/// The active objects of the loaded scenes that pass a test.
std::vector<Object*> FindObjects(const std::function<bool(const Object&)>& test);
/// The first active object with that name, or null.
Object* FindNamed(std::string_view name);

}  // namespace Velmora::Engine
