#pragma once

#include "engine/ui/Button.h"

namespace Velmora {

/// A button that is touched only inside an outline.
class IregularButton final : public Button {
public:
    bool IsRaycastLocationValid(Vec2 screenPoint) const;
    bool Covers(Vec2 screenPoint) const override { return IsRaycastLocationValid(screenPoint); }

    VELMORA_FIELDS_WITH(Button, collider2d)

private:
    /// The outline's corners, in fractions of the rectangle from its bottom left. With none it is an ellipse.
    std::vector<Vec2> collider2d;
};

}  // namespace Velmora
