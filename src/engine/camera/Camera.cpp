/*
 * Turns a camera's lens and its owner's place into matrices, and converts between world and screen
 * points. HalfExtent is the shared base: projection and both conversions use it, so they agree for
 * either kind of lens. Cameras are in the live set while enabled, and Main picks the one with the
 * highest priority.
 */
#include "engine/camera/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Screen.h"
#include "engine/scene/LiveSet.h"

namespace Velmora::Engine {
namespace {

float Aspect() {
    return Screen::Size().x / Screen::Size().y;
}

}  // namespace

Camera* Camera::Main() {
    return LiveSet<Camera>::Highest(&Camera::priority);
}

void Camera::OnEnable() {
    LiveSet<Camera>::Join(this);
}

void Camera::OnDisable() {
    LiveSet<Camera>::Leave(this);
}

float Camera::ShownFieldOfView() const {
    // On screens narrower than 16:9 the vertical angle grows to keep the width in view. At 4:3 the
    // widening is 1.33, so 60 degrees become about 75. Wider screens keep the lens's own angle.
    const float widening = std::max(1.0f, 16.0f / 9 / Aspect());
    return glm::degrees(2 * std::atan(std::tan(glm::radians(lens.fieldOfView) / 2) * widening));
}

Vec2 Camera::HalfExtent(float distance) const {
    // Half the height seen at that distance. An orthographic view has the same size at any
    // distance and is not widened.
    const float height =
        orthographic ? lens.orthographicSize : std::tan(glm::radians(ShownFieldOfView()) / 2) * distance;
    return {height * Aspect(), height};
}

Mat4 Camera::ViewMatrix() const {
    // The inverse of the owner's placement: move back first, then turn back. The conjugate is the
    // inverse only for a unit quaternion. Scale is left out.
    return glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfExtent(lens.near);
    // Left-handed, with depth from -1 to 1 as OpenGL expects by default.
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, lens.near, lens.far)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, lens.near, lens.far);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = ViewMatrix() * Vec4(point, 1);
    const Vec2 half = HalfExtent(seen.z == 0 ? 1e-6f : seen.z);
    return {(Vec2(seen) / half + 1.0f) * 0.5f * Screen::Size(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    // Undoes WorldToScreen: z is the depth along the view direction, not the straight distance to
    // the point.
    const Vec2 across = (ScreenToViewport(point) * 2.0f - 1.0f) * HalfExtent(point.z);
    return Owner().Position() + Owner().Rotation() * Vec3(across, point.z);
}

Ray Camera::ScreenToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorld({point, lens.near});
    // Two depths under the same pixel give the direction, which suits both lenses: perspective
    // rays spread out, orthographic ones stay parallel.
    return {origin, Normalized(ScreenToWorld({point, lens.near + 100}) - origin)};
}

Vec2 Camera::ScreenToViewport(Vec2 point) {
    return point / Screen::Size();
}

}  // namespace Velmora::Engine
