/*
 * Fills the captain's tab of the ship's menu: a toggle picks a kind of equipment, the combo cards
 * or the totals, and its handler refills one shared scroll view through ItemGrid. Tapping a cell
 * swaps that grid for the detailed view, whose _onClose and _onEquip callbacks come back here to
 * rebuild the grid and the worn slots. Load and Unload bracket an opening and reach the room
 * through the events of _captainQuarterWrapper, which may be null. _currentEquipmentType and
 * _lastSelectedCombo remember what the grid holds, so closing the details knows whether and with
 * what to refill it.
 */
#include "items/quarters/CaptainQuarterSubmenu.h"

#include "beatemup/combat/rules/ComboCard.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "foundation/flow/DataSceneManager.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/widgets/ScreenFadeManager.h"
#include "foundation/widgets/SequenceGlowChanger.h"
#include "items/grid/ItemGrid.h"
#include "items/grid/ItemSlot.h"
#include "items/quarters/ItemDetailedViewUI.h"
#include "items/quarters/QuarterTooltips.h"
#include "items/rules/EquipmentItem.h"
#include "items/rules/InventoryManager.h"
#include "ship/menu/FirstVisit.h"
#include "ship/rules/ShipModule.h"
#include "town/rules/TutorialOverlayWrapper.h"

namespace Velmora {

// A null item clears _currentItem and leaves icon and frame as they were; a tap then opens no
// card, since LoadToolTip returns on null. Legendary takes the epic frame, Rare the rare one, and
// every other rarity the common one.
void EquipmentSlot::Load(EquipmentItem* newItem) {
    _currentItem = newItem;
    if (!newItem) return;
    _itemIcon->SetSprite(newItem->Icon().icon);
    const ItemRarity rarity = newItem->Rarity();
    _itemFrameImage->SetSprite(rarity == ItemRarity::Legendary ? _epicSlotFrame
                               : rarity == ItemRarity::Rare    ? _rareSlotFrame
                                                               : _commonSlotFrame);
}

void EquipmentSlot::EventTriggerAction() {
    if (_tooltipEquipped)
        _tooltipEquipped->LoadToolTip(_currentItem, _equipmentTypeSlot,
                                      Owner().Position() + Owner().Right() * kHorizontalOffset);
}

namespace UI {
namespace {

// Sent to the tutorial when an equipment cell of the grid is tapped; tapping a combo card sends
// nothing.
constexpr int kItemTappedCheckpoint = 64;
using Tab = CaptainQuarterWrapper::CaptainQuarterToggle;

}  // namespace

void CaptainQuarterSubmenu::OnStart() {
    UpdateStats();
    _itemDetailedView->SetCaptainQuarterWrapper(_captainQuarterWrapper);
    _swordToggle->onValueChanged.Add(this, &CaptainQuarterSubmenu::SwordToggleAction);
    _gunToggle->onValueChanged.Add(this, &CaptainQuarterSubmenu::GunToggleAction);
    _suitToggle->onValueChanged.Add(this, &CaptainQuarterSubmenu::SuitToggleAction);
    _hatToggle->onValueChanged.Add(this, &CaptainQuarterSubmenu::HatToggleAction);
    _comboCardToggle->onValueChanged.Add(this, &CaptainQuarterSubmenu::ComboCardToggleAction);
    _statsToggle->onValueChanged.Add(this, &CaptainQuarterSubmenu::StatsToggleAction);
    // EquipButtonAction calls _onClose before _onEquip, so an equip runs CloseDetails first and
    // then refreshes the slots, the short totals and the grid.
    _itemDetailedView->_onClose = [this] { CloseDetails(); };
    _itemDetailedView->_onEquip = [this] {
        LoadEquipmentSlots();
        LoadCommonStats();
        LoadListItems(_currentEquipmentType);
    };
}

void CaptainQuarterSubmenu::OnDestroy() {
    // The wrapper is an asset and not part of this menu, so the listener has to go before this
    // object does.
    if (_captainQuarterWrapper) _captainQuarterWrapper->onRevealEnd.Remove(this);
}

void CaptainQuarterSubmenu::Load() {
    if (_captainQuarterWrapper)
        _captainQuarterWrapper->onRevealEnd.Set(this, &CaptainQuarterSubmenu::OnRevealEndAction);
    LoadEquipmentSlots();
    LoadCommonStats();
    Owner().SetActive(true);
    if (!_swordToggle->IsOn()) {
        // Turning the toggle on from code can run SwordToggleAction, which would play the tab's
        // sound as if the player had tapped it; _playSound mutes that one call. The other tabs
        // don't read the flag.
        _playSound = false;
        _swordToggle->SetOn(true);
        _playSound = true;
    }
    // Needed besides the toggle step: when the sword toggle was already on, no handler ran and the
    // grid would keep its old content.
    LoadListItems(EquipmentType::Sword);
    // Must be set before OnRevealEndAction below, which does nothing while the menu isn't loaded.
    _isLoaded = true;

    if (!_loadRoom) {
        // No room to reveal: the menu stays over the ship, uncovered, and its first visit is marked at once.
        if (ScreenFadeManager* fade = ScreenFadeManager::Instance()) fade->BasicFade(false);
        OnRevealEndAction();
        return;
    }
    if (!_scene) _scene = DataSceneManager::LoadSceneAdditive(_captainQuarterSceneName);
    // On the first opening nobody listens yet: the room starts its own reveal when it is made.
    if (_captainQuarterWrapper) _captainQuarterWrapper->onCaptainQuarterSceneLoad.Raise();
    HiddenDuringReveal().SetActive(false);
}

void CaptainQuarterSubmenu::Unload() {
    if (_captainQuarterWrapper) _captainQuarterWrapper->onCaptainQuarterSceneLeave.Raise();
    if (_statTooltip) _statTooltip->HideTooltip();
    // Cleared so that a reveal ending after the menu was left is ignored by OnRevealEndAction.
    _isLoaded = false;
    // Puts the grid back in place of the details, so the next opening starts from the list. The
    // check covers a menu left before OnStart set the callback.
    if (_itemDetailedView->_onClose) _itemDetailedView->_onClose();
    // The menu may be left before the room's camera came to rest; the ship's menu must not stay hidden, nor the
    // screen covered.
    HiddenDuringReveal().SetActive(true);
    if (ScreenFadeManager* fade = ScreenFadeManager::Instance()) fade->BasicFade(false);
    if (_captainQuarterWrapper) _captainQuarterWrapper->onReequip.Raise();
}

void CaptainQuarterSubmenu::OnRevealEndAction() {
    if (!_isLoaded) return;
    HiddenDuringReveal().SetActive(true);
    MarkFirstVisit(ShipModule::Current()._uiCaptainTutorial, _glow);
}

// With no _hiddenDuringReveal assigned, the owner's parent is hidden instead, so the owner must
// then have one.
Object& CaptainQuarterSubmenu::HiddenDuringReveal() const {
    return _hiddenDuringReveal ? *_hiddenDuringReveal : *Owner().Parent();
}

void CaptainQuarterSubmenu::LoadEquipmentSlots() {
    const ShipModule& ship = ShipModule::Current();
    const EquippedItemIDs& ids = ship._equipmentManager._equippedItemIDs;
    const ItemDatabase& catalogue = ship._inventory._itemsDataBase;
    _headSlot->Load(catalogue.ExtractHatItemWithEnum(ids._hatSlot));
    _suitSlot->Load(catalogue.ExtractSuitItemWithEnum(ids._suitSlot));
    _swordSlot->Load(catalogue.ExtractSwordItemWithEnum(ids._swordSlot));
    _gunSlot->Load(catalogue.ExtractGunItemWithEnum(ids._gunSlot));
}

void CaptainQuarterSubmenu::LoadCommonStats() {
    const EquipmentManager& equipment = ShipModule::Current()._equipmentManager;
    _commonStatMeleeDamageText->SetText(std::to_string(equipment.GetTotalMeleeDamage()));
    _commonStatArmorText->SetText(std::to_string(equipment.GetTotalArmor()));
    _commonStatRangedDamageText->SetText(std::to_string(equipment.GetTotalRangeDamage()));
}

// A label that isn't assigned is skipped, unlike in LoadCommonStats, which needs its three.
// StatsToggleAction calls this before it shows the panel, so changes made on other tabs are in the
// figures.
void CaptainQuarterSubmenu::UpdateStats() {
    const EquipmentManager& equipment = ShipModule::Current()._equipmentManager;
    const std::pair<Label*, int> totals[] = {
        {_statDamageText.Get(), equipment.GetTotalMeleeDamage()},
        {_statArmorText.Get(), equipment.GetTotalArmor()},
        {_statRangedDamageText.Get(), equipment.GetTotalRangeDamage()},
        {_statBleedDamageText.Get(), equipment.GetTotalBleed()},
        {_statStunDurationText.Get(), equipment.GetTotalStun()},
        {_statCrippleDurationText.Get(), equipment.GetTotalCripple()},
        {_statCharismaText.Get(), equipment.GetTotalEquipmentStat(EquipmentStatType::Charisma)},
        {_statLuckText.Get(), equipment.GetTotalEquipmentStat(EquipmentStatType::Luck)},
        {_statSeamanship.Get(), equipment.GetTotalEquipmentStat(EquipmentStatType::Seamanship)},
    };
    for (const auto& [label, value] : totals)
        if (label) label->SetText(std::to_string(value));
}

// Refills the grid and records what it holds. The cells index into _loadedItems, and a tap hands
// that same list to the strip, so list and grid must be replaced together.
void CaptainQuarterSubmenu::LoadListItems(EquipmentType equipmentType) {
    _lastSelectedCombo = false;
    _currentEquipmentType = equipmentType;
    ShipModule& ship = ShipModule::Current();
    _loadedItems = ship._inventory._equipment.OfType(equipmentType);
    const EquipmentManager& equipment = ship._equipmentManager;
    const ItemGrid grid{.row = _row, .ownedCell = _itemSlotPrefab, .lockedCell = nullptr, .emptyCell = _emptySlot};
    const int count = static_cast<int>(_loadedItems.size());
    grid.Build(*_mainScrollViewContent, count, count, [this, &equipment, equipmentType](ItemSlot& slot, int index) {
        EquipmentItem* item = _loadedItems[index];
        if (slot._checkMark) slot._checkMark->SetActive(equipment.IsEquippedItem(item));
        slot.InitializeSlot(
            item,
            [this, item, equipmentType] {
                _scrollViewParent->SetActive(false);
                // LoadDetailsView goes before LoadScrollView, because it sets _currentItem, which
                // the strip compares with its items to find the cell to highlight.
                _itemDetailedView->LoadDetailsView(item, equipmentType);
                _itemDetailedView->LoadScrollView(_loadedItems, equipmentType);
                _itemDetailedView->Owner().SetActive(true);
                if (_captainQuarterWrapper) _captainQuarterWrapper->onItemSelect.Raise(item);
                AudioManager::Instance().PlaySound(UISounds::CaptainBrowse);
                if (_tutorialWrapper) _tutorialWrapper->_onCheckpointCompleted.Raise(kItemTappedCheckpoint);
            },
            false);
        slot.FrameByRarity(_rareSlotSprite, _epicSlotSprite);
    });
}

// Uses the same container as LoadListItems. Setting _lastSelectedCombo keeps CloseDetails from
// putting equipment in place of the cards.
void CaptainQuarterSubmenu::LoadComboCardSlots() {
    _lastSelectedCombo = true;
    _loadedCards = ShipModule::Current()._inventory.GetUnlockedCards();
    const ItemGrid grid{.row = _row, .ownedCell = _itemSlotPrefab, .lockedCell = nullptr, .emptyCell = _emptySlot};
    const int count = static_cast<int>(_loadedCards.size());
    grid.Build(*_mainScrollViewContent, count, count, [this](ItemSlot& slot, int index) {
        ComboCard* card = _loadedCards[index];
        slot.InitializeSlot(card, [this, card] {
            _scrollViewParent->SetActive(false);
            _itemDetailedView->LoadDetailsView(card, card->ID());
            _itemDetailedView->LoadScrollView(_loadedCards);
            _itemDetailedView->Owner().SetActive(true);
            AudioManager::Instance().PlaySound(UISounds::CaptainBrowse);
        });
        if (card->Rank() == 3) slot.ChangeMainImage(_epicSlotSprite);
        if (card->Rank() == 2) slot.ChangeMainImage(_rareSlotSprite);
    });
}

void CaptainQuarterSubmenu::CloseDetails() {
    _itemDetailedView->Owner().SetActive(false);
    _scrollViewParent->SetActive(true);
    // So that the check mark follows an equip.
    if (!_lastSelectedCombo) LoadListItems(_currentEquipmentType);
}

void CaptainQuarterSubmenu::CommonTabStep() {
    _statsPanel->SetActive(false);
    _commonStatsParent->SetActive(true);
    if (_itemDetailedView->_onClose) _itemDetailedView->_onClose();
}

void CaptainQuarterSubmenu::RaiseTab(Tab tab) {
    if (_captainQuarterWrapper) _captainQuarterWrapper->onEquipmentTogglePressed.Raise(tab);
}

// Shared by the four equipment tabs. It runs for a toggle going off as well as on, and isOn
// decides only the sound. When a change from swords to guns calls it for both toggles, the last
// call decides what is shown.
void CaptainQuarterSubmenu::EquipmentTab(Toggle& toggle, bool isOn, EquipmentType type, Tab tab, UISounds sound,
                                         bool playSound) {
    (void)toggle;
    // Sets the new type first, so that CloseDetails, reached through CommonTabStep, refills the
    // grid with that type and not with the previous one.
    LoadListItems(type);
    CommonTabStep();
    RaiseTab(tab);
    if (isOn && playSound) AudioManager::Instance().PlaySound(sound);
}

void CaptainQuarterSubmenu::SwordToggleAction(bool isOn) {
    EquipmentTab(*_swordToggle, isOn, EquipmentType::Sword, Tab::Sword, UISounds::CaptainSwords, _playSound);
}
void CaptainQuarterSubmenu::GunToggleAction(bool isOn) {
    EquipmentTab(*_gunToggle, isOn, EquipmentType::Gun, Tab::Gun, UISounds::CaptainGuns);
}
void CaptainQuarterSubmenu::SuitToggleAction(bool isOn) {
    EquipmentTab(*_suitToggle, isOn, EquipmentType::Suit, Tab::Suit, UISounds::CaptainOutfits);
}
void CaptainQuarterSubmenu::HatToggleAction(bool isOn) {
    EquipmentTab(*_hatToggle, isOn, EquipmentType::Hat, Tab::Hat, UISounds::CaptainHats);
}

void CaptainQuarterSubmenu::ComboCardToggleAction(bool isOn) {
    // While _lastSelectedCombo is still false, this step refills the grid with equipment; loading
    // the cards after it replaces them.
    CommonTabStep();
    LoadComboCardSlots();
    RaiseTab(Tab::Combocard);
    if (isOn) AudioManager::Instance().PlaySound(UISounds::CaptainCombo);
}

void CaptainQuarterSubmenu::StatsToggleAction(bool isOn) {
    UpdateStats();
    _statsPanel->SetActive(true);
    _commonStatsParent->SetActive(false);
    if (_itemDetailedView->_onClose) _itemDetailedView->_onClose();
    // Has to follow _onClose, since CloseDetails shows the scroll view again and the grid would
    // stand there along with the totals.
    _scrollViewParent->SetActive(false);
    RaiseTab(Tab::Overview);
    if (isOn) AudioManager::Instance().PlaySound(UISounds::CaptainStats);
}

}  // namespace UI
}  // namespace Velmora
