/*
 * Shows the scene's shared tooltip beside an icon, with a text taken from an enclosing subject or
 * from its own field. An icon in the world is projected to the screen first and its tooltip stays
 * until it is hidden; one in the interface hides after 2 s.
 */
#include "foundation/widgets/StatTooltip.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Widget.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/widgets/GeneralTooltip.h"

namespace Velmora {

void StatTooltip::ActivateTooltip() {
    constexpr float kSeconds = 2;
    constexpr auto kDirection = GeneralTooltip::TooltipDirection::Up;
    const Ref tooltip(GeneralTooltip::Instance());
    Object& icon = Owner();
    const TooltipSubject* row = icon.GetInParents<TooltipSubject>();
    // A subject found by GetInParents wins over _textToDisplay, even if its text is empty.
    const std::string text = row ? row->TooltipText() : _textToDisplay;

    if (_positionType == PositionType::World) {
        const Vec3 point = Ref(Camera::Main())->WorldToScreen(icon.Position());
        tooltip->SetTooltip(point + kUp * _verticalOffset + kRight * _horizonalOffset, text, kDirection);
    } else {
        tooltip->SetTooltip(Widget::Of(icon), text, kDirection, kSeconds);
        // Has to follow SetTooltip, which puts the tooltip on the icon itself. The offset runs
        // along the icon's own axes and so turns with it.
        tooltip->SetTooltipPosition(icon.Position() + icon.Right() * _horizonalOffset + icon.Up() * _verticalOffset);
    }
    AudioManager::Instance().PlaySound(UISounds::Tooltip);
}

void StatTooltip::DisableTooltip() {
    // In a scene without a tooltip there is nothing to hide.
    if (GeneralTooltip* tooltip = GeneralTooltip::Instance()) tooltip->DeactivateTooltip();
}

}  // namespace Velmora
