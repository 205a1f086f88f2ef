#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/sound/AudioTags.h"
#include "ship/rules/trade/ResourceType.h"

namespace Velmora::Engine {
class Button;
class Image;
class Label;
class Sprite;
}  // namespace Velmora::Engine

namespace Velmora {

struct AveragePriceData;

/// One good on the market's list: the town's stock, the hold's amount, the price and what the player paid.
class ResourceSlotUI final : public Component {
public:
    static constexpr int kSetAvgPriceToZeroCode = 911;

    const std::string& ResourceTownText() const;
    const std::string& ShipAmountText() const;
    void SetShipAmountText(const std::string& text);
    const std::string& PricePerUnitText() const;
    const std::string& AvgPriceText() const;
    const Sprite* ResourceIcon() const;
    /// Null on a row that has none.
    Button* BuyButton() const { return _buyButton.Get(); }
    Button* SellButton() const { return _sellButton.Get(); }

    /// Runs after the row has turned the market to its action view.
    void LoadButtonsActions(std::function<void()> actionPress);
    void FirstLoadSlotUI(const Sprite* icon, int newShipAmmount, int newTownAmmount, float newPrice, float avgprice);
    void UpdateUI(int newShipAmmount, float avgprice);
    /// With a null icon the icon stays.
    void ChangeLockState(bool state, const Sprite* icon, int previewPrice, int avgprice);
    void LoadPreviewData(int resourceAmmountShip, int resourceAmmountTown, float costPreview, int avgPricePreview,
                         ResourceType type);
    void ChangeAvgPrice(int avgprice);
    void ResetAvgPrice(const std::vector<AveragePriceData>& averages);
    void ActivateProducedIcon(bool isProduced);
    void SetResourceTextName(const std::string& name);
    void SetResourceToolTipData();

    VELMORA_FIELDS(_townAmmount, _shipAmmount, _value, _resourceName, _buyButton, _sellButton, _resourceIcon,
                   _mainImage, _avgPrice, _actionButton)
    VELMORA_HANDLERS(SetResourceToolTipData)

    ResourceType _resourceType = ResourceType::None;
    AudioTag AssingedSound = UISounds::ClickButton;
    Ref<Button> _actionButton;

private:
    void OnCreate() override;
    void OnEnable() override;
    void ActionButtonFunctionality();
    /// The hold has none of it, so the average goes.
    void ShowEmptyHold();
    bool HoldIsEmpty() const;

    Ref<Label> _townAmmount, _shipAmmount, _value, _resourceName, _avgPrice;
    Ref<Button> _buyButton, _sellButton;
    Ref<Image> _resourceIcon;
    Ref<Object> _mainImage;
};

}  // namespace Velmora
