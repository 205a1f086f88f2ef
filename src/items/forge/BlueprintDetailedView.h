#pragma once

#include <functional>
#include <string>
#include <vector>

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

class Blueprint;
class ForgeWrapper;
class ItemSlot;

/// One blueprint at a time: what it makes, what that costs after the captain's charisma, and the button that forges it.
/// A strip below holds the grid's other blueprints, to browse without going back.
class BlueprintDetailedView final : public Component {
public:
    using OnClose = std::function<void()>;
    using OnCraft = std::function<void()>;

    void LoadDetailsView(const Blueprint* blueprint, EquipmentType type);
    void LoadScrollView(const std::vector<Blueprint*>& blueprints, EquipmentType type, const Sprite* icon);
    void CloseDetailedView();
    void CraftButtonAction();

    const Blueprint* CurrentBlueprint() const { return _currentBlueprint; }

    VELMORA_FIELDS(_forgeWrapper, _commonItemSprite, _rareItemSprite, _epicItemSprite, _itemSlotPrefab, _itemIcon,
                   _itemBackground, _itemSlotContainer, _craftButton, _closeDetailedViewButton, _goldCost, _itemName,
                   _itemTags, _itemStats)

    OnClose _onClose;
    OnCraft _onCraft;

    static constexpr float kSlotWidth = 144;
    static constexpr float kScrollHeight = 158.4f;

private:
    void OnCreate() override;
    void SelectFrom(ItemSlot& slot, const Blueprint* blueprint, EquipmentType type);

    ForgeWrapper* _forgeWrapper = nullptr;
    const Sprite *_commonItemSprite = nullptr, *_rareItemSprite = nullptr, *_epicItemSprite = nullptr;
    const Template* _itemSlotPrefab = nullptr;
    Ref<Image> _itemIcon, _itemBackground;
    Ref<Object> _itemSlotContainer;
    Ref<Button> _craftButton, _closeDetailedViewButton;
    Ref<Label> _goldCost, _itemName, _itemTags, _itemStats;

    const Blueprint* _currentBlueprint = nullptr;
    Object* _lastActiveFrame = nullptr;
};

}  // namespace Velmora
