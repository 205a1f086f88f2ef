/*
 * Declares the large view that a tap in the quarters' grid opens for equipment or a combo card, on
 * one set of widgets. The menu that uses it sets _onClose and _onEquip and drives it through the
 * two pairs of LoadDetailsView and LoadScrollView; the view keeps raw pointers to what it shows
 * and doesn't own it.
 */
#pragma once

#include <functional>
#include <vector>

#include "beatemup/combat/rules/CombatIds.h"
#include "engine/scene/Component.h"
#include "items/rules/ItemIds.h"

namespace Velmora::Engine {
class Button;
class Image;
class Label;
class Sprite;
class Template;
}  // namespace Velmora::Engine

namespace Velmora {

class CaptainQuarterWrapper;
class ComboCard;
class EquipmentItem;
class Item;
class ItemSlot;

/// A tapped piece of equipment or combo card, large, with a strip of its grid's others below to browse without going
/// back. Equipment can be worn from here; cards are only shown.
class ItemDetailedViewUI final : public Component {
public:
    using OnClose = std::function<void()>;
    using OnEquip = std::function<void()>;

    // targetItem must not be null: it is dereferenced without a check.
    void LoadDetailsView(EquipmentItem* targetItem, EquipmentType equipmentType);
    void LoadDetailsView(const ComboCard* targetCard, ComboID comboID);
    void LoadScrollView(const std::vector<EquipmentItem*>& targetItems, EquipmentType equipmentType);
    void LoadScrollView(const std::vector<ComboCard*>& targetCombos);
    void SetCaptainQuarterWrapper(CaptainQuarterWrapper* wrapper) { _captainQuarterWrapper = wrapper; }
    void CloseDetailedView();
    void EquipButtonAction();

    // Null until the first equipment is loaded; loading a card doesn't change it.
    const EquipmentItem* CurrentItem() const { return _currentItem; }

    VELMORA_FIELDS(_itemCardImage, _itemIcon, _itemBackground, _itemName, _itemTags, _itemStats, _comboPatternImage,
                   _equipButton, _closeDetailedViewButton, _itemCardCommon, _itemCardRare, _itemCardEpic,
                   _commonItemSprite, _rareItemSprite, _epicItemSprite, _levelOneFrame, _levelTwoFrame,
                   _levelThreeFrame, _itemSlotPrefab, _itemSlotContainer)

    OnClose _onClose;
    // Called after the item is equipped and after _onClose.
    OnEquip _onEquip;

private:
    void OnCreate() override;

    Ref<Image> _itemCardImage, _itemIcon, _itemBackground, _comboPatternImage;
    Ref<Label> _itemName, _itemTags, _itemStats;
    Ref<Button> _equipButton, _closeDetailedViewButton;
    const Sprite *_itemCardCommon = nullptr, *_itemCardRare = nullptr, *_itemCardEpic = nullptr;
    const Sprite *_commonItemSprite = nullptr, *_rareItemSprite = nullptr, *_epicItemSprite = nullptr;
    // Frames for cards by rank, 1 to 3; equipment uses the _itemCard sprites instead, while the
    // background sprites serve both.
    const Sprite *_levelOneFrame = nullptr, *_levelTwoFrame = nullptr, *_levelThreeFrame = nullptr;
    const Template* _itemSlotPrefab = nullptr;
    Ref<Object> _itemSlotContainer;

    // May stay null; browsing and equipping then work without telling the room.
    CaptainQuarterWrapper* _captainQuarterWrapper = nullptr;
    EquipmentItem* _currentItem = nullptr;
    const ComboCard* _currentCombo = nullptr;
    // Points into the strip's cells, so it must be cleared whenever they are destroyed.
    Object* _lastActiveFrame = nullptr;
};

}  // namespace Velmora
