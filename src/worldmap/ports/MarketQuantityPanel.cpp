/*
 * Lets the player choose an amount of one good and buy or sell it in a port. InitializeDetails
 * sets the direction, hold and port and clears the amount; the step buttons then raise it within
 * the limits of stock and space, and ShowAmount prices it and previews the result in the market
 * row. Until ConfirmTrade runs, no goods or gold change hands. The buy and sell methods are called
 * in pairs, and the action type lets one of them do the work.
 */
#include "worldmap/ports/MarketQuantityPanel.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ship/market/ResourceSlotUI.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/parts/ResourceCargo.h"
#include "ship/rules/ports/PortMapData.h"

namespace Velmora {

void MarketQuantityPanel::OnStart() {
    _increaseByOne->onClick.Add(this, [this] { IncreaseAmount(1, false); });
    _increaseByTen->onClick.Add(this, [this] { IncreaseAmount(10, false); });
    // The step is 0 here, because the limits and not a step decide the largest amount.
    _increaseByMax->onClick.Add(this, [this] { IncreaseAmount(0, true); });
    _confirmButton->onClick.Add(this, &MarketQuantityPanel::ConfirmTrade);
}

// The action type must equal kBuy or kSell, otherwise the steps do nothing. The good itself is not
// set here.
void MarketQuantityPanel::InitializeDetails(const Sprite* newIcon, const std::string& actionType,
                                            ResourceCargo* newCargoRef, PortMapData* newPortMap) {
    _currentIcon->SetSprite(newIcon);
    _currentActionType = actionType;
    _cargoRef = newCargoRef;
    _portRef = newPortMap;
    _currentAmountOfUnits = 0;
    _currentCost = 0;
    _finalPriceForConfirm = 0;
    _actionTypeUnits->SetText(_currentActionType + " 0");
    _cost->SetText("For " + std::to_string(_currentCost));
}

float MarketQuantityPanel::UnitPrice() const {
    return _portRef->GetPriceForCurrentCapacityInPort(_resourceType);
}

void MarketQuantityPanel::IncreaseAmount(int newAmount, bool max) {
    BuyStep(newAmount, max);
    SellStep(newAmount, max);
}

void MarketQuantityPanel::BuyStep(int step, bool max) {
    if (_currentActionType != kBuy || !_portRef) return;
    const int stock = _portRef->GetStockOfSpecificResource(_resourceType);
    // A step beyond the town's stock is ignored without a warning: with 12 in stock and 5 chosen,
    // ten more gives 12 - 10 - 5 = -3.
    if (stock - step - _currentAmountOfUnits < 0) return;
    _currentAmountOfUnits += step;
    const int space = _cargoRef->GetAvailableSpaceForType(_resourceType);
    // The step is added first and taken back if the hold is too small. With space for 8 and 5
    // chosen, ten more makes 15, so the warning appears and the amount returns to 5.
    if (space < _currentAmountOfUnits) {
        Warn(_cargoSpace);
        _currentAmountOfUnits -= step;
        return;
    }
    // With space for 8 and 30 in stock, this picks 8.
    if (max) _currentAmountOfUnits = std::min(space, stock);
    ShowAmount(true);
}

void MarketQuantityPanel::SellStep(int step, bool max) {
    if (_currentActionType != kSell || !_portRef) return;
    const int held = _cargoRef->AvaibleResourcesOfType(_resourceType);
    if (held - step - _currentAmountOfUnits < 0) return;
    _currentAmountOfUnits += step;
    const int room = _portRef->GetLeftSpaceForResource(_resourceType);
    // The largest amount is cut to the town's room before the check below, so it passes: 20 held
    // and room for 6 gives 6, while a plain step of ten from zero would be warned about and
    // undone.
    if (max) _currentAmountOfUnits = std::min(held, room);
    if (room < _currentAmountOfUnits) {
        Warn(_townFull);
        _currentAmountOfUnits -= step;
        return;
    }
    ShowAmount(false);
}

void MarketQuantityPanel::ShowAmount(bool buying) {
    const int amount = _currentAmountOfUnits;
    _actionTypeUnits->SetText(_currentActionType + " " + std::to_string(amount));
    // The price is worked out anew for the whole amount, not added up step by step, and
    // ConfirmTrade uses this stored figure.
    _finalPriceForConfirm = _portRef->GetTradePrice(_resourceType, amount, buying);
    _cost->SetText("For " + std::to_string(Truncate(_finalPriceForConfirm)));
    _priceForUnit = UnitPrice();
    const int held = _cargoRef->AvaibleResourcesOfType(_resourceType);
    const int stock = _portRef->GetStockOfSpecificResource(_resourceType);
    // The row shows the market as the trade would leave it: the price is the one at the stock left behind.
    ChangeSlotPreview(buying ? held + amount : held - amount, buying ? stock - amount : stock + amount,
                      _portRef->ShowPriceForNextPreviewAmmount(_resourceType, amount, buying), Truncate(_priceForUnit),
                      _resourceType);
}

void MarketQuantityPanel::ChangeSlotPreview(int shipAmount, int townAmount, float costPreview, int averagePreview,
                                            ResourceType type) {
    if (_slotRef) _slotRef->LoadPreviewData(shipAmount, townAmount, costPreview, averagePreview, type);
}

void MarketQuantityPanel::SetRefsData(ResourceSlotUI* newSlotRef) {
    // A row left with a preview goes back to the market as it is.
    if (_slotRef && _slotRef.Get() != newSlotRef) RefreshRow();
    _slotRef = newSlotRef;
}

void MarketQuantityPanel::RefreshRow() {
    if (!_slotRef || !_portRef || !_cargoRef) return;
    // The good is taken from the row and not from the panel, which may already be set to another
    // good when SetRefsData restores the old row.
    const ResourceType type = _slotRef->_resourceType;
    const int stock = _portRef->GetStockOfSpecificResource(type);
    _slotRef->LoadPreviewData(_cargoRef->AvaibleResourcesOfType(type), stock,
                              stock == 0 ? 0.0f : _portRef->GetPriceForCurrentCapacityInPort(type),
                              _ship->module.avgPriceForUser.GetValueForSelectedType(type), type);
}

// The amount is cleared after both halves have read it, and the row is refreshed last so that it
// shows what the hold and the town really contain.
void MarketQuantityPanel::ConfirmTrade() {
    ConfirmBuy();
    ConfirmSell();
    _currentAmountOfUnits = 0;
    RefreshRow();
    Owner().SetActive(false);
}

void MarketQuantityPanel::ConfirmBuy() {
    if (_currentActionType != kBuy) return ShipModule::SaveData();
    ShipModule& ship = _ship->module;
    // The purse is held against what is paid, the whole gold, as in the town's market.
    const int price = Truncate(_finalPriceForConfirm);
    if (ship.Gold.Value() < static_cast<float>(price)) return Warn(_notGold);
    const int amount = _currentAmountOfUnits;
    if (amount == 0) return;
    // The town gives up its goods first because it can refuse. On a refusal the hold, the average
    // price and the purse are still untouched.
    if (!_portRef->UnloadResourceFromTown(_resourceType, amount)) return Warn(_maxCapacity);
    // Asked again once the stock has moved, since the price depends on how much the port holds.
    _priceForUnit = UnitPrice();
    // Aboard first: the average is worked out over what the hold carries, as in the town's market.
    _cargoRef->LoadResources(_resourceType, amount);
    ship.avgPriceForUser.UpdateAveragePrice(_resourceType, amount);
    if (_slotRef) _slotRef->ChangeAvgPrice(ship.avgPriceForUser.GetValueForSelectedType(_resourceType));
    ship.GainGold(-price, true);
    ShipModule::SaveData();
}

// An amount of zero ends here, so confirming without a choice sells nothing.
void MarketQuantityPanel::ConfirmSell() {
    if (_currentActionType != kSell || _currentAmountOfUnits <= 0) return;
    ShipModule& ship = _ship->module;
    const int amount = _currentAmountOfUnits;
    _portRef->LoadResourceToShip(_resourceType, amount);
    _cargoRef->UnloadResources(_resourceType, amount);
    ship.GainGold(Truncate(_finalPriceForConfirm), true);
    _priceForUnit = UnitPrice();
    // What was paid for the rest still holds; only an empty hold forgets it.
    if (_cargoRef->AvaibleResourcesOfType(_resourceType) == 0) ship.avgPriceForUser.ResetValue(_resourceType);
    if (_slotRef) _slotRef->ChangeAvgPrice(ship.avgPriceForUser.GetValueForSelectedType(_resourceType));
    ShipModule::SaveData();
}

// While one warning is showing, further ones are dropped, not queued. The timer clears the text
// and then lets the next one in.
void MarketQuantityPanel::Warn(const std::string& text) {
    if (_warningTextActive) return;
    _warningTextActive = true;
    _warningText->SetText(text);
    _warningTimer = After(kWarningSeconds, [this] {
        _warningText->SetText("");
        _warningTextActive = false;
    });
}

}  // namespace Velmora
