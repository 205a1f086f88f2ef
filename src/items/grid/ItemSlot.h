#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Button;
class Image;
class Sprite;
}  // namespace Velmora::Engine

namespace Velmora {

class Blueprint;
class ComboCard;
class Item;

/// A cell of a grid or a strip, showing an item, a card or a blueprint. A listing makes fresh cells every time.
class ItemSlot final : public Component {
public:
    /// What a tap does. It may be empty.
    using Action = std::function<void()>;

    /// A `characterSlot` ignores taps.
    void InitializeSlot(Item* newItem, const Action& action, bool characterSlot);
    void InitializeSlot(const ComboCard* combo, const Action& action);
    void InitializeSlot(const Blueprint* targetBlueprint, const Sprite* blueprintIcon, const Action& action);

    void ChangeMainImage(const Sprite* targetSprite);
    /// A common item keeps the cell's own frame.
    void FrameByRarity(const Sprite* rareFrame, const Sprite* epicFrame);
    void SetMarkedState(bool isMarked) { ChangeMainImage(isMarked ? _selectedSlotSprite : _normalSlotSprite); }
    void SetAditionalImage(const Sprite* sprite);
    void SetPaintColor(Color color);
    Object& AdditionalImage() const;

    VELMORA_FIELDS(_itemButton, _iconDisplay, _checkMark, _currentImage, _paintImage, _aditionalImage,
                   _selectedSlotSprite, _normalSlotSprite)

    /// Null for a card; for a blueprint, what it makes.
    Item* _item = nullptr;
    Ref<Object> _checkMark;

private:
    void Show(const Sprite* icon, const Action& action);

    Ref<Button> _itemButton;
    Ref<Image> _iconDisplay;
    /// The frame.
    Ref<Image> _currentImage;
    Ref<Image> _paintImage;
    Ref<Image> _aditionalImage;
    const Sprite* _selectedSlotSprite = nullptr;
    const Sprite* _normalSlotSprite = nullptr;
};

}  // namespace Velmora
