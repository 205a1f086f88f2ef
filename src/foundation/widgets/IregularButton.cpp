/*
 * Decides whether a screen point touches the button, by turning it into fractions of the rectangle
 * and testing those against the outline.
 */
#include "foundation/widgets/IregularButton.h"

namespace Velmora {

namespace {

// Counts the edges that lie to the right of the point at its height; an odd count means inside.
// The corners must not be empty, since the last one is read first to close the outline.
bool Encloses(const std::vector<Vec2>& corners, Vec2 point) {
    bool isInside = false;
    for (Vec2 from = corners.back(); const Vec2 to : corners) {
        // An edge passes only if its ends lie on different sides of the height, so from.y and to.y
        // differ and level edges never reach InverseLerp.
        const bool isLevel = (from.y > point.y) != (to.y > point.y);
        if (isLevel && point.x < Lerp(from.x, to.x, InverseLerp(from.y, to.y, point.y))) isInside = !isInside;
        from = to;
    }
    return isInside;
}

}  // namespace

bool IregularButton::IsRaycastLocationValid(Vec2 screenPoint) const {
    const Widget& rect = OwnWidget();
    const std::optional<Vec2> local = rect.FromScreen(screenPoint);
    if (!local) return false;
    const Vec2 point = (*local - rect.LocalRect().min) / rect.Size();
    return collider2d.empty() ? glm::distance(point, Vec2(0.5f)) <= 0.5f : Encloses(collider2d, point);
}

}  // namespace Velmora
