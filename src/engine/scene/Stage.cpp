/*
 * Requests only queue up during a frame; FinishFrame carries them out at its end. It removes the
 * unloaded scenes, moves each pending load on through Advance, and drops the finished ones. A load
 * goes from plan to built tree to running scene, all at once for a plain Load and one step per
 * frame in the background. Scenes that are running are touched only in Activate and Remove, so a
 * plan that fails to load or build does them no harm.
 */
#include "engine/scene/Stage.h"

#include "engine/core/Log.h"
#include "engine/data/Codec.h"
#include "engine/data/Content.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/ObjectPlan.h"
#include "engine/scene/SceneBuilder.h"

namespace Velmora::Engine {
namespace {

struct SceneList {
    struct Entry {
        VELMORA_FIELDS(index, file)
        int index = -1;
        std::string file;
    };

    std::map<std::string, Entry> entries = FromJson<std::map<std::string, Entry>>(Content::LoadJson("Scenes.json"));
};

}  // namespace

// The header only declares ObjectPlan, and destroying the pointer to it needs the full type.
SceneLoad::~SceneLoad() = default;

float SceneLoad::Progress() const {
    // This has to come first: activation moves the root out and drops the plan, so a finished load
    // would otherwise show 0.
    if (_isDone) return 1;
    return _root ? 0.9f : (_plan ? 0.45f : 0);
}

Stage::Stage() : _lasting(std::make_unique<Object>("Lasting")) {
    Global<LifeCycle>().Settle(*_lasting);
}

Stage::~Stage() = default;

std::string Stage::SceneName(int index) {
    for (const auto& [name, entry] : Global<SceneList>().entries)
        if (entry.index == index) return name;
    throw Error("content/Scenes.json: no scene has the index {}", index);
}

std::string Stage::SceneFile(const std::string& name) {
    const auto& entries = Global<SceneList>().entries;
    const auto found = entries.find(name);
    return found == entries.end() ? name : found->second.file;
}

void Stage::Load(const std::string& name) {
    Request(name, false, false);
}

std::shared_ptr<SceneLoad> Stage::LoadInBackground(const std::string& name) {
    return Request(name, false, true);
}

std::shared_ptr<SceneLoad> Stage::LoadOverlay(const std::string& name) {
    return Request(name, true, true);
}

std::shared_ptr<SceneLoad> Stage::Request(const std::string& name, bool isOverlay, bool inBackground) {
    // A replacing request overtakes everything queued before it, overlays included. An overlay
    // overtakes nothing.
    if (!isOverlay)
        for (const auto& earlier : _loads) earlier->_isOvertaken = true;
    const auto load = _loads.emplace_back(std::make_shared<SceneLoad>());
    load->_name = name;
    load->_isOverlay = isOverlay;
    load->_inBackground = inBackground;
    return load;
}

void Stage::Unload(const std::string& name) {
    if (Object* root = FindRoot(name)) _unloads.emplace_back(root);
    // The name may belong to a running scene, to a pending load or to both, so both are dealt
    // with.
    for (const auto& load : _loads)
        if (load->_name == name) load->_isOvertaken = true;
}

bool Stage::IsLoading(std::string_view name) const {
    return std::ranges::any_of(
        _loads, [&](auto& load) { return load->_name == name && !load->_isOvertaken && !load->_isDone; });
}

bool Stage::IsBusy() const {
    return std::ranges::any_of(_loads, [](const auto& load) { return !load->holdActivation && !load->_isOvertaken; });
}

void Stage::SetActiveScene(std::string_view name) {
    // An unknown name leaves the active scene as it is.
    if (Object* root = FindRoot(name)) _active = root;
}

std::vector<Object*> Stage::Roots() const {
    std::vector<Object*> roots{_lasting.get()};
    for (const auto& scene : _scenes) roots.push_back(scene.get());
    return roots;
}

Object* Stage::FindRoot(std::string_view name) const {
    const auto found = std::ranges::find(_scenes, name, &Object::Name);
    return found == _scenes.end() ? nullptr : found->get();
}

void Stage::FinishFrame() {
    // The list is emptied before the work starts, so an Unload called during a removal waits for
    // the next frame. The check skips a root that has gone in the meantime.
    for (const Ref<Object>& root : std::exchange(_unloads, {}))
        if (root) Remove(*root);

    // Activation runs scene code that may request further loads, so the loop goes over a copy; the
    // new ones start next frame. The loads themselves are shared, so one overtaken during the loop
    // is still skipped.
    for (const auto snapshot = _loads; const auto& load : snapshot) {
        if (load->_isOvertaken) continue;
        try {
            Advance(*load);
        } catch (const std::exception& error) {
            LogError("{}", error.what());
            // A failed load counts as done, so that whoever waits for it goes on and it leaves the
            // queue.
            load->_isDone = true;
        }
        // An overlay asked for after a change of scene belongs on top of the new one.
        if (!load->_isDone && !load->_isOverlay && !load->holdActivation) break;
    }

    // Whoever waits for an overtaken load goes on when the one that overtook it is there.
    const bool isSettled = std::ranges::all_of(_loads, [](auto& load) { return load->_isDone || load->_isOvertaken; });
    // If B overtakes A, A stays in the list unfinished while B is pending. Once B is done or has
    // failed, both turn done in the same frame.
    for (const auto& load : _loads) load->_isDone |= isSettled;
    std::erase_if(_loads, [](const auto& load) { return load->_isDone; });
}

void Stage::Advance(SceneLoad& load) {
    // A background load requested in frame 10 has its plan at the end of frame 10, its objects at
    // the end of 11, and runs at the end of 12 unless it is held or has to queue behind another.
    if (!load._plan) {
        load._plan = std::make_unique<ObjectPlan>(PlanScene(SceneFile(load._name)));
        // The root takes its name from the plan, and FindRoot looks for scenes by the name they
        // were requested with.
        load._plan->name = load._name;
        if (load._inBackground) return;
    }
    if (!load._root) {
        load._root = SceneBuilder::BuildScene(*load._plan);
        if (load._inBackground) return;
    }
    if (!load.holdActivation) Activate(load);
}

void Stage::Activate(SceneLoad& load) {
    while (!load._isOverlay && !_scenes.empty()) Remove(*_scenes.back());
    Object& root = *_scenes.emplace_back(std::move(load._root));
    // Removing all scenes has cleared the active one, so a replacing scene becomes active. An
    // overlay does so only if no scene is active.
    if (!_active) _active = &root;
    load._plan.reset();
    // The bookkeeping comes before Settle, so that code run while the components wake already sees
    // this scene as the last arrival.
    load._isDone = true;
    ++_arrivals;
    if (!load._isOverlay) ++_changes;
    _lastArrival = load._name;
    Global<LifeCycle>().Settle(root);
    onSceneLoaded.Raise(load._name);
}

void Stage::Remove(Object& root) {
    Global<LifeCycle>().WindUp(root);
    const auto place = std::ranges::find(_scenes, &root, &std::unique_ptr<Object>::get);
    // The root leaves the list here but lives until the function returns, so it is no longer among
    // the Roots while it is destroyed, and the comparison below still has a live object.
    const std::unique_ptr<Object> removed = std::move(*place);
    _scenes.erase(place);
    if (_active == &root) _active = _scenes.empty() ? nullptr : _scenes.front().get();
}

void Stage::Close() {
    // Every root hears of the end before the first one is removed.
    for (Object* root : Roots()) LifeCycle::AnnounceQuit(*root);
    while (!_scenes.empty()) Remove(*_scenes.back());
    _lasting->DestroyChildren();
    Global<LifeCycle>().DestroyDoomed();
    // Callers may still hold a SceneLoad, so a tree that never became a scene is destroyed here
    // and not with their handle.
    for (const auto& load : std::exchange(_loads, {})) load->_root.reset();
}

std::vector<Object*> FindObjects(const std::function<bool(const Object&)>& test) {
    std::vector<Object*> found;
    for (const Object* root : Global<Stage>().Roots())
        root->Visit([&](Object& object) {
            // Roots are left out, so FindNamed with a scene's name does not return that scene's
            // root.
            if (&object != root && test(object)) found.push_back(&object);
        });
    return found;
}

Object* FindNamed(std::string_view name) {
    // This walks all loaded scenes even if the first object matches, and the lasting objects come
    // first.
    const auto found = FindObjects([name](const Object& object) { return object.Name() == name; });
    return found.empty() ? nullptr : found.front();
}

}  // namespace Velmora::Engine
