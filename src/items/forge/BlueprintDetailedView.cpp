/*
 * Fills a panel for one blueprint, builds a strip of slots for switching to others, and forges the
 * one shown. LoadDetailsView sets _currentBlueprint and LoadScrollView marks the slot that matches
 * it, so the details have to be loaded before the strip. A tap on a slot goes through SelectFrom,
 * which reloads the details and moves the mark without rebuilding the strip. Closing and crafting
 * are reported to the owner through _onClose and _onCraft.
 */
#include "items/forge/BlueprintDetailedView.h"

#include <fmt/format.h>

#include "engine/core/Enum.h"
#include "engine/scene/Template.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/sound/AudioManager.h"
#include "items/forge/ForgeWrapper.h"
#include "items/grid/ItemCardText.h"
#include "items/grid/ItemSlot.h"
#include "items/rules/Blueprint.h"
#include "items/rules/EquipmentItem.h"
#include "items/rules/Forge.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {

void BlueprintDetailedView::OnCreate() {
    _closeDetailedViewButton->onClick.Add(this, &BlueprintDetailedView::CloseDetailedView);
    _craftButton->onClick.Add(this, &BlueprintDetailedView::CraftButtonAction);
}

void BlueprintDetailedView::LoadDetailsView(const Blueprint* blueprint, EquipmentType type) {
    _currentBlueprint = blueprint;
    // Neither the blueprint nor its item may be null here.
    const EquipmentItem& item = *blueprint->GetItem();
    _itemIcon->SetSprite(item.Icon().icon);
    _itemName->SetText(item.Name());
    ShipModule& ship = ShipModule::Current();
    const int price = Forge::PriceOf(*blueprint, ship);
    _goldCost->SetText(std::to_string(price));
    _itemTags->SetText(ItemCardText::Tags(item, type));
    _itemStats->SetText(ItemCardText::CardStats(item, type));
    switch (item.Rarity()) {
        case ItemRarity::Legendary: _itemBackground->SetSprite(_epicItemSprite); break;
        case ItemRarity::Rare: _itemBackground->SetSprite(_rareItemSprite); break;
        case ItemRarity::Common: _itemBackground->SetSprite(_commonItemSprite); break;
    }
    // Gold is compared when the details load, not continuously: at a price of 120, 119.5 gold
    // disables the button and 120 enables it.
    _craftButton->SetInteractable(ship.Gold.Value() >= static_cast<float>(price));
}

void BlueprintDetailedView::LoadScrollView(const std::vector<Blueprint*>& blueprints, EquipmentType type,
                                           const Sprite* icon) {
    for (Object* old : _itemSlotContainer->Children()) {
        // Hidden first, so that an old cell does not show beside the new ones should its removal
        // take effect later.
        old->SetActive(false);
        old->Destroy();
    }
    // The marked frame belonged to a cell just destroyed, and SelectFrom would otherwise switch
    // off a dead object.
    _lastActiveFrame = nullptr;
    int index = 0;
    for (const Blueprint* blueprint : blueprints) {
        Object& cell = Instantiate(_itemSlotPrefab, _itemSlotContainer.Get());
        cell.SetName(fmt::format("Strip{}", index++));
        ItemSlot& slot = *cell.Get<ItemSlot>();
        // The blueprint and type are copied because the tap comes after this loop has ended. The
        // slot is held by reference and lasts as long as its cell, which also holds the callback's
        // button.
        slot.InitializeSlot(blueprint, icon, [this, &slot, blueprint, type] { SelectFrom(slot, blueprint, type); });
        if (blueprint == _currentBlueprint) {
            slot.AdditionalImage().SetActive(true);
            _lastActiveFrame = &slot.AdditionalImage();
        }
        slot.FrameByRarity(_rareItemSprite, _epicItemSprite);
    }
}

void BlueprintDetailedView::SelectFrom(ItemSlot& slot, const Blueprint* blueprint, EquipmentType type) {
    // The old mark goes off before the new one comes on, so tapping the slot already selected
    // leaves it marked.
    if (_lastActiveFrame) _lastActiveFrame->SetActive(false);
    AudioManager::Instance().PlaySound(UISounds::CaptainBrowse);
    LoadDetailsView(blueprint, type);
    _lastActiveFrame = &slot.AdditionalImage();
    _lastActiveFrame->SetActive(true);
}

void BlueprintDetailedView::CloseDetailedView() {
    AudioManager::Instance().PlaySound(UISounds::ClickButton_2);
    if (_onClose) _onClose();
}

void BlueprintDetailedView::CraftButtonAction() {
    ShipModule& ship = ShipModule::Current();
    // The local copy keeps the logged event on the crafted blueprint even if a callback loads
    // another one.
    const Blueprint* blueprint = _currentBlueprint;
    // When the attempt fails the view stays open, and no callback, sound or event follows.
    if (!ship.ForgeData.AttemptToCraft(blueprint, ship)) return;
    // ForgeSubmenu uses the first callback to return to its grid and the second to rebuild it,
    // advance the quest and save.
    if (_onClose) _onClose();
    if (_onCraft) _onCraft();
    // ForgeSceneController answers this by triggering the smith's "Craft" animation.
    if (_forgeWrapper) _forgeWrapper->onCraftButtonPressed.Raise();
    AudioManager::Instance().PlaySound(UISounds::ForgeButton);
    Analytics::LogEvent(Analytics::kEventSelectContent,
                        {{Analytics::kParameterContentType, blueprint->AssetName()},
                         {Analytics::kParameterItemId, blueprint->GetItem()->Description()}});
}

}  // namespace Velmora
