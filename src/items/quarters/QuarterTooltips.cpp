/*
 * Runs the quarters' two tooltips: the card of a worn piece, and the short text that explains a
 * figure of the totals. Both are opened by a call from outside, and OnLateUpdate closes them on a
 * later press. Because that check can run in the same frame as the opening press, _openedThisFrame
 * makes it skip once. The text tooltip also moves between icons, closing and reopening after a
 * delay kept in _move.
 */
#include "items/quarters/QuarterTooltips.h"

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "items/grid/ItemCardText.h"
#include "items/rules/EquipmentItem.h"

namespace Velmora {

void TooltipEquippedItemUI::LoadToolTip(const EquipmentItem* targetItem, EquipmentType equipmentType,
                                        Vec3 newRectTransformPosition) {
    // An empty slot opens nothing, and a card already open stays as it is.
    if (!targetItem) return;
    Owner().SetActive(true);
    if (_hangsBelow) {
        constexpr float kGap = 4;
        // The layout is brought up to date before ScreenRect is read, or the edge could be an old
        // one.
        Canvas::LayOutAll();
        // y grows upwards here, so min.y is the lower edge and std::min can only lower the card.
        // With min.y at 300 and 2 pixels per unit, below is 292: a wanted y of 350 becomes 292 and
        // one of 250 stays.
        const float below = _hangsBelow->ScreenRect().min.y - kGap * Canvas::PixelsPerUnit();
        newRectTransformPosition.y = std::min(newRectTransformPosition.y, below);
    }
    Owner().SetPosition(newRectTransformPosition);
    _itemName->SetText(targetItem->Name());
    _itemTags->SetText(ItemCardText::Tags(*targetItem, equipmentType));
    _itemStats->SetText(ItemCardText::CardStats(*targetItem, equipmentType));
    const ItemRarity rarity = targetItem->Rarity();
    if (_itemCard)
        _itemCard->SetSprite(rarity == ItemRarity::Legendary ? _itemCardEpic
                             : rarity == ItemRarity::Rare    ? _itemCardRare
                                                             : _itemCardCommon);
    _isActive = true;
    _openedThisFrame = true;
}

void TooltipEquippedItemUI::CloseTooltip() {
    Owner().SetActive(false);
    _isActive = false;
}

void TooltipEquippedItemUI::OnLateUpdate() {
    const bool opened = std::exchange(_openedThisFrame, false);
    if (_isActive && !opened && Input::WasAnyPressed()) CloseTooltip();
}

const std::string& StatTooltipOverviewUI::Description(TargetTooltip target) const {
    switch (target) {
        case TargetTooltip::Damage: return _damageStatDescription;
        case TargetTooltip::Armor: return _armorStatDescription;
        case TargetTooltip::RangeDamage: return _rangedDamageStatDescription;
        case TargetTooltip::Bleed: return _bleedStatDescription;
        case TargetTooltip::Stun: return _stunStatDescription;
        case TargetTooltip::Cripple: return _crippleStatDescription;
        case TargetTooltip::Luck: return _luckStatDescription;
        case TargetTooltip::Charisma: return _charismaStatDescription;
        // Shares the return below the switch, so a value outside the enum gets a text too.
        case TargetTooltip::Seamanship: break;
    }
    return _seamanshipStatDescription;
}

// target is both the index into _triggers and the value of TargetTooltip, so the icons must stand
// in the enum's order.
void StatTooltipOverviewUI::LoadToolTip(int target) {
    if (target < 0 || target >= static_cast<int>(_triggers.size()) || !_triggers[target]) return;
    const Object& icon = *_triggers[target];
    const Vec3 position = icon.Position() + icon.Right() * _tooltipOffset.x + Owner().Up() * _tooltipOffset.y;
    const std::string text = Description(static_cast<TargetTooltip>(target));
    _openedThisFrame = true;
    // Drops a box still waiting to open, so the latest request wins. During that wait _isActive is
    // false, so a new request shows at once.
    _move.Stop();
    if (!_isActive) {
        ShowTooltip(text, position);
        return;
    }
    // Moving from one figure to another: the old box goes, and the new one comes a moment later.
    HideTooltip();
    _move = After(_deactivationDelay, [this, text, position] { ShowTooltip(text, position); });
}

void StatTooltipOverviewUI::ShowTooltip(const std::string& text, Vec3 position) {
    _background->SetActive(true);
    _background->SetPosition(position);
    _statTooltipText->SetText(text);
    _isActive = true;
}

void StatTooltipOverviewUI::HideTooltip() {
    _statTooltipText->SetText("");
    _isActive = false;
    _background->SetActive(false);
}

void StatTooltipOverviewUI::OnLateUpdate() {
    const bool opened = std::exchange(_openedThisFrame, false);
    if (!_isActive || opened || !Input::WasAnyPressed()) return;
    // A press on a figure's icon moves the box rather than closing it.
    const Vec2 pointer = Input::PointerPosition();
    for (const Ref<Object>& icon : _triggers)
        if (icon)
            if (const Widget* widget = icon->Get<Widget>(); widget && widget->TouchRect().Contains(pointer)) return;
    HideTooltip();
}

}  // namespace Velmora
