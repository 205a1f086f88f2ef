/*
 * Fills the chart's market from the docked port whenever the panel is enabled, and routes taps on
 * its rows to the figures and to the quick-trade panel. Rebuild stores the ship's cargo and the
 * port that the other methods read, so it has to run before a row is tapped or the previews are
 * reset. While the panel is open, each step holds the chart's travel flag down, and closing raises
 * it again. The slider component at the end stands apart: it mirrors one signed slider into two
 * bars.
 */
#include "worldmap/ports/MarketWorldMapUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Enum.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/widgets/GeneralTooltip.h"
#include "ship/market/ResourceSlotUI.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/PortMapData.h"
#include "ship/rules/trade/SO_Resources.h"
#include "worldmap/hud/WorldMapUIManager.h"
#include "worldmap/ports/MarketQuantityPanel.h"
#include "worldmap/sailing/NavMeshManager.h"

namespace Velmora {

void MarketWorldMapUI::OnCreate() {
    if (!_travelManager) _travelManager = FindComponent<NavMeshManager>();
}

void MarketWorldMapUI::OnStart() {
    if (!_worldMapUIManager) _worldMapUIManager = WorldMapUIManager::Instance();
    // Taking this object's listener off first keeps one tap from running ClosePanel twice.
    _close->onClick.Remove(this);
    _close->onClick.Add(this, &MarketWorldMapUI::ClosePanel);
}

void MarketWorldMapUI::OnEnable() {
    // A trade prepared on the last visit belongs to rows that are gone.
    _rightPanel->Owner().SetActive(false);
    Rebuild();
}

void MarketWorldMapUI::OnDisable() {
    if (GeneralTooltip* tooltip = GeneralTooltip::Instance()) tooltip->DeactivateTooltip();
}

void MarketWorldMapUI::OnStep() {
    // The chart would pan, or plan a voyage, under the finger that trades.
    if (_travelManager) _travelManager->_readyForNewTravel = false;
}

// Hiding the object alone would leave _readyForNewTravel false, as OnStep last set it, so the
// panel is to be closed through here.
void MarketWorldMapUI::ClosePanel() {
    if (_travelManager) _travelManager->_readyForNewTravel = true;
    if (_worldMapUIManager) _worldMapUIManager->_isPortMenuActivated = false;
    Owner().SetActive(false);
}

// The port's saved list of goods decides; a good absent from it gets a locked row.
bool MarketWorldMapUI::TownTrades(ResourceType type) const {
    return std::ranges::any_of(_portRef->_save._townResources, [type](const auto& good) { return good._type == type; });
}

void MarketWorldMapUI::Rebuild() {
    ShipModule& ship = _ship->module;
    _cargoRef = &ship.Cargo();
    _resourePackRef = _cargoRef->_available;
    _portRef = &ship.DockedPort();
    _shipName->SetLiteralText(ship.ShipName);
    _townName->SetLiteralText(_portRef->_name);
    _resourceSlotContainer->DestroyChildren();
    // The references go with the rows they point to, so that a later reset visits none from the
    // last visit.
    _slotRefs.clear();
    _shipMaxCapacity->SetText(std::to_string(_portRef->MaxCapacity()));
    for (const ResourceClass& good : _resourePackRef->balance._data) {
        const ResourceType type = good._resourceType;
        if (type == ResourceType::None) continue;
        ResourceSlotUI* const row = Instantiate(_slotPrefab, _resourceSlotContainer).Get<ResourceSlotUI>();
        if (!row) throw Error("the template {} has no ResourceSlotUI", _slotPrefab->Name());
        row->Owner().SetName(EnumName(type));
        row->_resourceType = type;
        row->SetResourceTextName(EnumName(type));
        row->ActivateProducedIcon(_portRef->IsResourceProduced(type));
        const int held = _cargoRef->AvaibleResourcesOfType(type);
        const int stock = _portRef->GetStockOfSpecificResource(type);
        const int average = ship.avgPriceForUser.GetValueForSelectedType(type);
        // A good out of stock shows 0 without asking the port for a price; otherwise the fraction
        // is cut, so 12.9 shows as 12.
        const int price = stock == 0 ? 0 : Truncate(_portRef->GetPriceForCurrentCapacityInPort(type));
        row->FirstLoadSlotUI(_resourePackRef->ExtractResourceSprite(type), held, stock, static_cast<float>(price),
                             static_cast<float>(average));
        // A good the town does not trade keeps its row, but locked, without button actions and
        // outside _slotRefs, so resets pass it by.
        if (!TownTrades(type)) {
            row->ChangeLockState(false, _resourePackRef->ExtractResourceSpriteDisabled(type), 0, 0);
            continue;
        }
        _slotRefs.emplace_back(row);
        row->ChangeLockState(true, nullptr, price, ship.avgPriceForUser.GetValueForSelectedType(type));
        // The handlers hold the row, not its figures, so a tap reads what the row gives at that
        // moment.
        row->LoadButtonsActions([this, row] { ShowFigures(*row); });
        if (Button* buy = row->BuyButton()) buy->onClick.Add(this, [this, row] { PrepareTrade(*row, "Buy"); });
        if (Button* sell = row->SellButton()) sell->onClick.Add(this, [this, row] { PrepareTrade(*row, "Sell"); });
    }
}

void MarketWorldMapUI::ShowFigures(const ResourceSlotUI& row) {
    _townStockText->SetText(row.ResourceTownText());
    _unitPriceText->SetText(row.PricePerUnitText());
    _shipAmountText->SetText(row.ShipAmountText());
    _averagePriceText->SetText(row.AvgPriceText());
    _resourceImage->SetSprite(row.ResourceIcon());
}

// The good, the action and the row are handed over before the panel is shown, so it does not
// appear with the last trade's data.
void MarketWorldMapUI::PrepareTrade(ResourceSlotUI& row, const char* actionType) {
    MarketQuantityPanel& panel = *_rightPanel;
    panel.SetResourceType(row._resourceType);
    panel.InitializeDetails(row.ResourceIcon(), actionType, _cargoRef, _portRef);
    panel.SetRefsData(&row);
    panel.Owner().SetActive(true);
    ShowFigures(row);
}

void MarketWorldMapUI::ResetAllTextPreviews(const std::string& actionType) {
    AveragePriceForUser& averages = _ship->module.avgPriceForUser;
    for (ResourceSlotUI* row : _slotRefs) {
        if (!row) continue;
        const ResourceType type = row->_resourceType;
        const int stock = _portRef->GetStockOfSpecificResource(type);
        // As in Rebuild, an empty stock is priced at 0.
        const float price = stock > 0 ? _portRef->GetPriceForCurrentCapacityInPort(type) : 0.0f;
        row->LoadPreviewData(_cargoRef->AvaibleResourcesOfType(type), stock, price,
                             averages.GetValueForSelectedType(type), type);
        if (actionType != MarketQuantityPanel::kBuy && _cargoRef->AvaibleResourcesOfType(type) == 0)
            averages.ResetValue(type);
    }
}

// The main slider's range gives both bars theirs: with -30 to 50, the sell bar runs from 0 to 30
// and the buy bar from 0 to 50.
void SliderAutoData::OnEnable() {
    _buySlider->SetRange(0, _mainSlider->Max());
    _sellSlider->SetRange(0, std::abs(_mainSlider->Min()));
    _mainSlider->SetValue(0);
}

// At -12 the sell bar stands at 12 and the buy bar at 0; at 7 the buy bar takes the 7. The values
// are set silently because the bars only mirror the main slider.
void SliderAutoData::OnUpdate() {
    const float value = _mainSlider->Value();
    _sellSlider->SetValueSilently(value < 0 ? -value : 0);
    _buySlider->SetValueSilently(value < 0 ? 0 : value);
}

}  // namespace Velmora
