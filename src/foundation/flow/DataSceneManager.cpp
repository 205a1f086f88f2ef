/*
 * Finds the scene reference that fits a requested kind of scene, records it as current, and loads
 * it through the loading screen or directly. The first matching reference wins, and the state
 * changes before the load begins.
 */
#include "foundation/flow/DataSceneManager.h"

#include "beatemup/level/rules/QuestData.h"
#include "beatemup/level/rules/QuestManager.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/SO_Port.h"

namespace Velmora {

void DataSceneManager::LoadScene(Scenes sceneName) {
    for (const SceneReference_SO* scene : Assets::All<SceneReference_SO>())
        if (Matches(*scene, sceneName)) return LoadSceneByIndex(*scene);
    throw Error("there is no scene reference for {}", EnumName(sceneName));
}

bool DataSceneManager::Matches(const SceneReference_SO& scene, Scenes sceneName) const {
    const ShipModule& module = _ship->module;
    // Town matches by the port's town and Beatemup by the quest's ID. Without a current port or
    // quest nothing matches, and LoadScene throws.
    if (sceneName == Scenes::Town) return module.currentPort && scene._townID == module.currentPort->_townScene;
    const QuestData* const quest = module._questManager->CurrentQuest;
    if (sceneName == Scenes::Beatemup) return quest && scene._questID == quest->ID();
    return scene._enumScene == sceneName;
}

void DataSceneManager::LoadSceneByIndex(const SceneReference_SO& scene) {
    // The old current scene becomes the previous one: going from Town to World leaves Town as
    // previous.
    _previousScene = std::exchange(_currentScene, scene._enumScene);
    _townScene = scene._townID;
    _beatemupScene = scene._questID;
    if (scene._loadingScreen && !onLoadBehindScreen.IsEmpty())
        onLoadBehindScreen.Raise(scene._levelBuildIndex);
    else
        Global<Stage>().Load(scene._levelBuildIndex);
}

std::shared_ptr<SceneLoad> DataSceneManager::LoadSceneAdditive(const std::string& targetScene) {
    return Global<Stage>().LoadOverlay(targetScene);
}

void DataSceneManager::ResetStates() {
    _currentScene = _previousScene = Scenes::Preload;
    _townScene = TownID::None;
    _beatemupScene = QuestIds::None;
}

}  // namespace Velmora
