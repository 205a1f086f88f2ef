#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ship/rules/trade/ResourceType.h"

namespace Velmora::Engine {
class Button;
class Image;
class Label;
class Slider;
class Sprite;
class Template;
}  // namespace Velmora::Engine

namespace Velmora {

class MarketQuantityPanel;
class NavMeshManager;
class PortMapData;
class ResourceCargo;
class ResourceSlotUI;
class SO_Resources;
class ShipScriptableObject;
class WorldMapUIManager;

/// The market of the port where the ship lies, opened over the chart: a row for each good, the figures of the one
/// tapped, and the quick-trade panel behind each row's buy and sell buttons. The chart takes no touches meanwhile.
class MarketWorldMapUI final : public Component {
public:
    void ClosePanel();
    /// Every traded row shows the market as it is. Any action but a purchase also forgets the average of a good that
    /// the hold no longer carries.
    void ResetAllTextPreviews(const std::string& actionType);

    const std::vector<Ref<ResourceSlotUI>>& Rows() const { return _slotRefs; }

    VELMORA_FIELDS(_ship, _close, _resourceSlotContainer, _rightPanel, _slotPrefab, _shipName, _townName,
                   _shipMaxCapacity, _townStockText, _unitPriceText, _shipAmountText, _averagePriceText, _resourceImage,
                   _worldMapUIManager, _travelManager)
    VELMORA_HANDLERS(ClosePanel, ResetAllTextPreviews)

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStep() override;

    void Rebuild();
    void ShowFigures(const ResourceSlotUI& row);
    void PrepareTrade(ResourceSlotUI& row, const char* actionType);
    bool TownTrades(ResourceType type) const;

    ShipScriptableObject* _ship = nullptr;
    Ref<Button> _close;
    Ref<Object> _resourceSlotContainer;
    Ref<MarketQuantityPanel> _rightPanel;
    const Template* _slotPrefab = nullptr;
    Ref<Label> _shipName, _townName, _shipMaxCapacity;
    Ref<Label> _townStockText, _unitPriceText, _shipAmountText, _averagePriceText;
    Ref<Image> _resourceImage;
    Ref<WorldMapUIManager> _worldMapUIManager;
    Ref<NavMeshManager> _travelManager;

    SO_Resources* _resourePackRef = nullptr;
    ResourceCargo* _cargoRef = nullptr;
    PortMapData* _portRef = nullptr;
    std::vector<Ref<ResourceSlotUI>> _slotRefs;
};

/// Shows a signed trade slider, positive to buy and negative to sell, as two plain bars: one for each way.
class SliderAutoData final : public Component {
public:
    VELMORA_FIELDS(_buySlider, _sellSlider, _mainSlider)

private:
    void OnEnable() override;
    void OnUpdate() override;

    Ref<Slider> _buySlider, _sellSlider, _mainSlider;
};

/// A good's icon, a slider and an amount, laid out for a row; it does nothing by itself.
class ResourceSlotGui final : public Component {
public:
    VELMORA_FIELDS(resourceIcon, slider, resourcesAmmount, disabledSlotSprite)

    Ref<Image> resourceIcon;
    Ref<Slider> slider;
    Ref<Label> resourcesAmmount;
    const Sprite* disabledSlotSprite = nullptr;
};

}  // namespace Velmora
