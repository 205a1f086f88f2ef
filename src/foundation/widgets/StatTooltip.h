#pragma once

#include "engine/scene/Component.h"
#include "foundation/widgets/PositionType.h"

namespace Velmora {

/// A component, such as a market row, that says what the stat tooltips inside it show.
class TooltipSubject {
public:
    virtual std::string TooltipText() const = 0;

protected:
    ~TooltipSubject() = default;
};

/// Shows the scene's tooltip at an icon. Content binds the two operations to the icon's pointer events.
class StatTooltip final : public Component {
public:
    void ActivateTooltip();
    void DisableTooltip();

    VELMORA_FIELDS(_textToDisplay, _horizonalOffset, _verticalOffset, _positionType)
    VELMORA_HANDLERS_WITH(Component, ActivateTooltip, DisableTooltip)

    std::string _textToDisplay;

private:
    /// In pixels.
    float _horizonalOffset = 0.07f;
    float _verticalOffset = -0.03f;
    PositionType _positionType = PositionType::UI;
};

}  // namespace Velmora
