/*
 * Shows one item or combo card in large form, with a strip of cells to move to its neighbours.
 * LoadDetailsView fills the shared widgets and remembers the shown piece, and the matching
 * LoadScrollView then builds the strip and highlights that piece's cell, so the two are called in
 * that order. A tap in the strip loads the details again and moves the highlight without
 * rebuilding the strip. Closing and equipping are passed on through _onClose and _onEquip, while
 * browsed and equipped items are also announced through the wrapper.
 */
#include "items/quarters/ItemDetailedViewUI.h"

#include <fmt/format.h>

#include "beatemup/combat/rules/ComboCard.h"
#include "engine/scene/Template.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/sound/AudioManager.h"
#include "items/grid/ItemCardText.h"
#include "items/grid/ItemSlot.h"
#include "items/quarters/CaptainQuarterWrapper.h"
#include "items/rules/EquipmentItem.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {

void ItemDetailedViewUI::OnCreate() {
    _closeDetailedViewButton->onClick.Add(this, &ItemDetailedViewUI::CloseDetailedView);
    _equipButton->onClick.Add(this, &ItemDetailedViewUI::EquipButtonAction);
}

// Equipment and cards share one view, so this also undoes the card overload: the combo pattern
// goes and the equip button returns.
void ItemDetailedViewUI::LoadDetailsView(EquipmentItem* targetItem, EquipmentType equipmentType) {
    if (_comboPatternImage) _comboPatternImage->Owner().SetActive(false);
    _currentItem = targetItem;
    _itemIcon->SetSprite(targetItem->Icon().icon);
    _itemName->SetText(targetItem->Name());
    _itemTags->SetText(ItemCardText::Tags(*targetItem, equipmentType));
    _equipButton->Owner().SetActive(true);
    _itemStats->SetText(ItemCardText::CardStats(*targetItem, equipmentType));
    const bool epic = targetItem->Rarity() == ItemRarity::Legendary, rare = targetItem->Rarity() == ItemRarity::Rare;
    if (_itemCardImage) _itemCardImage->SetSprite(epic ? _itemCardEpic : rare ? _itemCardRare : _itemCardCommon);
    _itemBackground->SetSprite(epic ? _epicItemSprite : rare ? _rareItemSprite : _commonItemSprite);
}

// _currentItem keeps the last equipment shown; with the equip button hidden below, it can't be
// worn by a tap while a card is on view.
void ItemDetailedViewUI::LoadDetailsView(const ComboCard* targetCard, ComboID comboID) {
    _currentCombo = targetCard;
    _itemName->SetText(targetCard->_displayName);
    _itemIcon->SetSprite(targetCard->_comboSprite);
    if (_comboPatternImage) {
        _comboPatternImage->SetSprite(targetCard->_comboPatternSprite);
        _comboPatternImage->Owner().SetActive(true);
    }
    _equipButton->Owner().SetActive(false);
    // A card of no kind keeps the text it had.
    if (comboID != ComboID::None) _itemStats->SetText(ItemCardText::ComboStats(*targetCard));
    _itemTags->SetText(ItemCardText::ComboTags(*targetCard));
    const int rank = targetCard->Rank();
    // Rank 3 takes the epic background, rank 2 the rare one and any other rank the common one; the
    // frame below follows the same steps.
    _itemBackground->SetSprite(rank == 3 ? _epicItemSprite : rank == 2 ? _rareItemSprite : _commonItemSprite);
    if (_itemCardImage)
        _itemCardImage->SetSprite(rank == 3 ? _levelThreeFrame : rank == 2 ? _levelTwoFrame : _levelOneFrame);
}

void ItemDetailedViewUI::ClearStrip() {
    for (Object* old : _itemSlotContainer->Children()) {
        old->SetActive(false);
        old->Destroy();
    }
    // The highlight belonged to a cell just destroyed, and Highlight would otherwise switch off an
    // object that is gone.
    _lastActiveFrame = nullptr;
}

// Keeps at most one cell of the strip lit. Tapping the lit cell again turns it off and on, so it
// stays lit.
void ItemDetailedViewUI::Highlight(ItemSlot& slot) {
    if (_lastActiveFrame) _lastActiveFrame->SetActive(false);
    _lastActiveFrame = &slot.AdditionalImage();
    _lastActiveFrame->SetActive(true);
}

void ItemDetailedViewUI::LoadScrollView(const std::vector<EquipmentItem*>& targetItems, EquipmentType equipmentType) {
    ClearStrip();
    const EquipmentManager& equipment = ShipModule::Current()._equipmentManager;
    int index = 0;
    for (EquipmentItem* item : targetItems) {
        Object& cell = Instantiate(_itemSlotPrefab, _itemSlotContainer.Get());
        cell.SetName(fmt::format("Strip{}", index++));
        ItemSlot& slot = *cell.Get<ItemSlot>();
        if (slot._checkMark) slot._checkMark->SetActive(equipment.IsEquippedItem(item));
        if (item == _currentItem) Highlight(slot);
        // The callback holds its own cell by reference, which stays good until ClearStrip destroys
        // the cell.
        slot.InitializeSlot(
            item,
            [this, &slot, item, equipmentType] {
                if (_captainQuarterWrapper) _captainQuarterWrapper->onItemSelect.Raise(item);
                LoadDetailsView(item, equipmentType);
                AudioManager::Instance().PlaySound(UISounds::CaptainBrowse);
                Highlight(slot);
            },
            false);
        slot.FrameByRarity(_rareItemSprite, _epicItemSprite);
    }
}

void ItemDetailedViewUI::LoadScrollView(const std::vector<ComboCard*>& targetCombos) {
    ClearStrip();
    int index = 0;
    for (const ComboCard* card : targetCombos) {
        Object& cell = Instantiate(_itemSlotPrefab, _itemSlotContainer.Get());
        cell.SetName(fmt::format("Strip{}", index++));
        ItemSlot& slot = *cell.Get<ItemSlot>();
        if (card == _currentCombo) Highlight(slot);
        // A card can't be tried on, so unlike equipment it raises no onItemSelect.
        slot.InitializeSlot(card, [this, &slot, card] {
            LoadDetailsView(card, card->ID());
            Highlight(slot);
        });
        if (card->Rank() == 3) slot.ChangeMainImage(_epicItemSprite);
        if (card->Rank() == 2) slot.ChangeMainImage(_rareItemSprite);
    }
}

void ItemDetailedViewUI::CloseDetailedView() {
    AudioManager::Instance().PlaySound(UISounds::ClickButton_2);
    if (_onClose) _onClose();
}

// Equip comes first because both callbacks, as the captain's menu sets them, rebuild the grid,
// whose check marks are read from the equipment manager. The room is told last, when the new piece
// is already worn.
void ItemDetailedViewUI::EquipButtonAction() {
    if (!_currentItem) return;
    AudioManager::Instance().PlaySound(UISounds::EquipButton);
    ShipModule::Current()._equipmentManager.Equip(_currentItem);
    if (_onClose) _onClose();
    if (_onEquip) _onEquip();
    if (_captainQuarterWrapper) _captainQuarterWrapper->onEquiptPressed.Raise();
    Analytics::LogEvent(Analytics::kEventSelectItem, {{Analytics::kParameterItemName, _currentItem->Name()}});
}

}  // namespace Velmora
