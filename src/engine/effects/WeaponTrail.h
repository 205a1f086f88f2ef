#pragma once

#include <deque>

#include "engine/effects/Effect.h"
#include "engine/render/Gradient.h"

namespace Velmora::Engine {

class Sprite;

/// The sheet that a blade sweeps out. The blade lies along its object's y axis.
class WeaponTrail final : public Effect {
public:
    void SetEmitting(bool isEmitting) { emitting = isEmitting; }
    void Paint(Painter& painter) const override;

    VELMORA_FIELDS_WITH(Effect, emitting, seconds, widths, colors, sprite)
    VELMORA_HANDLERS_WITH(Component, SetEmitting)

    bool emitting = false;
    float seconds = 0.2f;
    /// Where on the y axis the sheet's inner and outer edges are.
    Vec2 widths{0.15f, 0.95f};
    /// From the blade backward. It also fades with age.
    Gradient colors;
    const Sprite* sprite = nullptr;

private:
    struct Pose {
        Vec3 grip;
        /// The object's y axis in the world.
        Vec3 blade;
        double birth;
        bool startsAfresh;
    };

    void OnDisable() override;
    void Advance(float) override;

    std::deque<Pose> _poses;
    bool _wasEmitting = false;
};

}  // namespace Velmora::Engine
