/*
 * Breaks boxes, spheres and capsules down into single debug lines. A box keeps its four front
 * corners relative to its centre; Corners derives the eight world positions from them, and the box
 * drawing joins those by index, so it depends on their order. The cast variants find the end
 * centre with CastCenterOnCollision and then use the same box code.
 */
#include "foundation/developer/ExtendedDebug.h"

#include "engine/render/LineView.h"

namespace Velmora::ExtendedDebug {

Box::Box(Vec3 origin, Vec3 halfExtents, Quat orientation)
    : origin(origin),
      localFrontTopLeft(halfExtents * Vec3(-1, 1, -1)),
      localFrontTopRight(halfExtents * Vec3(1, 1, -1)),
      localFrontBottomLeft(-halfExtents),
      localFrontBottomRight(halfExtents * Vec3(1, -1, -1)) {
    Rotate(orientation);
}

void Box::Rotate(Quat orientation) {
    for (Vec3* corner : {&localFrontTopLeft, &localFrontTopRight, &localFrontBottomLeft, &localFrontBottomRight})
        *corner = RotatePointAroundPivot(*corner, Vec3(0), orientation);
}

std::array<Vec3, 8> Box::Corners() const {
    // Negating a corner gives the opposite one: with half extents (1, 2, 3) the front bottom right
    // is (1, -2, -3), and its negative (-1, 2, 3) is the back top left. Rotation keeps this true.
    return {origin + localFrontTopLeft,    origin + localFrontTopRight,    origin + localFrontBottomRight,
            origin + localFrontBottomLeft, origin - localFrontBottomRight, origin - localFrontBottomLeft,
            origin - localFrontTopLeft,    origin - localFrontTopRight};
}

void DrawBox(const Box& box, Color color, float time) {
    const std::array<Vec3, 8> corners = box.Corners();
    // Closes each face into a ring: corner 3 joins 0, and corner 7 joins 7 / 4 * 4 + 8 % 4 = 4.
    for (size_t i = 0; i < 8; ++i) DrawDebugLine(corners[i], corners[i / 4 * 4 + (i + 1) % 4], color, time);
    for (size_t i = 0; i < 4; ++i) DrawDebugLine(corners[i], corners[i + 4], color, time);
}

void DrawBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Color color, float time) {
    DrawBox(Box(origin, halfExtents, orientation), color, time);
}

void DrawBoxCastOnHit(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction, float hitInfoDistance,
                      Color color, float time) {
    DrawBox(CastCenterOnCollision(origin, direction, hitInfoDistance), halfExtents, orientation, color, time);
}

void DrawBoxCastBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction, float distance, Color color,
                    float time) {
    const Box start(origin, halfExtents, orientation);
    const Box end(CastCenterOnCollision(origin, direction, distance), halfExtents, orientation);
    for (size_t i = 0; i < 8; ++i) DrawDebugLine(start.Corners()[i], end.Corners()[i], color, time);
    DrawBox(start, color, time);
    DrawBox(end, color, time);
}

void DrawSphere(Vec3 centre, float radius, Color color) {
    constexpr int kStepDegrees = 15;
    // Each spoke is at right angles to its axis, and steps of 15 degrees make 24 lines a circle.
    for (const auto& [axis, spoke] : {std::pair(kRight, kUp), {kUp, kForward}, {kForward, kRight}}) {
        const auto at = [&](int degrees) {
            return centre + AngleAxis(static_cast<float>(degrees), axis) * spoke * radius;
        };
        for (int degrees = 0; degrees < 360; degrees += kStepDegrees)
            DrawDebugLine(at(degrees), at(degrees + kStepDegrees), color);
    }
}

void DrawCapsule(Vec3 a, Vec3 b, float radius, Color color) {
    DrawSphere(a, radius, color);
    DrawSphere(b, radius, color);
    for (const Vec3 side : {kRight, kUp, -kRight, -kUp}) {
        // LookRotation turns forward along b - a, so the turned right and up vectors stand square
        // to the capsule's length.
        const Vec3 offset = LookRotation(b - a) * side * radius;
        DrawDebugLine(a + offset, b + offset, color);
    }
}

Vec3 CastCenterOnCollision(Vec3 origin, Vec3 direction, float hitInfoDistance) {
    // Normalizing makes the distance a true length: direction (0, 0, 5) with distance 3 moves the
    // centre by 3, not 15.
    return origin + Normalized(direction) * hitInfoDistance;
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation) {
    return pivot + rotation * (point - pivot);
}

}  // namespace Velmora::ExtendedDebug
