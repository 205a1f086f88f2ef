/*
 * Draws the cargo as a grid of 4 by 4 cells, made anew from a template on each Load before the
 * view is shown. The cells hold a snapshot, so a change in the cargo shows only after
 * GenerateSlots runs again.
 */
#include "worldmap/hud/CargoViewUiWorld.h"

#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/trade/SO_Resources.h"

namespace Velmora {

void CargoSlotWorldUI::UpdateUI(const Sprite* resourceIcon, int currentResourceQuantity, Color targetColor) {
    _slotImage->color = targetColor;
    // A null icon hides the picture and blanks the number, while the frame still takes its colour.
    _resourceImage->Owner().SetActive(resourceIcon != nullptr);
    _resourceImage->SetSprite(resourceIcon);
    _resourceQuantity->SetText(resourceIcon ? std::to_string(currentResourceQuantity) : "");
    _resourceQuantity->color = targetColor;
}

void CargoViewUiWorld::Load() {
    GenerateSlots();
    Owner().SetActive(true);
}

void CargoViewUiWorld::Unload() {
    Owner().SetActive(false);
}

void CargoViewUiWorld::GenerateSlots() {
    const ResourceCargo& cargo = ShipModule::Current().Cargo();
    ClearSlots();
    for (int index = 0; index < _kRowCount * _kRowCount; ++index) {
        const CargoSaveData held =
            index < std::ssize(cargo._slot) ? cargo._slot[index]._cargoSaveData : CargoSaveData{};
        // Whole division picks the row: index 6 goes to row 1, since 6 / 4 is 1. The container
        // therefore needs at least four children.
        Object& cell = Instantiate(_slotPrefab, &_slotsContainer->Child(index / _kRowCount));
        cell.Get<CargoSlotWorldUI>()->UpdateUI(cargo._available->ExtractResourceSprite(held._type),
                                               held._currentAmmount, _slotColor);
    }
}

void CargoViewUiWorld::ClearSlots() {
    // Empties the rows but keeps them, as GenerateSlots needs them as parents for the new cells.
    for (int row = 0; row < _kRowCount; ++row) _slotsContainer->Child(row).DestroyChildren();
}

}  // namespace Velmora
