/*
 * Supplies number conversions, easing, rotations and box arithmetic in degrees. Several degenerate
 * inputs get a plain result instead of an error: not-a-number truncates to 0, an empty range
 * interpolates to 0 and a vector without a direction becomes zero. `FromEuler` builds on
 * `AngleAxis`, which converts degrees to radians for glm, and `ToEuler` goes the other way.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <limits>

namespace Velmora::Engine {

int Truncate(float value) {
    // 2^31 is exact as a float while the largest int is not. Casting a float outside the integer
    // range is undefined, hence the checks before the cast.
    constexpr float kLimit = 2147483648.0f;
    if (std::isnan(value)) return 0;
    if (value >= kLimit) return std::numeric_limits<int>::max();
    if (value <= -kLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int RoundHalfEven(float value) {
    return Truncate(std::nearbyint(value));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

float DampFactor(float seconds, float deltaTime) {
    // The share left over is 0.01^(deltaTime / seconds), so steps multiply and the frame rate does
    // not matter: with `seconds` at 1, a step of 0.5 covers 0.9, and two such steps leave 0.1 *
    // 0.1 = 0.01.
    return seconds <= 0 ? 1 : 1 - std::pow(0.01f, deltaTime / seconds);
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : Vec3(0);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 radians(std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y));
    // Looking straight up or down, yaw and roll turn about the same axis: call it all yaw.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};
    // -90 becomes 270, but a rounding error such as -0.0005 becomes 0.0005 instead of almost 360.
    const auto wrap = [](float degrees) { return degrees < -1e-3f ? degrees + 360 : std::abs(degrees); };
    const Vec3 degrees = glm::degrees(radians);
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `forward` runs along `up`, so another axis has to supply x. For straight up and straight
    // down alike, the sign makes x come out as +x.
    if (x == Vec3(0)) x = Normalized(glm::cross(z, std::abs(z.y) > 0.9f ? kForward : kUp)) * (z.y < 0 ? -1.0f : 1.0f);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 centre = matrix * Vec4(Centre(), 1);
    const Vec3 half = Size() * 0.5f;
    // The absolute columns add up how far the half-size can reach along each axis, which saves
    // transforming eight corners: a half-size of 1 turned 45 degrees about y reaches about 1.41 in
    // x and z.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {centre - reach, centre + reach};
}

}  // namespace Velmora::Engine
