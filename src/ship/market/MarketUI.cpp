/*
 * Runs the trade screen of the docked port, which swaps between a list of goods and an action view
 * with a slider. Enabling the screen looks up port and cargo and builds the rows; once a row is
 * selected, UpdateSliderView turns the slider into a quantity, a direction and a total on each
 * update. ResetActionData trades exactly those stored figures, saves, and returns the slider to
 * zero. The back button leads from the action view to a rebuilt list, and from the list out of the
 * market. InitializeSlots must run before anything that reads the port or cargo pointers.
 */
#include "ship/market/MarketUI.h"

#include <algorithm>

#include "engine/camera/DollyTrack.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "foundation/services/PlayServices.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/widgets/GeneralTooltip.h"
#include "ship/market/ResourceSlotUI.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/PortMapData.h"
#include "ship/rules/trade/SO_Resources.h"
#include "town/hub/CameraControllerElements.h"
#include "town/hub/CameraMovingAim.h"
#include "town/hub/GeneralUI.h"
#include "town/rules/BuildingClickActions.h"
#include "town/rules/TutorialOverlayWrapper.h"
#include "worldmap/camera/CameraFollowWorldMap.h"
#include "worldmap/sailing/ResourcesInPortManager.h"

namespace Velmora {
namespace {

constexpr float kVolumeStep = 0.02f;
// The slider runs from -100 to 100, so its value divided by this is the share of the largest
// possible trade.
constexpr float kSliderReach = 100;
// Leaving the market completes a tutorial step only while the ship's tutorial stands at this one.
constexpr int kMarketTutorialStep = 9;

std::string WithGold(int total) {
    return fmt::format("{}<sprite=0>", total);
}

}  // namespace

void MarketUI::OnCreate() {
    if (!_cameraControllerElements) _cameraControllerElements = FindComponent<CameraControllerElements>();
    if (const GeneralUI* root = Owner().GetInParents<GeneralUI>()) _mainMenu = root->_mainMenu;
    // Without a camera rig these stay empty, and BackButtonAction then leaves the camera and the
    // main menu alone.
    if (CameraControllerElements* rig = _cameraControllerElements.Get()) {
        _previousCamLoc = rig->_transformPathData._baseTownAim;
        _virtualCamera = rig->_virtualCamera;
        _smoothPath = rig->_dollyPathData._marketPath;
    }
    using enum ResourceType;
    // GenerateSlots looks goods up here with at(), which throws for a missing key, so a good added
    // to the catalogue needs an entry too.
    _resourceTypeToSound = {{Wood, UISounds::MarketWood},   {Wheat, UISounds::MarketWheat},
                            {Fruit, UISounds::MarketFruit}, {Cloth, UISounds::MarketCloth},
                            {Iron, UISounds::MarketIron},   {Sugar, UISounds::MarketSugar},
                            {Tools, UISounds::MarketTools}, {Rope, UISounds::MarketRope},
                            {Honey, UISounds::MarketHoney}, {Gems, UISounds::MarketGems}};
}

void MarketUI::OnStart() {
    _backToMainMenu->onClick.Add(this, &MarketUI::BackButtonAction);
    _confirmTrade->onClick.Add(this, &MarketUI::ResetActionData);
    _mainSliderForAction->onPointerDown.Add(this, &MarketUI::OnSliderHandlePointerDown);
    _mainSliderForAction->onPointerUp.Add(this, &MarketUI::OnSliderHandlePointerUp);
    _mainSliderForAction->onEndDrag.Add(this, &MarketUI::EndDragSliderAction);
    ScrollViewStatus(true);
    // While the tutorial points at rows, the list must stay where it shows them.
    _scrollRect->SetScrolls(_ship->module._finishedTutorial);
}

void MarketUI::OnEnable() {
    // Also here, for a tutorial finished since the screen was first opened in this town.
    if (_scrollRect) _scrollRect->SetScrolls(_ship->module._finishedTutorial);
    ScrollViewStatus(true);
    // Sets _portRef, which SetTownImage reads, so it has to come first.
    InitializeSlots();
    SetTownImage();
    _backButtonIcon->SetSprite(_closeSprite);
}

void MarketUI::OnDisable() {
    AudioManager::Instance().StopLoopPlayForClip(NPCSounds::MarketPeople, kVolumeStep);
}

// With no wrapper there is nothing to report progress to, so that counts as no tutorial even while
// it is unfinished.
bool MarketUI::InTutorial() const {
    return _wrapper && !_ship->module._finishedTutorial;
}

// Drops the number outside the tutorial, so callers can report progress without testing for it
// first.
void MarketUI::Checkpoint(int number) const {
    if (InTutorial()) _wrapper->_onCheckpointCompleted.Raise(number);
}

float MarketUI::Gold() const {
    return _ship->module.Gold.Value();
}

// A negative answer from the port becomes 0, so that this term can't push the buying limit in
// UpdateSliderView below zero.
int MarketUI::Affordable(ResourceType type) const {
    return std::max(0, _portRef->GetResourceAbleToBuyBasedOnGold(type, Truncate(Gold())));
}

// Rebuilds the whole list from current data. The pointers are fetched first, since ClearContainer
// needs the port's name and GenerateSlots needs the port, the cargo and the catalogue.
void MarketUI::InitializeSlots() {
    _slotRefs.clear();
    ShipModule& ship = _ship->module;
    _portRef = &ship.DockedPort();
    _cargoRef = &ship.Cargo();
    _resourePackRef = _cargoRef->_available;
    ClearContainer();
    GenerateSlots();
}

void MarketUI::ClearContainer() {
    _shipName->SetLiteralText(_ship->module.ShipName);
    _townName->SetLiteralText(_portRef->_name);
    // Deselecting before the rows go makes UpdateSliderView return early, so it doesn't read a row
    // that has been destroyed.
    _resourceSelected = nullptr;
    _resourceSlotContainer->DestroyChildren();
}

void MarketUI::GenerateSlots() {
    ShipModule& ship = _ship->module;
    // Only the first visit adds the journal entry, and it is saved at once rather than with the
    // first trade.
    if (!ship._journal.CheckSubchapterUnlocked(TownSubchapter::TheMarket)) {
        ship._journal.AddNewSubchapter(TownSubchapter::TheMarket);
        ShipModule::SaveData();
    }
    for (const ResourceClass& good : _resourePackRef->balance._data) {
        const ResourceType type = good._resourceType;
        // None has no sound in _resourceTypeToSound, so the lookup below would throw for it.
        if (type == ResourceType::None) continue;
        _portRef = &ship.DockedPort();
        ResourceSlotUI* const row = Instantiate(_slotPrefab, _resourceSlotContainer).Get<ResourceSlotUI>();
        if (!row) throw Error("the template {} has no ResourceSlotUI", _slotPrefab->Name());
        // Named after its good, so that a script can find the row.
        row->Owner().SetName(EnumName(type));
        row->AssingedSound = _resourceTypeToSound.at(type);
        const Sprite* const icon = _resourePackRef->ExtractResourceSprite(type);
        const int held = _cargoRef->AvaibleResourcesOfType(type);
        const int stock = _portRef->GetStockOfSpecificResource(type);
        const int price = Truncate(_portRef->GetPriceForCurrentCapacityInPort(type));
        const int average = ship.avgPriceForUser.GetValueForSelectedType(type);
        row->ActivateProducedIcon(_portRef->IsResourceProduced(type));
        row->SetResourceTextName(EnumName(type));
        // Must be set before FirstLoadSlotUI, which checks the hold for this type and may reset
        // its average price.
        row->_resourceType = type;
        row->FirstLoadSlotUI(icon, held, stock, static_cast<float>(price), static_cast<float>(average));
        // A good that this port doesn't trade still gets a row, but with the disabled picture and
        // locked buttons. It stays out of _slotRefs and gets no select action.
        if (!CheckIfTownResourcesContainResource(type)) {
            row->ChangeLockState(false, _resourePackRef->ExtractResourceSpriteDisabled(type), price, 0);
            continue;
        }
        _slotRefs.emplace_back(row);
        row->ChangeLockState(true, nullptr, price, 0);
        row->LoadButtonsActions([this, row] { SelectRow(*row); });
        // ChangeLockState has just written 0 as the average, and the price even where stock is
        // zero, so the labels are loaded again. The average is read afresh because the first load
        // resets it when the hold has none of the good.
        row->FirstLoadSlotUI(icon, held, stock, static_cast<float>(price),
                             static_cast<float>(ship.avgPriceForUser.GetValueForSelectedType(type)));
    }
}

// Fills the action view from the tapped row. It doesn't switch the view itself: that is done by
// the row's other listener, ActionButtonFunctionality.
void MarketUI::SelectRow(ResourceSlotUI& row) {
    // A good's name, shown by holding its icon, would hang over the trade.
    if (GeneralTooltip* tooltip = GeneralTooltip::Instance()) tooltip->DeactivateTooltip();
    _mainSliderForAction->SetRange(-kSliderReach, kSliderReach);
    _resourceSelected = &row;
    // Makes the next press of the back button return to the list instead of leaving the market.
    _buyOrSellingSection = true;
    UpdateVisualResourceInfo();
    CheckStatusImageForGoldAndSpace();
    _backButtonIcon->SetSprite(_backSprite);
}

bool MarketUI::CheckIfTownResourcesContainResource(ResourceType type) const {
    const auto& market = _portRef->_save._townResources;
    return std::ranges::any_of(market, [type](const auto& entry) { return entry._type == type; });
}

void MarketUI::SetTownImage() {
    _townType->SetSprite(_portRef->_portType == TownPortType::Pirates ? _pirateTown : _colonyTown);
}

// The action view gets the opposite state of the list, so one call swaps the two. Both checkpoints
// are raised whichever way the swap goes.
void MarketUI::ScrollViewStatus(bool isActive) {
    for (Object* part : {_scrollViewObject.Get(), _verticalAxesForScrollView.Get(), _detailsImagesPanelObject.Get()})
        if (part) part->SetActive(isActive);
    _actionViewObject->SetActive(!isActive);
    Checkpoint(99);
    Checkpoint(109);
}

// Copies the texts already shown in the row rather than computing them again. A row must be
// selected, as the pointer is used without a test.
void MarketUI::UpdateVisualResourceInfo() {
    const ResourceSlotUI& row = *_resourceSelected;
    const ResourceType type = row._resourceType;
    _townCapacityTextForAction->SetText(row.ResourceTownText());
    _pricePerUnitTextForAction->SetText(row.PricePerUnitText());
    _shipCapacityTextForAction->SetText(row.ShipAmountText());
    _avgPriceTextForAction->SetText(row.AvgPriceText());
    _resourceImageForAction->SetSprite(row.ResourceIcon());
    _selectResourceName->SetText(EnumName(type));
    _isProducedIcon->SetActive(_portRef->IsResourceProduced(type));
    _shipCapacityStatsText->SetText(
        fmt::format("{}/{}", _cargoRef->AvaibleResourcesOfType(type), _cargoRef->GetAvailableSpaceForType(type)));
}

// Gold and space are tested apart, so each picture shows its own obstacle: with gold for one unit
// and a full hold, only the cargo picture changes.
void MarketUI::CheckStatusImageForGoldAndSpace() {
    if (!_resourceSelected) return;
    const ResourceType type = _resourceSelected->_resourceType;
    _priceImageStatus->SetSprite(Affordable(type) != 0 ? _goldImage : _noGoldImage);
    _cargoImageStatus->SetSprite(_cargoRef->GetAvailableSpaceForType(type) > 0 ? _cargoNormalImage
                                                                               : _cargoNoSpaceImage);
}

// Works out the trade that the slider stands for and stores it for ResetActionData. A value of 0
// counts as buying, with a quantity of 0.
void MarketUI::UpdateSliderView() {
    if (!_resourceSelected) return;
    const ResourceType type = _resourceSelected->_resourceType;
    const float v = _mainSliderForAction->Value();
    const bool isBuying = v >= 0;
    const int stock = _portRef->GetStockOfSpecificResource(type);
    const int held = _cargoRef->AvaibleResourcesOfType(type);
    // A purchase is bounded by free space, town stock and gold; a sale by the town's free room and
    // what the ship holds. With a capacity of 100, a stock of 90 and 25 held, at most 10 can be
    // sold.
    const int limit = isBuying ? std::min({_cargoRef->GetAvailableSpaceForType(type), stock, Affordable(type)})
                               : std::min(_portRef->MaxCapacity() - stock, held);
    // The quantity keeps the slider's sign. At 50 with a limit of 30 it is 15, a purchase; at -50
    // with a limit of 10 it is -5, a sale.
    const int q = isBuying ? Truncate(v / kSliderReach * static_cast<float>(limit))
                           : Truncate(v * static_cast<float>(limit) / kSliderReach);
    const int priceAfter = stock == 0 ? 0 : Truncate(_portRef->ShowPriceForNextPreviewAmmount(type, q, true));
    // Nothing can be traded in this direction, so the handle is put back to the middle.
    if (limit == 0) _mainSliderForAction->SetValueSilently(0);
    const int total = Truncate(_portRef->GetTradePrice(type, std::abs(q), isBuying));
    // Label and stored amount are both free of the minus sign; the direction of the trade is kept
    // apart, in _isBuying.
    DisplayInfoTradeData(isBuying ? q : std::abs(q), total, std::abs(q));
    _pricePerUnitTextForAction->SetText(std::to_string(
        isBuying ? priceAfter : Truncate(_portRef->ShowPriceForNextPreviewAmmount(type, std::abs(q), false))));
    // The sign of q makes one formula serve both directions: selling 5 with 90 in stock and 25
    // held shows 90 + 5 = 95 and 25 - 5 = 20.
    DisplayTownAndShipInfoStatus(std::to_string(stock - q), std::to_string(held + q));
    DisplayActionTypeAndTotalGold("   " + WithGold(total), v < 0 ? "sell" : "buy", isBuying);
    _totalGoldText->SetText("Total: " + WithGold(total));
    // Plays the sound only when the whole quantity changes. With a limit of 10, moving from 50 to
    // 55 stays at 5 units and is silent.
    if (q != _previousSliderValue) {
        AudioManager::Instance().PlaySound(UISounds::IncrementSound);
        _previousSliderValue = q;
    }
}

void MarketUI::DisplayInfoTradeData(int quantityUserSlider, int totalGold, int amountSelected) {
    _quanityUserSelectFromSlider->SetText(std::to_string(quantityUserSlider));
    _totalGold = totalGold;
    _amountSelected = amountSelected;
}

void MarketUI::DisplayTownAndShipInfoStatus(const std::string& towninfo, const std::string& shipInfo) {
    _townCapacityTextForAction->SetText(towninfo);
    _shipCapacityTextForAction->SetText(shipInfo);
}

void MarketUI::DisplayActionTypeAndTotalGold(const std::string& totalGold, const std::string& type, bool actionType) {
    _totalGoldTextForAction->SetText(totalGold);
    _actionTypeUserSelect->SetText(type);
    _isBuying = actionType;
}

// While the handle is held, the running total takes the place of the confirm button;
// OnSliderHandlePointerUp swaps them back.
void MarketUI::OnSliderHandlePointerDown() {
    _confirmTrade->Owner().SetActive(false);
    _totalGoldText->Owner().SetActive(true);
}

void MarketUI::OnSliderHandlePointerUp() {
    if (!_confirmTrade->Owner().IsActive()) _confirmTrade->Owner().SetActive(_amountSelected != 0);
    _totalGoldText->Owner().SetActive(false);
    // The checkpoints need at least 10 units chosen. A sale of 12 raises both 910 and 1010, a
    // purchase of 12 only 910.
    if (_amountSelected < 10) return;
    Checkpoint(910);
    if (!_isBuying) Checkpoint(1010);
}

void MarketUI::EndDragSliderAction() {
    // A sale costs nothing, so only a purchase is held against the purse.
    _confirmTrade->interactable = !_isBuying || Gold() > static_cast<float>(_totalGold);
    _confirmTrade->Owner().SetActive(_amountSelected != 0);
}

// Carries out the trade that UpdateSliderView last stored, without pricing it again. Gold, town
// stock, cargo, quests and average price change here, and only then are the labels rewritten and
// the game saved.
void MarketUI::ResetActionData() {
    _confirmTrade->Owner().SetActive(false);
    if (!_resourceSelected) return;
    ShipModule& ship = _ship->module;
    const ResourceType type = _resourceSelected->_resourceType;
    // Taken as copies, so that the whole trade uses one pair of figures even though the slider is
    // reset further down.
    const int n = _amountSelected;
    const int total = _totalGold;
    AudioManager& audio = AudioManager::Instance();
    if (_isBuying) {
        // The purse is tested again at the moment of the trade. If it falls short, no gold or
        // goods move, but the slider is still reset below.
        if (Gold() >= static_cast<float>(total)) {
            if (total != 0) {
                audio.PlaySound(UISounds::BuyResource);
                ship.ConsumeGold(total);
            }
            _portRef->UnloadResourceFromTown(type, n);
            _cargoRef->LoadResources(type, n);
            ship._guideQuestManager.ProcessTradeQuest(TradeActionType::Buy, n, type, _portRef->ID());
            ship.avgPriceForUser.UpdateAveragePrice(type, n);
            PlayServices::IncrementAchievementResources(type, n);
            Checkpoint(911);
        }
        _avgPriceTextForAction->SetText(std::to_string(ship.avgPriceForUser.GetValueForSelectedType(type)));
    } else {
        // A trade whose total comes to 0 skips the sound and the gold, yet the goods still change
        // hands.
        if (total != 0) {
            audio.PlaySound(UISounds::SellResource);
            ship.GainGold(total, true);
        }
        _cargoRef->UnloadResources(type, n);
        _portRef->LoadResourceToShip(type, n);
        ship._guideQuestManager.ProcessTradeQuest(TradeActionType::Sell, n, type, _portRef->ID());
        // A sale is a trade too: the tour asks only for one, and a captain who sells where it said buy is not held.
        Checkpoint(911);
        // Once the last unit is sold there is nothing left to average, so the price paid starts
        // over from zero.
        if (_cargoRef->AvaibleResourcesOfType(type) == 0) {
            ship.avgPriceForUser.UpdateAveragePrice(type, kSetAvgPriceToZeroCode);
            _avgPriceTextForAction->SetText("0");
        }
    }
    RewriteActionView();
    _mainSliderForAction->SetValue(0);
    // Saved after both halves of the trade, so the gold and the goods reach the save together.
    ShipModule::SaveData();
    CheckStatusImageForGoldAndSpace();
}

// Reads the port and the cargo directly, because the selected row's labels still show the figures
// from before the trade. They are renewed when the back button rebuilds the list. A row must be
// selected.
void MarketUI::RewriteActionView() {
    const ResourceType type = _resourceSelected->_resourceType;
    _townCapacityTextForAction->SetText(std::to_string(_portRef->GetStockOfSpecificResource(type)));
    _shipCapacityTextForAction->SetText(std::to_string(_cargoRef->AvaibleResourcesOfType(type)));
    _pricePerUnitTextForAction->SetText(fmt::format("{:.2f}", _portRef->GetPriceForCurrentCapacityInPort(type)));
    _shipCapacityStatsText->SetText(
        fmt::format("{}/{}", _cargoRef->AvaibleResourcesOfType(type), _cargoRef->GetAvailableSpaceForType(type)));
}

// Steps back one level at a time: from the action view to the list, or from the list out of the
// market.
void MarketUI::BackButtonAction() {
    _confirmTrade->Owner().SetActive(false);
    if (_buyOrSellingSection) {
        ScrollViewStatus(true);
        _buyOrSellingSection = false;
        // Trades have changed stock, cargo and prices, so the rows are built anew. This also
        // clears the selection.
        InitializeSlots();
        Checkpoint(912);
        Checkpoint(1012);
        _backButtonIcon->SetSprite(_closeSprite);
    } else {
        if (_previousCamLoc) {
            CameraMovingAim::ChangeAim(_previousCamLoc);
            TransferToSubMenu(_mainMenu, &Owner(), nullptr, CameraControllerElements::kTownView);
        }
        if (_cameraControllerElements) _cameraControllerElements->_buildingClickActions->SetCanInteract(true);
        // With _deactivateParent set, this object stays active and its parent is hidden; otherwise
        // this object is hidden and the parent shown. It must follow TransferToSubMenu, which has
        // already hidden this object.
        Owner().SetActive(_deactivateParent);
        if (Object* parent = Owner().Parent()) parent->SetActive(!_deactivateParent);
        if (auto* mapCamera = FindComponent<CameraFollowWorldMap>()) mapCamera->SetCanPan(true);
        if (InTutorial()) {
            if (_ship->module._tutorialStep == kMarketTutorialStep) _wrapper->_onStepCompleted.Raise();
            _wrapper->_onCheckpointCompleted.Raise(1013);
        }
    }
    if (GeneralTooltip* tooltip = GeneralTooltip::Instance()) tooltip->DeactivateTooltip();
    AudioManager::Instance().PlaySound(UISounds::BackButton);
    InitializeTheResourcesInPortManagerAndAlerts();
}

// Swaps two menus and sends the camera along the market path. Either menu may be empty and is then
// skipped.
void MarketUI::TransferToSubMenu(const Ref<Object>& newMenu, const Ref<Object>& oldMenu, const Ref<Object>&,
                                 int pathIndex) {
    if (oldMenu) oldMenu->SetActive(false);
    if (newMenu) newMenu->SetActive(true);
    if (_cameraControllerElements) _cameraControllerElements->Ride(_smoothPath, pathIndex);
}

void MarketUI::InitializeTheResourcesInPortManagerAndAlerts() {
    if (!resourcesInPortManager) {
        resourcesInPortManager = FindComponent<ResourcesInPortManager>();
        return;
    }
    resourcesInPortManager->UpdateResourcesInAlertForAllPorts();
}

// Rewrites the labels of the traded rows in place, without rebuilding the list, so the selection
// survives. Locked rows are not touched, as they are not in _slotRefs.
void MarketUI::ResetAllTextPreviews(const std::string& actionType) {
    const auto rewrite = [this] {
        for (ResourceSlotUI* row : _slotRefs) {
            if (!row) continue;
            const ResourceType type = row->_resourceType;
            const int stock = _portRef->GetStockOfSpecificResource(type);
            // An empty stock shows a price of 0, as FirstLoadSlotUI does.
            const float price =
                stock == 0 ? 0.0f : static_cast<float>(Truncate(_portRef->GetPriceForCurrentCapacityInPort(type)));
            row->LoadPreviewData(_cargoRef->AvaibleResourcesOfType(type), stock, price,
                                 _ship->module.avgPriceForUser.GetValueForSelectedType(type), type);
        }
    };
    rewrite();
    if (actionType == "Buy") rewrite();
    for (ResourceSlotUI* row : _slotRefs)
        if (row && _cargoRef->AvaibleResourcesOfType(row->_resourceType) == 0)
            _ship->module.avgPriceForUser.UpdateAveragePrice(row->_resourceType, kSetAvgPriceToZeroCode);
}

// Acts on 0 alone; for another value the slider stays where it is.
void MarketUI::ResetMainSliderToDefault(int value) {
    if (value == 0) _mainSliderForAction->SetValue(0);
}

void MarketUI::ResetTestInfoToDefaultValues(int, const std::string& pricePerUnitString) {
    _pricePerUnitTextForAction->SetText(pricePerUnitString);
}

}  // namespace Velmora
