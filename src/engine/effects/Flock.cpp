/*
 * Paints birds that have no stored state: each one's place and wing beat are worked out afresh
 * from the scenery time and a few repeatable random draws.
 */
#include "engine/effects/Flock.h"

#include "engine/core/RandomSource.h"
#include "engine/render/Painter.h"
#include "engine/render/world/Shot.h"

namespace Velmora::Engine {

void Flock::Paint(Painter& painter) const {
    // The seed is the count alone, so each paint repeats the same draws and a bird keeps its
    // circle. Another draw inside the loop would shift those of all later birds.
    RandomSource random(_count);
    for (int bird = 0; bird < _count; ++bird) {
        const float radius = _radius * random.Range(0.45f, 1.0f), height = _radius * random.Range(-0.2f, 0.2f);
        // Dividing by the radius gives wide and narrow circles the same speed along the path: 3.5
        // on a radius of 7 turns half a radian per second.
        const float time = SceneryTime() + random.Range(0.0f, 100.0f), turn = time * _speed / radius;
        const Vec3 outward{std::cos(turn), 0, std::sin(turn)};
        const Vec3 place = Owner().Position() + outward * radius + kUp * (height + std::sin(time * 0.6f) * 0.6f);
        // The beat is at full strength while the slow sine is above 0.25 and gone below -0.25,
        // where the wings are held still.
        const float effort = Clamp01(std::sin(time * 0.7f) * 2 + 0.5f);
        PaintBird(painter, place, glm::cross(outward, kUp), std::sin(time * 8) * effort);
    }
}

void Flock::PaintBird(Painter& painter, Vec3 place, Vec3 heading, float lift) const {
    const Color light = painter.Daylight(), color = _color * light, tips = _wingtips * light;
    const float reach = _wingspan / 2;
    // Ribbons face the camera, so a bird never thins away; its wings are spread across the view for the same reason.
    const Vec3 side = Normalized(painter.Right() + heading * 0.3f) * reach;
    // The tips swing further than the elbows: as `lift` goes from -1 to 1, tips go from -0.42 to
    // 0.58 of `reach`, elbows from 0.08 to 0.4.
    const Vec3 elbow = kUp * (reach * (0.24f + 0.16f * lift)), tip = kUp * (reach * (0.08f + 0.5f * lift));
    const Painter::Knot wings[] = {{place - side + tip, 0, tips},
                                   {place - side * 0.45f + elbow, reach * 0.2f, color},
                                   {place, reach * 0.2f, color},
                                   {place + side * 0.45f + elbow, reach * 0.2f, color},
                                   {place + side + tip, 0, tips}};
    const Painter::Knot body[] = {{place + heading * (reach * 0.4f), 0, color},
                                  {place, reach * 0.24f, color},
                                  {place - heading * (reach * 0.45f), reach * 0.06f, tips}};
    painter.Ribbon(nullptr, body, false);
    painter.Ribbon(nullptr, wings, false);
}

}  // namespace Velmora::Engine
