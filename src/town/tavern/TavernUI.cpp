/*
 * Runs the tavern screen: four toggles with a panel each, a reward preview laid over them, and the
 * camera moves that go with the pages. `OnEnable` opens the quest board silently, and from
 * `OnStart` on the toggle handlers switch the pages. The preview's active state decides what the
 * back button does, either closing the preview or leaving the tavern. The cargo contract calls can
 * lock the tabs and later free them, and `Tabs` gives those loops the pairs to work on.
 */
#include "town/tavern/TavernUI.h"

#include "engine/camera/DollyTrack.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/widgets/GeneralTooltip.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/PortMapData.h"
#include "town/hub/CameraControllerElements.h"
#include "town/hub/CameraMovingAim.h"
#include "town/hub/GeneralUI.h"
#include "town/rules/TutorialOverlayWrapper.h"
#include "town/tavern/ComercialQuestPanel.h"
#include "town/tavern/RewardViewTavernUi.h"

namespace Velmora {
namespace {

constexpr int kQuestTabCheckpoint = 72;
/// The quest giver's track ends at the close-up of the tavern.
constexpr int kTavernOnQuestGiverTrack = 2;
constexpr float kVolumeStep = 0.02f;

void HideTooltip() {
    if (GeneralTooltip* tooltip = GeneralTooltip::Instance()) tooltip->DeactivateTooltip();
}

}  // namespace

void TavernUI::HushCrowd() {
    AudioManager::Instance().StopLoopPlayForClip(NPCSounds::TavernPeople, kVolumeStep);
}

// Looks up only the references that were left empty, so one set in the fields is kept.
void TavernUI::OnCreate() {
    if (!_cameraControllerElements) _cameraControllerElements = FindComponent<CameraControllerElements>();
    if (!_generalUI) _generalUI = Owner().GetInParents<GeneralUI>();
}

void TavernUI::OnEnable() {
    HandleStoryQuestToggle();
    EnableDefaultToggle();
}

void TavernUI::OnStart() {
    _recruitToggle->onValueChanged.Add(this, &TavernUI::ActivateRecruitPanel);
    _questToggle->onValueChanged.Add(this, &TavernUI::ActivateQuestPanel);
    _commercialQuestToggle->onValueChanged.Add(this, &TavernUI::ActivateDeleveryUI);
    _storyQuestToggle->onValueChanged.Add(this, &TavernUI::ActivateStoryQuestPanel);
    _back->onClick.Add(this, &TavernUI::BackButtonAction);
}

// The one place that pairs toggles with panels; a tab missing here would be skipped by locking and
// closing.
std::array<TavernUI::Tab, 4> TavernUI::Tabs() const {
    return {{{_questToggle, _questTablePanel},
             {_recruitToggle, _recruitManagementPanel},
             {_commercialQuestToggle, _commercialQuestPanel},
             {_storyQuestToggle, _storylQuestPanel}}};
}

void TavernUI::HandleStoryQuestToggle() {
    const ShipModule& ship = ShipModule::Current();
    // The first chapter counts as Central Meridian's, but no tavern offers it.
    _storyQuestToggle->Owner().SetActive(ship._storyManager.HasTownStoryMission(ship.PortDocked) &&
                                         ship.PortDocked != PortNames::Central_Meridian);
}

void TavernUI::EnableDefaultToggle() {
    // Set silently, so `ActivateQuestPanel` does not run and no tutorial checkpoint is raised.
    // That is why the panel and the camera are set by hand below.
    _questToggle->SetOnSilently(true);
    _questTablePanel->SetActive(true);
    LookAtTavern();
}

void TavernUI::LookAtTavern() {
    CameraControllerElements& rig = *_cameraControllerElements;
    CameraMovingAim::ChangeAim(rig._transformPathData._tavernAim);
    // The ride is only for a camera on the quest giver's track. Otherwise just the aim changes.
    if (rig._virtualCamera->track == rig._dollyPathData._npcQuestPath) rig.Ride(nullptr, kTavernOnQuestGiverTrack);
}

void TavernUI::ShowPage(Object& panel, bool isShown) {
    // A page change also closes the preview and restores the back button's icon.
    HideRewards();
    panel.SetActive(isShown);
    LookAtTavern();
}

void TavernUI::ActivateRecruitPanel(bool isActive) {
    ShowPage(*_recruitManagementPanel, isActive);
}

void TavernUI::ActivateQuestPanel(bool isActive) {
    // `_wrapper` may be null, and the checkpoint is then skipped.
    if (_wrapper) _wrapper->_onCheckpointCompleted.Raise(kQuestTabCheckpoint);
    ShowPage(*_questTablePanel, isActive);
    HideTooltip();
}

void TavernUI::ActivateStoryQuestPanel(bool isActive) {
    ShowPage(*_storylQuestPanel, isActive);
}

void TavernUI::ActivateDeleveryUI(bool activate) {
    HideRewards();
    _commercialQuestPanel->SetActive(activate);
    // The callback lets the cargo page lock the tabs and the back button without knowing this
    // class.
    if (_comercialQuestDelevery) _comercialQuestDelevery->LoadAcceptUI(activate, [this] { DeactivateAllButtons(); });
    CameraControllerElements& rig = *_cameraControllerElements;
    CameraMovingAim::ChangeAim(rig._transformPathData._npcQuestAim);
    rig.Ride(rig._dollyPathData._npcQuestPath, kCameraPathEndIndex);
}

void TavernUI::ShowRewards(const QuestData& quest) {
    _rewardPanel->Load(quest);
    // The icon changes along with the preview, because the button now closes it; `HideRewards`
    // undoes both.
    _backButtonImage->SetSprite(_closeSprite);
}

void TavernUI::HideRewards() {
    _rewardPanel->Owner().SetActive(false);
    _backButtonImage->SetSprite(_backSprite);
}

void TavernUI::BackButtonAction() {
    // With the preview open, a press only closes it and returns, so leaving the tavern takes a
    // second press. The page that opened the preview had hidden itself, and the quest toggle tells
    // whether the board or the story page comes back.
    if (_rewardPanel->Owner().IsActive()) {
        HideRewards();
        (_questToggle->IsOn() ? _questTablePanel : _storylQuestPanel)->SetActive(true);
        return;
    }
    // Frees the tabs and selects the quest board before the screen is hidden, so no lock or cargo
    // page is left behind.
    DeactivateCommercialQuest();
    _generalUI->_mainMenu->SetActive(true);
    Owner().SetActive(false);
    _cameraControllerElements->ReturnToTown(_cameraControllerElements->_dollyPathData._tavernPath);
    AudioManager::Instance().PlaySound(UISounds::BackButton);
    HideTooltip();
    if (_wrapper && !ShipModule::Current()._finishedTutorial) _wrapper->_onStepCompleted.Raise();
}

// Opens the cargo page with every toggle off and locked. As the toggle is not used,
// `ActivateDeleveryUI` does not run, so this call neither moves the camera nor loads the accept
// page.
void TavernUI::ActivateCommercialQuest() {
    DeactivateToggle(true);
    _questTablePanel->SetActive(false);
    _recruitManagementPanel->SetActive(false);
    _commercialQuestPanel->SetActive(true);
}

void TavernUI::DeactivateCommercialQuest() {
    DeactivateToggle(false);
    // Matches each panel to its toggle. This closes the cargo page that `ActivateCommercialQuest`
    // opened without its toggle.
    for (const Tab tab : Tabs()) tab.panel->SetActive(tab.toggle->IsOn());
}

void TavernUI::ActivateToggle(bool isActivated) {
    for (const Tab tab : Tabs()) tab.toggle->interactable = isActivated;
}

void TavernUI::DeactivateToggle(bool isActivated) {
    // The flag is inverted: true here means the toggles stop being interactable.
    ActivateToggle(!isActivated);
    if (!isActivated) return EnableDefaultToggle();
    for (const Tab tab : Tabs()) {
        if (!tab.toggle->IsOn()) continue;
        // Silent, so the handler does not run; the panel is therefore closed by hand on the next
        // line.
        tab.toggle->SetOnSilently(false);
        tab.panel->SetActive(false);
    }
}

// Freeing the tabs later does not free the back button, which needs its own
// `SetBackButtonState(true)`.
void TavernUI::DeactivateAllButtons() {
    ActivateToggle(false);
    SetBackButtonState(false);
}

void TavernUI::SetBackButtonState(bool interactable) {
    _back->interactable = interactable;
}

}  // namespace Velmora
