#pragma once

#include <deque>

#include "engine/effects/Effect.h"
#include "engine/render/Gradient.h"

namespace Velmora::Engine {

class Sprite;

/// A ribbon along the way that its object has lately come.
class TrailView final : public Effect {
public:
    void Clear() { _marks.clear(); }
    void SetEmitting(bool isEmitting) { emitting = isEmitting; }
    void Paint(Painter& painter) const override;

    VELMORA_FIELDS_WITH(Effect, emitting, seconds, spacing, width, colors, sprite, flat)
    VELMORA_HANDLERS_WITH(Component, Clear, SetEmitting)

    bool emitting = true;
    float seconds = 1;
    /// The least distance between its points.
    float spacing = 0.1f;
    /// When new and when about to vanish.
    Vec2 width{0.2f, 0};
    Gradient colors;
    const Sprite* sprite = nullptr;
    /// It lies level, as a wake does, instead of facing the camera.
    bool flat = false;

private:
    struct Mark {
        Vec3 position;
        double birth;
        /// Emitting had stopped before this one.
        bool startsAfresh;
    };

    void OnDisable() override;
    void Advance(float) override;

    std::deque<Mark> _marks;
    bool _wasEmitting = false;
};

}  // namespace Velmora::Engine
