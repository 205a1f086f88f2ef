/*
 * Drives one row of the market list. MarketUI creates the row, gives it a type and a sound, loads
 * its figures and adds a select action; later it reads the label texts back to fill its action
 * view, so those texts serve as data. A tap on a traded good runs two listeners: one opens the
 * action view, the other selects the good and plays its sound.
 */
#include "ship/market/ResourceSlotUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/widgets/GeneralTooltip.h"
#include "ship/market/MarketUI.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {
namespace {

std::string Whole(float value) {
    return std::to_string(Truncate(value));
}

}  // namespace

void ResourceSlotUI::OnCreate() {
    _actionButton->onClick.Add(this, &ResourceSlotUI::ActionButtonFunctionality);
}

void ResourceSlotUI::OnEnable() {
    if (HoldIsEmpty()) ShowEmptyHold();
}

// Asks the ship's cargo rather than the label, so the answer depends on _resourceType being set.
bool ResourceSlotUI::HoldIsEmpty() const {
    return ShipModule::Current().Cargo().AvaibleResourcesOfType(_resourceType) == 0;
}

// Changes more than the labels: the ship's own average price for this good is reset too.
void ResourceSlotUI::ShowEmptyHold() {
    ShipModule::Current().avgPriceForUser.UpdateAveragePrice(_resourceType, kSetAvgPriceToZeroCode);
    _shipAmmount->SetText("0");
    _avgPrice->SetText("0");
}

// Finds the market among the parents, so a row placed outside one does nothing here.
void ResourceSlotUI::ActionButtonFunctionality() {
    if (MarketUI* market = Owner().GetInParents<MarketUI>()) market->ScrollViewStatus(false);
}

const std::string& ResourceSlotUI::ResourceTownText() const {
    return _townAmmount->Text();
}

const std::string& ResourceSlotUI::ShipAmountText() const {
    return _shipAmmount->Text();
}

void ResourceSlotUI::SetShipAmountText(const std::string& text) {
    _shipAmmount->SetText(text);
}

const std::string& ResourceSlotUI::PricePerUnitText() const {
    return _value->Text();
}

const std::string& ResourceSlotUI::AvgPriceText() const {
    return _avgPrice->Text();
}

const Sprite* ResourceSlotUI::ResourceIcon() const {
    return _resourceIcon->GetSprite();
}

// Adds a listener and replaces none, so a second call would make one tap run both actions.
// AssingedSound is read at the tap, so it may be set after this call.
void ResourceSlotUI::LoadButtonsActions(std::function<void()> actionPress) {
    _actionButton->onClick.Add(this, [this, actionPress = std::move(actionPress)] {
        actionPress();
        AudioManager::Instance().PlaySound(AssingedSound);
    });
}

void ResourceSlotUI::FirstLoadSlotUI(const Sprite* icon, int newShipAmmount, int newTownAmmount, float newPrice,
                                     float avgprice) {
    _resourceIcon->SetSprite(icon);
    _townAmmount->SetText(std::to_string(newTownAmmount));
    _shipAmmount->SetText(std::to_string(newShipAmmount));
    // A town with no stock shows a price of 0, whatever price was passed.
    _value->SetText(newTownAmmount == 0 ? "0" : Whole(newPrice));
    _avgPrice->SetText(Whole(avgprice));
    UpdateUI(newShipAmmount, avgprice);
}

// Either sign of an empty hold is enough: the amount passed in or the cargo itself.
void ResourceSlotUI::UpdateUI(int newShipAmmount, float) {
    if (newShipAmmount == 0 || HoldIsEmpty()) ShowEmptyHold();
}

// A null icon keeps the present picture. Both price labels are overwritten, so a caller that wants
// the earlier average must load it again afterwards.
void ResourceSlotUI::ChangeLockState(bool state, const Sprite* icon, int previewPrice, int avgprice) {
    if (icon) _resourceIcon->SetSprite(icon);
    if (_buyButton) _buyButton->interactable = state;
    if (_sellButton) _sellButton->interactable = state;
    _value->SetText(std::to_string(previewPrice));
    _avgPrice->SetText(std::to_string(avgprice));
}

// Writes the figures as given: unlike FirstLoadSlotUI, it neither turns the price to 0 for an
// empty stock nor resets the average for an empty hold.
void ResourceSlotUI::LoadPreviewData(int resourceAmmountShip, int resourceAmmountTown, float costPreview,
                                     int avgPricePreview, ResourceType) {
    _shipAmmount->SetText(std::to_string(resourceAmmountShip));
    _townAmmount->SetText(std::to_string(resourceAmmountTown));
    _value->SetText(Whole(costPreview));
    _avgPrice->SetText(std::to_string(avgPricePreview));
}

void ResourceSlotUI::ChangeAvgPrice(int avgprice) {
    _avgPrice->SetText(std::to_string(avgprice));
}

void ResourceSlotUI::ResetAvgPrice(const std::vector<AveragePriceData>& averages) {
    for (const AveragePriceData& entry : averages)
        if (entry._value == 0) return _avgPrice->SetText("0");
}

void ResourceSlotUI::ActivateProducedIcon(bool isProduced) {
    _mainImage->SetActive(isProduced);
}

void ResourceSlotUI::SetResourceTextName(const std::string& name) {
    _resourceName->SetText(name);
}

void ResourceSlotUI::SetResourceToolTipData() {
    GeneralTooltip* tooltip = GeneralTooltip::Instance();
    if (!tooltip) return;
    // Closes a tooltip left open by another row before this one is shown.
    tooltip->DeactivateTooltip();
    tooltip->SetTooltip(_resourceIcon->OwnWidget(), EnumName(_resourceType), GeneralTooltip::TooltipDirection::Up);
}

std::string ResourceSlotUI::TooltipText() const {
    return std::string(EnumName(_resourceType));
}

}  // namespace Velmora
