#include "items/forge/ForgeSubmenu.h"

#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "engine/ui/Toggle.h"
#include "foundation/flow/DataSceneManager.h"
#include "foundation/save/GameManager.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/widgets/ScreenFadeManager.h"
#include "foundation/widgets/SequenceGlowChanger.h"
#include "items/forge/BlueprintDetailedView.h"
#include "items/forge/ForgeWrapper.h"
#include "items/grid/ItemGrid.h"
#include "items/grid/ItemSlot.h"
#include "items/rules/Blueprint.h"
#include "ship/menu/FirstVisit.h"
#include "ship/rules/ShipModule.h"
#include "town/rules/TutorialOverlayWrapper.h"

namespace Velmora::UI {
namespace {

constexpr int kBlueprintTappedCheckpoint = 54;

}  // namespace

void ForgeSubmenu::OnCreate() {
    if (_forgeWrapper) _forgeWrapper->onRevealEnd.Add(this, &ForgeSubmenu::OnRevealEnd);
}

void ForgeSubmenu::OnDestroy() {
    if (_forgeWrapper) _forgeWrapper->onRevealEnd.Remove(this);
}

void ForgeSubmenu::OnStart() {
    _swordToggle->onValueChanged.Add(this, &ForgeSubmenu::SwordToggleAction);
    _gunToggle->onValueChanged.Add(this, &ForgeSubmenu::GunToggleAction);
    _suitToggle->onValueChanged.Add(this, &ForgeSubmenu::SuitToggleAction);
    _hatToggle->onValueChanged.Add(this, &ForgeSubmenu::HatToggleAction);
}

void ForgeSubmenu::Load() {
    Owner().SetActive(true);
    if (!_swordToggle->IsOn()) {
        _playSound = false;
        _swordToggle->SetOn(true);
        _playSound = true;
    }
    LoadListItems(EquipmentType::Sword);
    _blueprintDetailedView->_onClose = [this] { CloseDetails(); };
    _blueprintDetailedView->_onCraft = [this] {
        LoadListItems(currentType);
        ShipModule::Current()._guideQuestManager.ProcessCraftQuest(currentType, kQuestProgressIncrement);
        if (GameManager* manager = GameManager::Instance()) manager->SaveUser();
    };

    Stage& stage = Global<Stage>();
    if (_scene) {
        stage.SetActiveScene(_forgeSceneName);
    } else {
        _previousActiveScene = stage.ActiveSceneName();
        _scene = DataSceneManager::LoadSceneAdditive(_forgeSceneName);
        _awaitingRoom = true;
        // The menu is hidden until the reveal ends, so the room's arrival is watched by a call that outlives that.
        _roomWatch = Every(0, 0, [this] { OnUpdate(); });
    }
    // On the first opening nobody listens yet: the room registers when it is made, and hears of it in `OnUpdate`.
    if (_forgeWrapper) _forgeWrapper->onForgeSceneLoaded.Raise();
    // The menu waits for the camera to come to rest in the room.
    if (!_isLoaded) HiddenDuringReveal().SetActive(false);
    _isLoaded = true;
}

void ForgeSubmenu::Unload() {
    if (_forgeWrapper) _forgeWrapper->onForgeSceneLeave.Raise();
    if (!_previousActiveScene.empty() && Global<Stage>().IsLoaded(_previousActiveScene))
        Global<Stage>().SetActiveScene(_previousActiveScene);
    _isLoaded = false;
    CloseDetails();
    // The tab may be left before the room's camera came to rest, or before the room was even up to lift the fade:
    // the ship's menu must not stay hidden, nor the screen dark.
    HiddenDuringReveal().SetActive(true);
    if (ScreenFadeManager* fade = ScreenFadeManager::Instance()) fade->BasicFade(false);
}

void ForgeSubmenu::OnUpdate() {
    if (!_awaitingRoom || !_scene || !_scene->IsDone()) return;
    _awaitingRoom = false;
    _roomWatch.Stop();
    // Closed again before the room was up: the room stays dark until the next opening.
    if (_isLoaded && _forgeWrapper) _forgeWrapper->onForgeSceneLoaded.Raise();
}

void ForgeSubmenu::OnRevealEnd() {
    if (!_isLoaded) return;
    HiddenDuringReveal().SetActive(true);
    MarkFirstVisit(ShipModule::Current()._uiForgeTutorial, _glow);
}

Object& ForgeSubmenu::HiddenDuringReveal() const {
    return _hiddenDuringReveal ? *_hiddenDuringReveal : *Owner().Parent();
}

void ForgeSubmenu::CloseDetails() {
    _blueprintDetailedView->Owner().SetActive(false);
    _scrollViewParent->SetActive(true);
}

void ForgeSubmenu::Tab(Toggle& toggle, bool isOn, EquipmentType type, UISounds sound, bool playSound) {
    (void)toggle;
    LoadListItems(type);
    if (!isOn) return;
    CloseDetails();
    if (playSound) AudioManager::Instance().PlaySound(sound);
}

void ForgeSubmenu::SwordToggleAction(bool isOn) {
    Tab(*_swordToggle, isOn, EquipmentType::Sword, UISounds::CaptainSwords, _playSound);
}
void ForgeSubmenu::GunToggleAction(bool isOn) {
    Tab(*_gunToggle, isOn, EquipmentType::Gun, UISounds::CaptainGuns);
}
void ForgeSubmenu::SuitToggleAction(bool isOn) {
    Tab(*_suitToggle, isOn, EquipmentType::Suit, UISounds::CaptainOutfits);
}
void ForgeSubmenu::HatToggleAction(bool isOn) {
    Tab(*_hatToggle, isOn, EquipmentType::Hat, UISounds::CaptainHats);
}

void ForgeSubmenu::LoadListItems(EquipmentType type) {
    currentType = type;
    loadedItems = ShipModule::Current()._inventory._blueprints.OfType(type);
    const ItemGrid grid{.row = _row, .ownedCell = _itemSlotPrefab, .lockedCell = nullptr, .emptyCell = _emptySlot};
    const int count = static_cast<int>(loadedItems.size());
    grid.Build(*_mainScrollViewContent, count, count, [this](ItemSlot& slot, int index) {
        const Blueprint* blueprint = loadedItems[index];
        slot.InitializeSlot(blueprint, _blueprintIcon, [this, blueprint] { OpenDetails(blueprint); });
        slot.FrameByRarity(_rareSlotSprite, _epicSlotSprite);
    });
}

void ForgeSubmenu::OpenDetails(const Blueprint* blueprint) {
    _scrollViewParent->SetActive(false);
    _blueprintDetailedView->LoadDetailsView(blueprint, currentType);
    _blueprintDetailedView->LoadScrollView(loadedItems, currentType, _blueprintIcon);
    _blueprintDetailedView->Owner().SetActive(true);
    AudioManager::Instance().PlaySound(UISounds::CaptainBrowse);
    if (_tutorialWrapper) _tutorialWrapper->_onCheckpointCompleted.Raise(kBlueprintTappedCheckpoint);
}

}  // namespace Velmora::UI
