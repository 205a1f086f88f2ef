/*
 * Shows the ship's looks one list at a time and equips an item on a single tap. A list button
 * calls LoadList, which sets the sail and camera, rebuilds the column of cells and swaps the
 * buttons for the item panel. A cell's tap goes to SlotAction, which works from the rule of
 * _currentList, so that field must match the cells on show. BackToListButtons undoes the swap, and
 * BackToShipMenu leaves the screen. _items and _cells run in step and are matched by index.
 */
#include "ship/menu/AestheticUI.h"

#include "engine/scene/EventChannel.h"
#include "engine/scene/Template.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "foundation/sound/AudioManager.h"
#include "items/grid/ItemSlot.h"
#include "ship/menu/AestheticLists.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/cosmetics/CosmeticItems.h"
#include "town/hub/CameraControllerElements.h"
#include "town/hub/CameraMovingAim.h"

namespace Velmora {

using AestheticLists::Raise;

void AestheticUI::OnStart() {
    if (!_cameraControllerElements) _cameraControllerElements = FindComponent<CameraControllerElements>();
    // Pairs the buttons with their lists, so a single loop can wire them. A scene may leave any of
    // these seven unset, but the two back buttons below must exist.
    const std::pair<Button*, List> buttons[] = {
        {_sailColor.Get(), List::SailColor},       {_crestColor.Get(), List::CrestColor},
        {_hullColorButton.Get(), List::HullColor}, {_railingColorButton.Get(), List::RailingColor},
        {_sailCrestButton.Get(), List::SailCrest}, {_figurineButton.Get(), List::Figurehead},
        {_railingButton.Get(), List::RailingType}};
    for (const auto& [button, list] : buttons)
        if (button) button->onClick.Add(this, [this, list] { LoadList(list); });
    _backButton->onClick.Add(this, &AestheticUI::BackToShipMenu);
    _backToListButton->onClick.Add(this, &AestheticUI::BackToListButtons);
}

void AestheticUI::OnEnable() {
    // The items stay hidden until a list button fills the panel.
    _itemPanel->SetActive(false);
}

void AestheticUI::OnDisable() {
    // Closing the screen from a sail or crest list would otherwise leave the frontal sail down.
    Raise(_raiseFrontalSail);
}

// Passed by position in the order of Channels; the pointers share one type, so the compiler would
// not catch a swap.
AestheticLists::ListRule AestheticUI::Rule(List list) const {
    return AestheticLists::Rule(
        list, {_updateCrest, _updateCrestColor, _hullColor, _railingColor, _figureheadColor, _railingType},
        *_cameraControllerElements);
}

// Can be called again with another list or the same one, as the old cells are thrown away first.
// Needs _cameraControllerElements, which OnStart looks up.
void AestheticUI::LoadList(List list) {
    _currentList = list;
    const AestheticLists::ListRule rule = Rule(list);
    Raise(rule.lowersFrontalSail ? _lowerFrontalSail : _raiseFrontalSail);
    CameraMovingAim::ChangeAim(rule.aim);
    _cameraControllerElements->Ride(rule.track, CameraControllerElements::kCloseUp);

    const ShipAestheticsManager& aesthetics = ShipModule::Current().ShipAesthetics;
    _items = AestheticLists::Owned(ShipModule::Current()._inventory._aesthetics, rule.type, rule.part);
    // Emptied before the children are destroyed, so no pointer to a dead cell stays behind.
    _cells.clear();
    _container->DestroyChildren();
    _submenuName->SetText(rule.title);
    // Blank unless an equipped item is found below, so the name from the last list does not
    // linger.
    _itemName->SetText("");
    for (int index = 0; Item * item : _items) {
        Object& cell = Instantiate(_itemSlotPrefab, _container);
        cell.SetName(fmt::format("Item{}", index++));
        ItemSlot& slot = *cell.Get<ItemSlot>();
        // The handler keeps a reference to the cell it sits on, and SlotAction reads the item from
        // there.
        slot.InitializeSlot(item, [this, &slot] { SlotAction(slot); }, false);
        // The name label is optional: a cell without a "Name" child, or without a label on it,
        // simply shows no name.
        if (Object* name = cell.Find("Name"))
            if (auto* label = name->Get<Label>()) label->SetText(item->Name());
        const bool equipped = aesthetics.IsEquippedItem(item, rule.part);
        slot._checkMark->SetActive(equipped);
        if (equipped) _itemName->SetText(item->Name());
        if (const auto* figurehead = dynamic_cast<const FigurineItem*>(item)) slot.SetPaintColor(figurehead->_color);
        _cells.push_back(&slot);
    }
    // A cell's height and its spacing, for each item, and a margin under the last.
    Widget& content = Widget::Of(*_container);
    // Four items give 115 * 4 + 10 = 470, and an empty list gives 10. The width is left as it was.
    content.SetSize(
        {content.GivenSize().x, static_cast<float>(kItemHeight * static_cast<int>(_items.size()) + kListMargin)});
    // Buttons and items take turns on the screen; BackToListButtons reverses these switches.
    _listButtons->SetActive(false);
    _backButton->Owner().SetActive(false);
    _itemPanel->SetActive(true);
    _submenuName->Owner().SetActive(true);
    _itemName->Owner().SetActive(true);
    _backToListButton->Owner().SetActive(true);
    if (_colorVariationContainer) _colorVariationContainer->SetActive(list == List::Figurehead);
}

void AestheticUI::SlotAction(ItemSlot& slot) {
    ShipAestheticsManager& aesthetics = ShipModule::Current().ShipAesthetics;
    const AestheticLists::ListRule rule = Rule(_currentList);
    Item* const item = slot._item;
    // An empty part means the item is a crest, figurehead or railing. Otherwise it is a colour,
    // and the part says where it goes.
    if (rule.part.empty())
        aesthetics.Equip(item);
    else
        aesthetics.EquipColor(item, rule.part);
    // Raised after the equip, so a listener that reads the ship's looks finds the new one.
    Raise(rule.channel);
    _itemName->SetText(item->Name());
    // The cells stay as they are, so the old item's mark has to be taken off as well as the new
    // one's set.
    RefreshCheckMarks(rule.part);
    AudioManager::Instance().PlaySound(UISounds::AestheticConfirmItem);
    // Only crests, figureheads and railings are logged, under their type name; colours are not.
    if (rule.part.empty())
        Analytics::LogEvent(AestheticLists::kAnalyticsEvent, {{AestheticLists::TypeName(rule.type), item->Name()}});
}

void AestheticUI::RefreshCheckMarks(std::string_view part) {
    const ShipAestheticsManager& aesthetics = ShipModule::Current().ShipAesthetics;
    // Bounded by both lists, so a difference in length cannot lead to a read past the end.
    for (size_t index = 0; index < _cells.size() && index < _items.size(); ++index)
        _cells[index]->_checkMark->SetActive(aesthetics.IsEquippedItem(_items[index], part));
}

void AestheticUI::BackToShipMenu() {
    // Aim and path are both reset, since the last list may have left the camera close to one part
    // of the ship.
    CameraMovingAim::ChangeAim(_cameraControllerElements->_transformPathData._shipBaseAim);
    _cameraControllerElements->Ride(_cameraControllerElements->_dollyPathData._aestheticHullColorTrack,
                                    CameraControllerElements::kTownView);
    if (_shipMenu) _shipMenu->SetActive(true);
    if (_stats) _stats->SetActive(true);
    // Hides this screen last, after the menu and the stats, where the scene has them, are back.
    Owner().SetActive(false);
}

void AestheticUI::BackToListButtons() {
    if (_colorVariationContainer) _colorVariationContainer->SetActive(false);
    _itemName->Owner().SetActive(false);
    _backToListButton->Owner().SetActive(false);
    _submenuName->Owner().SetActive(false);
    _itemPanel->SetActive(false);
    _listButtons->SetActive(true);
    _backButton->Owner().SetActive(true);
}

}  // namespace Velmora
