#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "ship/rules/trade/ResourceType.h"

namespace Velmora::Engine {
class Button;
class Image;
class Label;
class Sprite;
}  // namespace Velmora::Engine

namespace Velmora {

class PortMapData;
class ResourceCargo;
class ResourceSlotUI;
class ShipScriptableObject;

/// Trades one good of the market on the chart in steps of 1, 10 or as many as will go, and previews the trade in the
/// good's row. It is idle until a row's buy or sell button prepares it.
class MarketQuantityPanel final : public Component {
public:
    static constexpr const char* kBuy = "Buy";
    static constexpr const char* kSell = "Sell";
    static constexpr const char* kIdle = "B/S";
    static constexpr float kWarningSeconds = 1;

    void InitializeDetails(const Sprite* newIcon, const std::string& actionType, ResourceCargo* newCargoRef,
                           PortMapData* newPortMap);
    void SetResourceType(ResourceType type) { _resourceType = type; }
    void SetRefsData(ResourceSlotUI* newSlotRef);
    /// A step of `newAmount`, or as many as will go with `max`. Only the step of the prepared action acts.
    void IncreaseAmount(int newAmount, bool max);
    void ChangeSlotPreview(int shipAmount, int townAmount, float costPreview, int averagePreview, ResourceType type);
    void ConfirmTrade();

    int Amount() const { return _currentAmountOfUnits; }
    const std::string& ActionType() const { return _currentActionType; }
    ResourceType Good() const { return _resourceType; }
    ResourceSlotUI* Row() const { return _slotRef.Get(); }

    VELMORA_FIELDS(_currentIcon, _actionTypeUnits, _cost, _increaseByOne, _increaseByTen, _increaseByMax,
                   _confirmButton, _ship, _warningText, _cargoSpace, _townFull, _maxCapacity, _notGold)
    VELMORA_HANDLERS(ConfirmTrade)

    ResourceType _resourceType = ResourceType::None;

private:
    void OnStart() override;

    void BuyStep(int step, bool max);
    void SellStep(int step, bool max);
    void ShowAmount(bool buying);
    void ConfirmBuy();
    void ConfirmSell();
    void Warn(const std::string& text);
    /// The row shows the market as it is, with no preview.
    void RefreshRow();
    float UnitPrice() const;

    Ref<Image> _currentIcon;
    Ref<Label> _actionTypeUnits, _cost;
    Ref<Button> _increaseByOne, _increaseByTen, _increaseByMax, _confirmButton;
    ShipScriptableObject* _ship = nullptr;
    Ref<Label> _warningText;
    std::string _cargoSpace = "Not enought cargo space";
    std::string _townFull = "Town at full capacity";
    std::string _maxCapacity = "Max capacity port";
    std::string _notGold = "Not enought gold";

    int _currentAmountOfUnits = 0;
    int _currentCost = 0;
    std::string _currentActionType = kIdle;
    Ref<ResourceSlotUI> _slotRef;
    ResourceCargo* _cargoRef = nullptr;
    PortMapData* _portRef = nullptr;
    float _finalPriceForConfirm = 0;
    bool _warningTextActive = false;
    float _priceForUnit = 0;
    Task _warningTimer;
};

}  // namespace Velmora
