/*
 * Declares the market screen and the state that its steps hand to one another. Enabling it sets
 * the port, cargo and catalogue pointers; tapping a row sets the selection; each update stores the
 * amount, total and direction, which the confirm button then trades. The public methods listed as
 * handlers can also be called from outside the class, so they rely on that state being in place.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/sound/AudioTags.h"
#include "ship/rules/trade/ResourceType.h"

namespace Velmora::Engine {
class Button;
class DollyTrack;
class Image;
class Label;
class ScrollView;
class Slider;
class Sprite;
class Template;
class VirtualCamera;
}  // namespace Velmora::Engine

namespace Velmora {

class CameraControllerElements;
class PortMapData;
class ResourceCargo;
class ResourceSlotUI;
class ResourcesInPortManager;
class SO_Resources;
class ShipScriptableObject;
class TutorialOverlayWrapper;

/// The market of the port that the ship is docked at: a row for each good, and a slider that buys to the right of its
/// middle and sells to the left.
class MarketUI final : public Component {
public:
    // Passed to UpdateAveragePrice in place of a quantity when the hold has none of a good left,
    // to set its average price to zero.
    static constexpr int kSetAvgPriceToZeroCode = 911;

    // Destroys and recreates the rows, so a row kept from before the call must not be used after
    // it.
    void InitializeSlots();
    void ScrollViewStatus(bool isActive);
    void OnSliderHandlePointerDown();
    void OnSliderHandlePointerUp();
    void EndDragSliderAction();
    void ResetActionData();
    void BackButtonAction();
    void ResetAllTextPreviews(const std::string& actionType);
    void ResetMainSliderToDefault(int value);
    void ResetTestInfoToDefaultValues(int value, const std::string& pricePerUnitString);
    void TransferToSubMenu(const Ref<Object>& newMenu, const Ref<Object>& oldMenu, const Ref<Object>& camNewLocation,
                           int pathIndex);
    void InitializeTheResourcesInPortManagerAndAlerts();

    // Stores the total and the amount as well as showing the quantity: ResetActionData trades what
    // was last passed here.
    void DisplayInfoTradeData(int quantityUserSlider, int totalGold, int amountSelected);
    void DisplayTownAndShipInfoStatus(const std::string& towninfo, const std::string& shipInfo);
    // Also sets the direction of the trade: true for actionType means buying.
    void DisplayActionTypeAndTotalGold(const std::string& totalGold, const std::string& type, bool actionType);
    void UpdateVisualResourceInfo();
    void CheckStatusImageForGoldAndSpace();
    bool CheckIfTownResourcesContainResource(ResourceType type) const;

    VELMORA_FIELDS(_deactivateParent, _ship, _cameraControllerElements, _backToMainMenu, _confirmTrade,
                   _resourceSlotContainer, _slotPrefab, _shipName, _townName, _scrollViewObject,
                   _verticalAxesForScrollView, _detailsImagesPanelObject, _actionViewObject, _scrollRect,
                   _backButtonIcon, _closeSprite, _backSprite, _resourceImageForAction, _isProducedIcon,
                   _townCapacityTextForAction, _shipCapacityTextForAction, _pricePerUnitTextForAction,
                   _avgPriceTextForAction, _selectResourceName, _shipCapacityStatsText, _quanityUserSelectFromSlider,
                   _actionTypeUserSelect, _totalGoldTextForAction, _totalGoldText, _mainSliderForAction,
                   _cargoImageStatus, _cargoNormalImage, _cargoNoSpaceImage, _priceImageStatus, _goldImage,
                   _noGoldImage, _townType, _pirateTown, _colonyTown, _wrapper)
    VELMORA_HANDLERS(OnSliderHandlePointerDown, OnSliderHandlePointerUp, EndDragSliderAction, ResetActionData,
                     BackButtonAction, ResetAllTextPreviews, ResetMainSliderToDefault, ResetTestInfoToDefaultValues,
                     TransferToSubMenu, InitializeTheResourcesInPortManagerAndAlerts)

    Ref<Button> _confirmTrade;
    Ref<Slider> _mainSliderForAction;
    Ref<Label> _quanityUserSelectFromSlider, _totalGoldTextForAction;
    // Only the rows of goods that this port trades; locked rows are shown but not listed here.
    std::vector<Ref<ResourceSlotUI>> _slotRefs;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    // Recomputed on each update rather than on slider events, so the figures also follow a change
    // of gold, stock or space.
    void OnUpdate() override { UpdateSliderView(); }

    void UpdateSliderView();
    void ClearContainer();
    void GenerateSlots();
    void SetTownImage();
    void SelectRow(ResourceSlotUI& row);
    void RewriteActionView();
    void Checkpoint(int number) const;
    bool InTutorial() const;
    /// The units that the purse pays for. No gold buys none.
    int Affordable(ResourceType type) const;
    float Gold() const;

    // Chooses what is hidden on leaving: the parent if true, this object if false.
    bool _deactivateParent = false;
    ShipScriptableObject* _ship = nullptr;
    Ref<CameraControllerElements> _cameraControllerElements;
    Ref<Button> _backToMainMenu;
    Ref<Object> _resourceSlotContainer;
    // Must carry a ResourceSlotUI, or GenerateSlots throws.
    const Template* _slotPrefab = nullptr;
    Ref<Label> _shipName, _townName;
    Ref<Object> _scrollViewObject, _verticalAxesForScrollView, _detailsImagesPanelObject, _actionViewObject;
    Ref<ScrollView> _scrollRect;
    Ref<Image> _backButtonIcon;
    const Sprite* _closeSprite = nullptr;
    const Sprite* _backSprite = nullptr;
    Ref<Image> _resourceImageForAction;
    Ref<Object> _isProducedIcon;
    Ref<Label> _townCapacityTextForAction, _shipCapacityTextForAction, _pricePerUnitTextForAction,
        _avgPriceTextForAction, _selectResourceName, _shipCapacityStatsText, _actionTypeUserSelect, _totalGoldText;
    Ref<Image> _cargoImageStatus;
    const Sprite* _cargoNormalImage = nullptr;
    const Sprite* _cargoNoSpaceImage = nullptr;
    Ref<Image> _priceImageStatus;
    const Sprite* _goldImage = nullptr;
    const Sprite* _noGoldImage = nullptr;
    Ref<Image> _townType;
    const Sprite* _pirateTown = nullptr;
    const Sprite* _colonyTown = nullptr;
    // May be null; the screen then reports no tutorial progress.
    TutorialOverlayWrapper* _wrapper = nullptr;

    // Where the back button leads: the menu to show and the aim to give the camera. Both are
    // looked up in OnCreate.
    Ref<Object> _mainMenu, _previousCamLoc;
    Ref<VirtualCamera> _virtualCamera;
    Ref<DollyTrack> _smoothPath;
    SO_Resources* _resourePackRef = nullptr;
    ResourceCargo* _cargoRef = nullptr;
    // Points into the ship's data and is not owned here. It is looked up again whenever the list
    // is built, since the ship may have docked elsewhere.
    PortMapData* _portRef = nullptr;
    // Empty until a row is tapped and again after the list is rebuilt; the slider update and the
    // trade both do nothing while it is empty.
    Ref<ResourceSlotUI> _resourceSelected;
    // The price of the whole trade, not of one unit.
    int _totalGold = 0;
    // Zero or more for sales too; _isBuying holds the direction.
    int _amountSelected = 0;
    bool _isBuying = true;
    // True while the action view is in use, which is how the back button tells its two levels
    // apart.
    bool _buyOrSellingSection = false;
    Ref<ResourcesInPortManager> resourcesInPortManager;
    // Needs an entry for each good in the catalogue except None.
    std::map<ResourceType, AudioTag> _resourceTypeToSound;
    // The last quantity with its sign, negative for a sale, kept to notice when the sound is due.
    int _previousSliderValue = 0;
};

}  // namespace Velmora
