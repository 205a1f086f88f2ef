#pragma once

#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "items/rules/ItemIds.h"

namespace Velmora::Engine {
class Image;
class Label;
class Sprite;
class Widget;
}  // namespace Velmora::Engine

namespace Velmora {

class EquipmentItem;

/// A small card beside a worn piece, shown when its slot is tapped, until the next press anywhere.
class TooltipEquippedItemUI final : public Component {
public:
    void LoadToolTip(const EquipmentItem* targetItem, EquipmentType equipmentType, Vec3 newRectTransformPosition);
    void CloseTooltip();

    bool IsActive() const { return _isActive; }

    VELMORA_FIELDS(_itemCard, _itemName, _itemTags, _itemStats, _itemCardCommon, _itemCardRare, _itemCardEpic,
                   _hangsBelow)

private:
    void OnLateUpdate() override;

    Ref<Image> _itemCard;
    /// Controls under the slots, such as the cabin's tabs, that the card hangs below rather than hides.
    Ref<Widget> _hangsBelow;
    Ref<Label> _itemName, _itemTags, _itemStats;
    const Sprite *_itemCardCommon = nullptr, *_itemCardRare = nullptr, *_itemCardEpic = nullptr;
    bool _isActive = false;
    /// The press that opened the card is not the one that closes it.
    bool _openedThisFrame = false;
};

/// What each of the nine figures of the cabin means, shown beside its icon when it is tapped.
class StatTooltipOverviewUI final : public Component {
public:
    enum class TargetTooltip { Damage, Armor, RangeDamage, Bleed, Stun, Cripple, Luck, Charisma, Seamanship };

    void LoadToolTip(int target);
    void HideTooltip();

    VELMORA_FIELDS(_background, _statTooltipText, _tooltipOffset, _deactivationDelay, _damageStatDescription,
                   _armorStatDescription, _rangedDamageStatDescription, _bleedStatDescription, _stunStatDescription,
                   _crippleStatDescription, _luckStatDescription, _charismaStatDescription, _seamanshipStatDescription,
                   _triggers)
    VELMORA_HANDLERS_WITH(Component, LoadToolTip, HideTooltip)

private:
    void OnLateUpdate() override;
    void ShowTooltip(const std::string& text, Vec3 position);
    const std::string& Description(TargetTooltip target) const;

    Ref<Object> _background;
    Ref<Label> _statTooltipText;
    Vec3 _tooltipOffset{};
    float _deactivationDelay = 0.15f;
    std::string _damageStatDescription, _armorStatDescription, _rangedDamageStatDescription, _bleedStatDescription,
        _stunStatDescription, _crippleStatDescription, _luckStatDescription, _charismaStatDescription,
        _seamanshipStatDescription;
    /// The nine icons, in the order of `TargetTooltip`.
    std::array<Ref<Object>, 9> _triggers;
    bool _isActive = false;
    bool _openedThisFrame = false;
    Task _move;
};

}  // namespace Velmora
