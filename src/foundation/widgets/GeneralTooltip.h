/*
 * Offers one tooltip to the whole scene through a static accessor. SetTooltip places, fills and
 * shows it in one call, while the single setters change one part and leave visibility and the
 * timer as they are. Without a duration it stays up until DeactivateTooltip is called or a later
 * timed showing runs out.
 */
#pragma once

#include "engine/core/Globals.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Image;
class Label;
class Sprite;
class Widget;
}  // namespace Velmora::Engine

namespace Velmora {

/// The one tooltip of a scene.
class GeneralTooltip final : public Component {
public:
    /// Where its arrow points.
    enum class TooltipDirection { Left, Up, Right, Down };

    /// Null in a scene without one.
    static GeneralTooltip* Instance();

    void SetTooltip(const Widget& transformTarget, const std::string& text, TooltipDirection direction);
    // The duration is in seconds and counts from this call; a later showing cancels the countdown.
    void SetTooltip(const Widget& transformTarget, const std::string& text, TooltipDirection direction, float duration);
    /// At a point on the screen, turned as it was.
    void SetTooltip(Vec3 newPos, const std::string& text, TooltipDirection direction);

    void SetTooltipPosition(Vec3 position);
    // Lasts until the next rotation is set, through later showings at a plain point too.
    void SetTooltipRotation(Quat rotation);
    void SetTooltipText(const std::string& text);
    void SetTooltipDirection(TooltipDirection direction);

    void ActivateTooltip();
    void ActivateTooltipForSeconds(float desiredSeconds);
    void DeactivateTooltip();

    VELMORA_FIELDS(_tooltipImage, _tooltipText, _tooltipVisualParent, _leftSprite, _upSprite, _rightSprite, _downSprite)
    VELMORA_HANDLERS_WITH(Component, DeactivateTooltip)

private:
    void HideAfter(float seconds);

    // Filled by the first Instance() call that finds a tooltip.
    static inline const PerGame<Ref<GeneralTooltip>> _instance;

    Ref<Image> _tooltipImage;
    Ref<Label> _tooltipText;
    // The object that is moved, turned and switched on and off, in place of the component's own.
    Ref<Object> _tooltipVisualParent;
    const Sprite* _leftSprite = nullptr;
    const Sprite* _upSprite = nullptr;
    const Sprite* _rightSprite = nullptr;
    const Sprite* _downSprite = nullptr;
    // The pending hide, if any; its callback uses this component.
    Task _timedHide;
};

}  // namespace Velmora
