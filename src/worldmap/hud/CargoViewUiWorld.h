#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Image;
class Label;
class Sprite;
class Template;
}  // namespace Velmora::Engine

namespace Velmora {

/// One cell of the cargo grid.
class CargoSlotWorldUI final : public Component {
public:
    /// Without an icon the cell is blank.
    void UpdateUI(const Sprite* resourceIcon, int currentResourceQuantity, Color targetColor);

    VELMORA_FIELDS(_resourceImage, _slotImage, _resourceQuantity)

private:
    Ref<Image> _resourceImage, _slotImage;
    Ref<Label> _resourceQuantity;
};

/// The hold's containers on a square grid, which is the same size whatever the hold's level.
class CargoViewUiWorld final : public Component {
public:
    void Load();
    void Unload();
    void GenerateSlots();
    void ClearSlots();

    VELMORA_FIELDS(_slotPrefab, _slotsContainer, _slotColor)

private:
    static constexpr int _kRowCount = 4;

    const Template* _slotPrefab = nullptr;
    /// Its children are the rows.
    Ref<Object> _slotsContainer;
    Color _slotColor;
};

}  // namespace Velmora
