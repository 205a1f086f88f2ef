/*
 * Turns a sprite's size, facing and pulse into one quad for the painter.
 */
#include "engine/render/SpriteView.h"

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/world/Shot.h"

namespace Velmora::Engine {

// Needs a sprite, which `Paint` checks first. A 200 by 100 sprite is 2 by 1 by default, and 6 by 3
// with a size of (0, 3).
Vec2 SpriteView::ShownSize() const {
    if (size == Vec2(0)) return sprite->size / 100.0f;
    if (size.x == 0) return sprite->size * (size.y / sprite->size.y);
    if (size.y == 0) return sprite->size * (size.x / sprite->size.x);
    return size;
}

void SpriteView::Paint(Painter& painter) const {
    if (!sprite) return;
    const Mat4& world = Owner().WorldMatrix();
    Vec3 right = world[0], up = world[facing == Facing::Flat ? 2 : 1];
    if (facing == Facing::Camera) {
        // The camera's axes lack the object's scale, which the matrix columns above already hold.
        right = painter.Right() * Owner().WorldScale().x;
        up = painter.Up() * Owner().WorldScale().y;
    }
    const Vec2 half = ShownSize() * Vec2(flipX ? -0.5f : 0.5f, 0.5f);
    const float alpha = color.a * (1 - pulse * (1 - GlowPulse()));
    painter.Quad(sprite, Owner().Position(), right * half.x, up * half.y, color.WithAlpha(alpha));
}

}  // namespace Velmora::Engine
