/*
 * Keeps what the tabbed look screen must remember between taps: the open list, its items and
 * cells, and the item picked but not yet taken. Load opens the screen, the toggle actions change
 * the list, and the cells call AestheticSlotAction. A selection belongs to one loaded list and is
 * cleared by the next load. The plain pointers to items, cells and tracks are borrowed and are not
 * freed here.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/sound/AudioTags.h"
#include "ship/menu/AestheticLists.h"
#include "ship/rules/cosmetics/CosmeticIds.h"

namespace Velmora::Engine {
class DollyTrack;
class EventChannel;
class Image;
class Label;
class Sprite;
class Template;
class Toggle;
}  // namespace Velmora::Engine

namespace Velmora {

class CameraControllerElements;
class Item;
class ItemSlot;
class SequenceGlowChanger;

/// Dresses the ship with what the player owns. A first tap shows an item on the ship, a second takes it.
class AestheticSubmenu final : public Component {
public:
    using List = AestheticLists::List;

    void Load();
    // The last two arguments come from the rule of the list the cell was built for. targetColor is
    // a part key, or empty when the item is not a colour.
    void AestheticSlotAction(ItemSlot& itemSlotScript, AestheticType aestheticType, std::string_view targetColor);
    // For an equip that leaves the same list open; loading a list sets the marks by itself.
    void SetMarkerEquippedItem(std::string_view targetType);

    void SailColorToggleAction(bool isOn);
    void CrestToggleAction(bool isOn);
    void HullColorToggleAction(bool isOn);
    void RailingTypeToggleAction(bool isOn);
    void FigureheadToggleAction(bool isOn);

    List CurrentList() const { return _currentList; }

    VELMORA_FIELDS(_sailColorToggle, _crestToggle, _hullColorToggle, _railingToggle, _figureheadToggle, _container,
                   _rowPrefab, _itemSlotPrefab, _lockedItemSlotPrefab, _emptySlot, _currentlyEquippedAestheticText,
                   _shipNameText, _lowerFrontalSail, _raiseFrontalSail, _updateCrest, _updateCrestColor, _hullColor,
                   _figureheadColor, _railingColor, _railingType, _cameraControllerElements, _glow, _sailsAimSpeed,
                   _hullAimSpeed, _railingAimSpeed, _figureheadAimSpeed, _railingToggleImage, _crestToggleImage,
                   _normalCrest, _pressedCrestColor, _normalRailing, _pressedRailingColor, _blackCorner)

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    // Dereferences _cameraControllerElements, so Load or OnEnable must have found it first.
    AestheticLists::ListRule Rule(List list) const;
    // Ignores a toggle going off. `track` becomes the path that the list load then rides.
    void Tab(bool isOn, DollyTrack* track, List list, float aimSpeed, UISounds sound, bool playSound = true);
    void LoadListItems(List list);
    void ShowLabel(const Item& item);
    void ResetTabImages();

    Ref<Toggle> _sailColorToggle, _crestToggle, _hullColorToggle, _railingToggle, _figureheadToggle;
    Ref<Object> _container;
    const Template *_rowPrefab = nullptr, *_itemSlotPrefab = nullptr, *_lockedItemSlotPrefab = nullptr,
                   *_emptySlot = nullptr;
    Ref<Label> _currentlyEquippedAestheticText, _shipNameText;
    EventChannel *_lowerFrontalSail = nullptr, *_raiseFrontalSail = nullptr, *_updateCrest = nullptr,
                 *_updateCrestColor = nullptr, *_hullColor = nullptr, *_figureheadColor = nullptr,
                 *_railingColor = nullptr, *_railingType = nullptr;
    // Looked up in the scene when the screen opens, if it was not set before.
    Ref<CameraControllerElements> _cameraControllerElements;
    /// Runs once in a game, the first time the tab is shown.
    Ref<SequenceGlowChanger> _glow;
    // Handed to the camera's aim when a tab opens; the sail and crest tabs share the first.
    float _sailsAimSpeed = 1, _hullAimSpeed = 1, _railingAimSpeed = 1, _figureheadAimSpeed = 1;
    Ref<Image> _railingToggleImage, _crestToggleImage;
    // A pressed picture means its tab is on the colour step, a normal one that it is on the thing
    // itself.
    const Sprite *_normalCrest = nullptr, *_pressedCrestColor = nullptr, *_normalRailing = nullptr,
                 *_pressedRailingColor = nullptr, *_blackCorner = nullptr;

    List _currentList = List::SailColor;
    // Chosen by the tab and kept through its colour step.
    DollyTrack* _currentPath = nullptr;
    // Owned items of the open list. Index for index they go with _cells, so both must be replaced
    // together.
    std::vector<Item*> _targetList;
    std::vector<ItemSlot*> _cells;
    // The item being tried on. Null after a list load, which makes the next tap a preview.
    Item* _selectedItem = nullptr;
    // Points into the current cells, so it must be cleared before they are rebuilt.
    ItemSlot* _selectedSlot = nullptr;
    /// Cleared while the tab switches the sail colours on by itself.
    bool _playSailSound = true;
};

}  // namespace Velmora
