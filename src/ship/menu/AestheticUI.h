#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "ship/menu/AestheticLists.h"
#include "ship/rules/cosmetics/CosmeticIds.h"

namespace Velmora::Engine {
class Button;
class DollyTrack;
class EventChannel;
class Label;
class Template;
}  // namespace Velmora::Engine

namespace Velmora {

class CameraControllerElements;
class Item;
class ItemSlot;

/// The ship's looks by buttons instead of tabs: a button for each list, then the owned items of that list in one
/// column. A tap takes an item at once; nothing is tried on first, and nothing is saved until the game next saves.
class AestheticUI final : public Component {
public:
    static constexpr int kItemHeight = 115;
    static constexpr int kListMargin = 10;

    using List = AestheticLists::List;

    void LoadList(List list);
    void SlotAction(ItemSlot& slot);
    void BackToShipMenu();
    void BackToListButtons();

    List CurrentList() const { return _currentList; }

    VELMORA_FIELDS(_sailColor, _crestColor, _hullColorButton, _railingColorButton, _sailCrestButton, _figurineButton,
                   _railingButton, _backButton, _backToListButton, _listButtons, _itemPanel, _container,
                   _itemSlotPrefab, _submenuName, _itemName, _colorVariationContainer, _shipMenu, _stats,
                   _lowerFrontalSail, _raiseFrontalSail, _updateCrest, _updateCrestColor, _hullColor, _figureheadColor,
                   _railingColor, _railingType, _cameraControllerElements)
    VELMORA_HANDLERS(BackToShipMenu, BackToListButtons)

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    AestheticLists::ListRule Rule(List list) const;
    void RefreshCheckMarks(std::string_view part);

    Ref<Button> _sailColor, _crestColor, _hullColorButton, _railingColorButton, _sailCrestButton, _figurineButton,
        _railingButton, _backButton, _backToListButton;
    Ref<Object> _listButtons, _itemPanel, _container;
    const Template* _itemSlotPrefab = nullptr;
    Ref<Label> _submenuName, _itemName;
    Ref<Object> _colorVariationContainer, _shipMenu, _stats;
    EventChannel *_lowerFrontalSail = nullptr, *_raiseFrontalSail = nullptr, *_updateCrest = nullptr,
                 *_updateCrestColor = nullptr, *_hullColor = nullptr, *_figureheadColor = nullptr,
                 *_railingColor = nullptr, *_railingType = nullptr;
    Ref<CameraControllerElements> _cameraControllerElements;

    List _currentList = List::SailColor;
    std::vector<Item*> _items;
    std::vector<ItemSlot*> _cells;
};

}  // namespace Velmora
