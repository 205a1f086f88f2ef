/*
 * Places, fills and shows one shared tooltip, and hides it on request or after a delay. The
 * SetTooltip overloads lead to the one that takes a point, which sets position, text and arrow
 * before ActivateTooltip makes the parent visible. A single timer, _timedHide, serves every
 * caller: showing or hiding stops it, so a delay has to be set after the tooltip is shown.
 */
#include "foundation/widgets/GeneralTooltip.h"

#include "engine/scene/Stage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/sound/AudioManager.h"

namespace Velmora {

GeneralTooltip* GeneralTooltip::Instance() {
    // Searches only while the stored reference is empty. If nothing is found, the next call
    // searches again.
    if (!*_instance) *_instance = FindComponent<GeneralTooltip>();
    return *_instance;
}

void GeneralTooltip::SetTooltip(const Widget& transformTarget, const std::string& text, TooltipDirection direction) {
    // The overload for a point leaves rotation alone, so the turn set here also stays for later
    // calls that give only a point.
    SetTooltipRotation(transformTarget.Owner().Rotation());
    SetTooltip(transformTarget.Owner().Position(), text, direction);
}

void GeneralTooltip::SetTooltip(const Widget& transformTarget, const std::string& text, TooltipDirection direction,
                                float duration) {
    SetTooltip(transformTarget, text, direction);
    // Has to come after the showing, which stops any pending hide and would cancel this one.
    HideAfter(duration);
}

void GeneralTooltip::SetTooltip(Vec3 newPos, const std::string& text, TooltipDirection direction) {
    SetTooltipPosition(newPos);
    SetTooltipText(text);
    SetTooltipDirection(direction);
    ActivateTooltip();
}

void GeneralTooltip::SetTooltipPosition(Vec3 position) {
    // Depth is dropped: {120, 40, 7} lands at {120, 40, 0}.
    _tooltipVisualParent->SetPosition({position.x, position.y, 0});
}

void GeneralTooltip::SetTooltipRotation(Quat rotation) {
    _tooltipVisualParent->SetRotation(rotation);
}

void GeneralTooltip::SetTooltipText(const std::string& text) {
    _tooltipText->SetText(text);
}

void GeneralTooltip::SetTooltipDirection(TooltipDirection direction) {
    switch (direction) {
        case TooltipDirection::Left: return _tooltipImage->SetSprite(_leftSprite);
        case TooltipDirection::Up: return _tooltipImage->SetSprite(_upSprite);
        case TooltipDirection::Right: return _tooltipImage->SetSprite(_rightSprite);
        case TooltipDirection::Down: return _tooltipImage->SetSprite(_downSprite);
    }
}

void GeneralTooltip::ActivateTooltip() {
    AudioManager::Instance().PlaySound(UISounds::Tooltip);
    // A hide left from an earlier showing would close this one early: shown for 2 s and again
    // after 1.5 s, it would vanish 0.5 s later.
    _timedHide.Stop();
    _tooltipVisualParent->SetActive(true);
}

void GeneralTooltip::ActivateTooltipForSeconds(float desiredSeconds) {
    ActivateTooltip();
    HideAfter(desiredSeconds);
}

void GeneralTooltip::DeactivateTooltip() {
    _timedHide.Stop();
    _tooltipVisualParent->SetActive(false);
}

void GeneralTooltip::HideAfter(float seconds) {
    // Both callers have just run ActivateTooltip, so no earlier hide is pending when the new one
    // is stored.
    _timedHide = After(seconds, [this] { DeactivateTooltip(); });
}

}  // namespace Velmora
