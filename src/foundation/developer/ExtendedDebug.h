#pragma once

#include <array>

#include "engine/core/Color.h"

// Wire shapes in debug lines, for finding faults in physics queries. `time` is how many seconds they stay.
namespace Velmora::ExtendedDebug {

struct Box {
    Box(Vec3 origin, Vec3 halfExtents, Quat orientation = kNoRotation);
    void Rotate(Quat orientation);

    /// In the world: the front four, then the back four, each clockwise from the top left.
    std::array<Vec3, 8> Corners() const;

    Vec3 origin;
    /// Each back corner is the opposite of a front one.
    Vec3 localFrontTopLeft, localFrontTopRight, localFrontBottomLeft, localFrontBottomRight;
};

void DrawBox(const Box& box, Color color, float time = 0);
void DrawBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Color color, float time = 0);
/// The box where a cast stopped.
void DrawBoxCastOnHit(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction, float hitInfoDistance,
                      Color color, float time = 0);
/// The box at both ends of a cast, with its corners' paths.
void DrawBoxCastBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction, float distance, Color color,
                    float time = 0);
void DrawSphere(Vec3 centre, float radius, Color color);
void DrawCapsule(Vec3 a, Vec3 b, float radius, Color color);

Vec3 CastCenterOnCollision(Vec3 origin, Vec3 direction, float hitInfoDistance);
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation);

}  // namespace Velmora::ExtendedDebug
