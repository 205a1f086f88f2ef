/*
 * Runs the tabbed look screen, where cells preview an item and then equip it. A toggle goes
 * through Tab, which raises the event of the list being left and then has LoadListItems open the
 * new one. LoadListItems clears the selection, sets the sail and the camera, and builds cells
 * whose taps come back to AestheticSlotAction. That method may load a further list itself, to lead
 * from a thing to its colour and back. _currentPath must be set before a list is loaded, and
 * _targetList and _cells are matched by index.
 */
#include "ship/menu/AestheticSubmenu.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/scene/EventChannel.h"
#include "engine/scene/Stage.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/widgets/SequenceGlowChanger.h"
#include "items/grid/ItemGrid.h"
#include "items/grid/ItemSlot.h"
#include "ship/menu/AestheticLists.h"
#include "ship/menu/FirstVisit.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/cosmetics/CosmeticItems.h"
#include "town/hub/CameraControllerElements.h"
#include "town/hub/CameraMovingAim.h"

namespace Velmora {
namespace {

constexpr int kShipCameraPriority = 11;

}  // namespace

using AestheticLists::Raise;

void AestheticSubmenu::OnStart() {
    _sailColorToggle->onValueChanged.Add(this, &AestheticSubmenu::SailColorToggleAction);
    _crestToggle->onValueChanged.Add(this, &AestheticSubmenu::CrestToggleAction);
    _hullColorToggle->onValueChanged.Add(this, &AestheticSubmenu::HullColorToggleAction);
    _railingToggle->onValueChanged.Add(this, &AestheticSubmenu::RailingTypeToggleAction);
    _figureheadToggle->onValueChanged.Add(this, &AestheticSubmenu::FigureheadToggleAction);
}

// The events are passed by position and share one type, so a swapped pair would still compile and
// would show the wrong part. The order here must stay that of Channels.
AestheticLists::ListRule AestheticSubmenu::Rule(List list) const {
    return AestheticLists::Rule(
        list, {_updateCrest, _updateCrestColor, _hullColor, _railingColor, _figureheadColor, _railingType},
        *_cameraControllerElements);
}

// The camera elements are looked up before anything else uses them, since the path, the priority
// and Rule depend on them.
void AestheticSubmenu::Load() {
    Raise(_raiseFrontalSail);
    if (!_cameraControllerElements) _cameraControllerElements = FindComponent<CameraControllerElements>();
    ShipModule& ship = ShipModule::Current();
    _shipNameText->SetLiteralText(ship.ShipName + " / aesthetics");
    _currentPath = _cameraControllerElements->_dollyPathData._aestheticSailColorTrack;
    Owner().SetActive(true);
    _cameraControllerElements->_virtualCamera->priority = kShipCameraPriority;
    // Switching the toggle on runs the same handler as a player's tap, so the sound is held back
    // just for this call. If the toggle is already on, nothing has to change.
    if (!_sailColorToggle->IsOn()) {
        _playSailSound = false;
        _sailColorToggle->SetOn(true);
        _playSailSound = true;
    }
    // The ship's own flag is passed by reference, so the visit is recorded there.
    MarkFirstVisit(ship._uiAestheticsTutorial, _glow);
}

void AestheticSubmenu::OnEnable() {
    if (!_cameraControllerElements) _cameraControllerElements = FindComponent<CameraControllerElements>();
    // LoadListItems rides _currentPath, so the path is put back to the sail's before the sail
    // colours load.
    _currentPath = _cameraControllerElements->_dollyPathData._aestheticSailColorTrack;
    LoadListItems(List::SailColor);
}

void AestheticSubmenu::OnDisable() {
    // Whatever was only being tried on goes, and the ship wears what it owns.
    Raise(Rule(_currentList).channel);
    // A sail or crest list may have left the frontal sail lowered.
    Raise(_raiseFrontalSail);
}

void AestheticSubmenu::Tab(bool isOn, DollyTrack* track, List list, float aimSpeed, UISounds sound, bool playSound) {
    // A toggle reports going off as well as on. Only the one going on may load a list, or the tab
    // being left would load its own again.
    if (!isOn) return;
    _currentPath = track;
    // This must come before LoadListItems, which overwrites _currentList. Raised later, the event
    // would belong to the new list and the look tried on in the old one would stay.
    Raise(Rule(_currentList).channel);
    LoadListItems(list);
    // The tab left may have been on its colour step with the pressed picture showing. A tab opens
    // on its first step, so both pictures go back to normal.
    ResetTabImages();
    CameraMovingAim::ChangeAimMovementSpeed(aimSpeed);
    if (playSound) AudioManager::Instance().PlaySound(sound);
}

void AestheticSubmenu::SailColorToggleAction(bool isOn) {
    Tab(isOn, _cameraControllerElements->_dollyPathData._aestheticSailColorTrack, List::SailColor, _sailsAimSpeed,
        UISounds::AestheticSails, _playSailSound);
}

void AestheticSubmenu::CrestToggleAction(bool isOn) {
    Tab(isOn, _cameraControllerElements->_dollyPathData._aestheticSailCrestTrack, List::SailCrest, _sailsAimSpeed,
        UISounds::AestheticCrest);
}

void AestheticSubmenu::HullColorToggleAction(bool isOn) {
    Tab(isOn, _cameraControllerElements->_dollyPathData._aestheticHullColorTrack, List::HullColor, _hullAimSpeed,
        UISounds::AestheticHull);
}

void AestheticSubmenu::RailingTypeToggleAction(bool isOn) {
    Tab(isOn, _cameraControllerElements->_dollyPathData._aestheticRailingTrack, List::RailingType, _railingAimSpeed,
        UISounds::AestheticRailing);
}

void AestheticSubmenu::FigureheadToggleAction(bool isOn) {
    // Written before Tab so that the list load can replace it with the name of the equipped
    // figurehead.
    _currentlyEquippedAestheticText->SetText("Figurehead - None");
    Tab(isOn, _cameraControllerElements->_dollyPathData._aestheticFigureheadTrack, List::Figurehead,
        _figureheadAimSpeed, UISounds::AestheticFigurehead);
}

void AestheticSubmenu::ResetTabImages() {
    if (_crestToggleImage) _crestToggleImage->SetSprite(_normalCrest);
    if (_railingToggleImage) _railingToggleImage->SetSprite(_normalRailing);
}

void AestheticSubmenu::ShowLabel(const Item& item) {
    _currentlyEquippedAestheticText->SetText(std::string(Rule(_currentList).title) + " - " + item.Name());
}

// Opens a list from scratch, both for a tab and for the move between a thing and its colour. The
// path is not taken from the rule but from _currentPath, which still fits in such a move because
// both steps share a track.
void AestheticSubmenu::LoadListItems(List list) {
    ShipModule& ship = ShipModule::Current();
    const ShipAestheticsLists& owned = ship._inventory._aesthetics;
    const ItemDatabase& catalogue = ship._inventory._itemsDataBase;
    // The old selection goes before the cells are rebuilt, so the first tap in the new list is a
    // preview and does not touch a cell of the old one.
    _selectedItem = nullptr;
    _selectedSlot = nullptr;
    // Set before the cells are built, because ShowLabel takes its heading from _currentList.
    _currentList = list;
    const AestheticLists::ListRule rule = Rule(list);
    int total = 0;
    _targetList = AestheticLists::Owned(owned, rule.type, rule.part);
    // `total` counts what the catalogue holds, not what the player owns. With 3 owned crests out
    // of 8, the grid is given 3 and 8.
    switch (rule.type) {
        case AestheticType::SailCrest: total = static_cast<int>(catalogue._sailCrests->sailCrests.size()); break;
        case AestheticType::Figurehead: total = static_cast<int>(catalogue._figurines->figurines.size()); break;
        case AestheticType::Railing: total = static_cast<int>(catalogue._railings->railings.size()); break;
        default: total = catalogue._colors->GetCountOfColorsOfType(rule.part);
    }
    Raise(rule.lowersFrontalSail ? _lowerFrontalSail : _raiseFrontalSail);
    CameraMovingAim::ChangeAim(rule.aim);
    _cameraControllerElements->Ride(_currentPath, CameraControllerElements::kCloseUp);

    const ItemGrid grid{_rowPrefab, _itemSlotPrefab, _lockedItemSlotPrefab, _emptySlot};
    const ShipAestheticsManager& aesthetics = ship.ShipAesthetics;
    // The index goes straight into _targetList, so this callback is meant for owned items only.
    _cells = grid.Build(*_container, std::ssize(_targetList), total, [&](ItemSlot& slot, int index) {
        Item* item = _targetList[index];
        const AestheticType type = rule.type;
        const std::string_view part = rule.part;
        // The tap handler outlives this call, so it copies type and part instead of referring to
        // the local rule. `part` is a view: the key's characters must live as long as the cell.
        slot.InitializeSlot(item, [this, &slot, type, part] { AestheticSlotAction(slot, type, part); }, false);
        const bool equipped = aesthetics.IsEquippedItem(item, part);
        slot._checkMark->SetActive(equipped);
        if (equipped) ShowLabel(*item);
        // Only a figurehead has its colour painted on the cell and gets the corner picture.
        if (const auto* figurehead = dynamic_cast<const FigurineItem*>(item)) {
            slot.SetPaintColor(figurehead->_color);
            slot.SetAditionalImage(_blackCorner);
        }
    });
}

void AestheticSubmenu::AestheticSlotAction(ItemSlot& itemSlotScript, AestheticType aestheticType,
                                           std::string_view targetColor) {
    // Also runs on the second tap, so a cell that is confirmed loses its selection mark.
    if (_selectedSlot) _selectedSlot->SetMarkedState(false);
    ShipModule& ship = ShipModule::Current();
    ShipAestheticsManager& aesthetics = ship.ShipAesthetics;
    Item* const item = itemSlotScript._item;
    // A second tap on the same item takes it. A tap on another item starts again with a preview of
    // that one.
    if (_selectedItem && _selectedItem == item) {
        _selectedSlot = &itemSlotScript;
        // Both calls are made for whatever was tapped; targetColor is empty for crests,
        // figureheads and railings.
        aesthetics.Equip(item);
        aesthetics.EquipColor(item, targetColor);
        ShowLabel(*item);
        // Raised while _currentList is still the list of this item, since the branches below may
        // load another.
        Raise(Rule(_currentList).channel);
        ShipModule::SaveData();
        AudioManager::Instance().PlaySound(UISounds::AestheticConfirmItem);
        // The crest and the railing go on to their colour, and their colour back to them.
        const List was = _currentList;
        const auto* crest = dynamic_cast<const SailCrestItem*>(item);
        // The None crest has nothing to paint, so it skips the colour step and ends in the last
        // branch, which only renews the check marks.
        if (crest && crest->ID() != SailCrests::None) {
            LoadListItems(List::CrestColor);
            // The picture is changed after the load and tells the player that the tab now shows
            // colours.
            if (_crestToggleImage) _crestToggleImage->SetSprite(_pressedCrestColor);
        } else if (was == List::RailingType) {
            LoadListItems(List::RailingColor);
            if (_railingToggleImage) _railingToggleImage->SetSprite(_pressedRailingColor);
        } else if (was == List::CrestColor) {
            LoadListItems(List::SailCrest);
            if (_crestToggleImage) _crestToggleImage->SetSprite(_normalCrest);
        } else if (was == List::RailingColor) {
            LoadListItems(List::RailingType);
            if (_railingToggleImage) _railingToggleImage->SetSprite(_normalRailing);
        } else {
            SetMarkerEquippedItem(targetColor);
        }
    } else {
        _selectedItem = item;
        _selectedSlot = &itemSlotScript;
        itemSlotScript.SetMarkedState(true);
        aesthetics.PreviewMeshType(item, aestheticType);
        ShowLabel(*item);
        aesthetics.PreviewColor(item, targetColor);
        AudioManager::Instance().PlaySound(UISounds::AestheticSelectItem);
    }
    // A crest gives "SailCrest" with nothing after it; a colour gives "None" followed by its part
    // key.
    const std::string parameter = std::string(AestheticLists::TypeName(aestheticType)) + std::string(targetColor);
    Analytics::LogEvent(AestheticLists::kAnalyticsEvent,
                        {{parameter, _selectedItem ? _selectedItem->Name() : std::string()}});
}

void AestheticSubmenu::SetMarkerEquippedItem(std::string_view targetType) {
    const ShipAestheticsManager& aesthetics = ShipModule::Current().ShipAesthetics;
    // Stops at the shorter of the two lists, so neither is read past its end.
    for (size_t index = 0; index < _cells.size() && index < _targetList.size(); ++index)
        _cells[index]->_checkMark->SetActive(aesthetics.IsEquippedItem(_targetList[index], targetType));
}

}  // namespace Velmora
