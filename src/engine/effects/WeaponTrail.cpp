/*
 * Records the blade's pose at each step in which time passes, and fills the gaps between
 * neighbouring poses with rungs of a strip.
 */
#include "engine/effects/WeaponTrail.h"

#include "engine/render/Painter.h"

namespace Velmora::Engine {

void WeaponTrail::OnDisable() {
    Effect::OnDisable();
    _poses.clear();
}

void WeaponTrail::Advance(float elapsed) {
    // In a pause, poses would pile up without ageing. Leaving before `_wasEmitting` changes also
    // lets a start made during the pause be noticed afterwards.
    if (elapsed <= 0) return;
    while (!_poses.empty() && AgeOf(_poses.front().birth) > seconds) _poses.pop_front();
    const bool startsAfresh = !std::exchange(_wasEmitting, emitting);
    if (emitting) _poses.push_back({Owner().Position(), Owner().WorldMatrix()[1], _now, startsAfresh});
}

void WeaponTrail::Paint(Painter& painter) const {
    // A strike lasts a few frames, so the blade is turned through the gaps between them to round off the arc.
    constexpr int kSteps = 5;
    std::vector<Painter::Rung> rungs;
    for (size_t i = 1; i < _poses.size(); ++i) {
        const Pose &from = _poses[i - 1], &to = _poses[i];
        if (to.startsAfresh) {
            painter.Strip(sprite, std::exchange(rungs, {}));
            continue;
        }
        // Later gaps skip step 0, which would repeat the previous gap's last rung: two gaps give 6
        // and 5 rungs.
        for (int step = rungs.empty() ? 0 : 1; step <= kSteps; ++step) {
            const float t = static_cast<float>(step) / kSteps;
            const Vec3 grip = Lerp(from.grip, to.grip, t);
            // Blending two directions shortens the result, so it is brought back to the blade's
            // length.
            const Vec3 blade = Normalized(Lerp(from.blade, to.blade, t)) * glm::length(to.blade);
            const float progress = Clamp01(AgeOf(Lerp(from.birth, to.birth, t)) / seconds);
            const Color color = colors.Evaluate(progress);
            // The inner edge moves outward with age, so the sheet narrows as it fades: with the
            // default widths, from 0.15 towards 0.63.
            rungs.push_back({grip + blade * widths.y, grip + blade * Lerp(widths.x, widths.y, progress * 0.6f),
                             color.WithAlpha(color.a * (1 - progress)), 0.5f});
        }
    }
    painter.Strip(sprite, rungs);
}

}  // namespace Velmora::Engine
