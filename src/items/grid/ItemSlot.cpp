/*
 * Fills one cell from an item, a combo card or a blueprint; the three InitializeSlot forms end in
 * Show, which sets the icon and hooks up the tap. Frames, extra images and paint are added
 * afterwards by separate calls.
 */
#include "items/grid/ItemSlot.h"

#include "beatemup/combat/rules/ComboCard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "items/rules/Blueprint.h"
#include "ship/rules/cosmetics/CosmeticItems.h"

namespace Velmora {

void ItemSlot::InitializeSlot(Item* newItem, const Action& action, bool characterSlot) {
    _item = newItem;
    if (const auto* paint = dynamic_cast<const AestheticColorItem*>(newItem))
        _iconDisplay->color = paint->_itemIconColor;
    // An empty action makes Show skip the button, which is how a character slot ignores taps.
    Show(newItem->Icon().icon, characterSlot ? Action() : action);
}

void ItemSlot::InitializeSlot(const ComboCard* combo, const Action& action) {
    // _item is not set here, so FrameByRarity must not be called on a card's cell.
    Show(combo->_comboSprite, action);
}

void ItemSlot::InitializeSlot(const Blueprint* targetBlueprint, const Sprite* blueprintIcon, const Action& action) {
    _item = targetBlueprint->GetItem();
    Show(blueprintIcon, action);
}

void ItemSlot::Show(const Sprite* icon, const Action& action) {
    _iconDisplay->SetSprite(icon);
    // Calling an empty std::function throws, so one is not hooked up.
    if (action) _itemButton->onClick.Add(this, action);
}

void ItemSlot::ChangeMainImage(const Sprite* targetSprite) {
    _currentImage->SetSprite(targetSprite);
}

void ItemSlot::FrameByRarity(const Sprite* rareFrame, const Sprite* epicFrame) {
    if (_item->Rarity() == ItemRarity::Rare) ChangeMainImage(rareFrame);
    if (_item->Rarity() == ItemRarity::Legendary) ChangeMainImage(epicFrame);
}

void ItemSlot::SetAditionalImage(const Sprite* sprite) {
    _aditionalImage->SetSprite(sprite);
    AdditionalImage().SetActive(true);
}

void ItemSlot::SetPaintColor(Color color) {
    _paintImage->color = color;
    _paintImage->Owner().SetActive(true);
}

Object& ItemSlot::AdditionalImage() const {
    return _aditionalImage->Owner();
}

}  // namespace Velmora
