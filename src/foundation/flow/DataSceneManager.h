#pragma once

#include "beatemup/level/rules/QuestIds.h"
#include "engine/core/Event.h"
#include "foundation/base/Singleton.h"
#include "foundation/flow/Scenes.h"

namespace Velmora {

class ShipScriptableObject;

/// What a scene of content/Scenes.json is to the game.
class SceneReference_SO final : public Asset {
public:
    VELMORA_FIELDS(_loadingScreen, _enumScene, _townID, _questID, _levelBuildIndex)

    bool _loadingScreen = false;
    Scenes _enumScene = Scenes::None;
    TownID _townID = TownID::None;
    QuestIds _questID = QuestIds::None;
    int _levelBuildIndex = 0;
};

/// Every change of the main scene goes through here.
class DataSceneManager final : public SingletonScriptableObject<DataSceneManager> {
public:
    /// Throws an `Error` if no reference matches.
    void LoadScene(Scenes sceneName);
    void LoadSceneByIndex(const SceneReference_SO& scene);
    void LoadPreviousScene() { LoadScene(_previousScene); }
    /// Puts a scene on top of the loaded ones, in the background. The manager's state stays as it is.
    static std::shared_ptr<SceneLoad> LoadSceneAdditive(const std::string& targetScene);
    void ResetStates();

    VELMORA_FIELDS(_ship)
    VELMORA_HANDLERS(LoadScene)

    Scenes _currentScene = Scenes::Preload;
    Scenes _previousScene = Scenes::Preload;
    TownID _townScene = TownID::None;
    QuestIds _beatemupScene = QuestIds::None;

    /// The loading screen listens, and loads the scene of that index. Without one the scene is switched directly.
    Event<int> onLoadBehindScreen;

private:
    bool Matches(const SceneReference_SO& scene, Scenes sceneName) const;

    ShipScriptableObject* _ship = nullptr;
};

}  // namespace Velmora
