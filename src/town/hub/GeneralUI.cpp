/*
 * Runs the town interface's shared work: ambient sound and a try at a new commercial quest
 * whenever it is enabled, the tutorial overlay at start, and the gold text on request. The other
 * methods switch menus or move the camera, either through the virtual camera's track or by placing
 * the main camera directly. Gold, port, quests and tutorial flags are read from the ship module.
 */
#include "town/hub/GeneralUI.h"

#include "engine/camera/DollyTrack.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "foundation/flow/DataSceneManager.h"
#include "foundation/services/PlayServices.h"
#include "foundation/sound/AudioManager.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/PortMapData.h"
#include "town/tavern/ComercialQuestPanel.h"
#include "town/tutorial/TutorialHighlighter.h"

namespace Velmora {
namespace {

constexpr float kAmbientVolumeStep = 0.02f;

constexpr struct {
    AchievementId achievement;
    float gold;
} kGoldAchievements[] = {
    {achievement_not_hungry_anymore, 10000}, {achievement_sailor, 20000},  {achievement_lieutenant, 500000},
    {achievement_captain, 100000},           {achievement_legend, 500000},
};

}  // namespace

void GeneralUI::PlayTownAmbient() {
    // Every port type other than Colony gets the pirate ambience.
    const bool isColony = ShipModule::Current().DockedPort()._portType == TownPortType::Colony;
    const AmbientSounds music = isColony ? AmbientSounds::Town_Colonists : AmbientSounds::Town_Pirate;
    AudioManager::Instance().PlayAmbientSound(music, false, kAmbientVolumeStep);
}

void GeneralUI::OnEnable() {
    PlayTownAmbient();
    // The attempt is made even when no quest tab is assigned; the tab reloads only if the attempt
    // succeeds.
    if (_ship->module.comercialQuestManager.AttemptToGenerateQuest(_ship->module) && _comercialQuestDelevery)
        _comercialQuestDelevery->LoadQuest();
}

void GeneralUI::OnStart() {
    const ShipModule& ship = _ship->module;
    if (ship._welcomeWindow && !ship._finishedTutorial) TutorialHighlighter::LoadOverlay();
}

void GeneralUI::UpdateGold() {
    const float gold = _ship->module.Gold.Value();
    _gold->SetText(RealText(gold));
    // Each call tests every row, so thresholds passed earlier are requested again. With 25000
    // gold, the 10000 and 20000 rows are unlocked and the others are not.
    for (const auto [achievement, needed] : kGoldAchievements)
        if (gold >= needed) PlayServices::UnlockAchievement(achievement);
}

Object* GeneralUI::GoldTextParent() const {
    return _gold->Owner().Parent();
}

void GeneralUI::TransferToSubMenu(const Ref<Object>& submenu, int pathIndex, bool changePath) {
    // The track is set before the position, which counts along the current track. Without
    // changePath, pathIndex applies to the track already in use.
    if (changePath) _virtualCamera->track = _smoothPath;
    _virtualCamera->pathPosition = static_cast<float>(pathIndex);
    submenu->SetActive(true);
    Owner().SetActive(false);
}

void GeneralUI::SwapMenus(const Ref<Object>& newMenu, const Ref<Object>& oldMenu) {
    // Hiding comes first, so passing the same menu twice leaves it visible.
    oldMenu->SetActive(false);
    newMenu->SetActive(true);
}

void GeneralUI::SwapMenusAndPlaceCamera(const Ref<Object>& newMenu, const Ref<Object>& oldMenu,
                                        const Ref<Object>& camNewLocation) {
    SwapMenus(newMenu, oldMenu);
    Object& camera = Camera::Main()->Owner();
    camera.SetPosition(camNewLocation->Position());
    camera.SetRotation(camNewLocation->Rotation());
}

void GeneralUI::TransferToCharacterSpawnLocation(int pathIndex) {
    _virtualCamera->track = _smoothPath;
    _virtualCamera->pathPosition = static_cast<float>(pathIndex);
}

}  // namespace Velmora
