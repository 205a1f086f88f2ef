#pragma once

#include "engine/core/Color.h"
#include "engine/render/Visual.h"

namespace Velmora::Engine {

class Sprite;

enum class Facing {
    Object,  ///< In its object's x-y plane, seen the right way round from -z.
    Camera,
    Flat,  ///< In its object's x-z plane, with its top toward +z.
};

/// A picture in the world, centred on its object.
class SpriteView final : public Visual {
public:
    void Paint(Painter& painter) const override;
    void SetAlpha(float alpha) { color.a = alpha; }

    VELMORA_FIELDS_WITH(Visual, sprite, color, size, facing, flipX, pulse)
    VELMORA_HANDLERS_WITH(Component, SetAlpha)

    const Sprite* sprite = nullptr;
    Color color = kWhite;
    /// In metres. A side of 0 keeps the picture's proportions; with both, a hundred canvas units are a metre.
    Vec2 size{0};
    Facing facing = Facing::Object;
    bool flipX = false;
    /// The share of its opacity that comes and goes, in time with glowing models.
    float pulse = 0;

private:
    Vec2 ShownSize() const;
};

}  // namespace Velmora::Engine
