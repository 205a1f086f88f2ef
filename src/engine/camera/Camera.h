#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

namespace Velmora::Engine {

/// What a view takes in.
struct Lens {
    VELMORA_FIELDS(fieldOfView, orthographicSize, near, far)

    /// From the bottom of the view to its top, in degrees, at 16:9 and wider.
    float fieldOfView = 40;
    /// Half the height of an orthographic view, in metres.
    float orthographicSize = 5;
    float near = 0.3f;
    float far = 600;
};

/// Looks along its object's forward axis. Of the live cameras, the one with the highest priority is shown; of equals,
/// the one enabled last.
class Camera final : public Component {
public:
    /// The camera that is shown, or null.
    static Camera* Main();

    Mat4 ViewMatrix() const;
    /// To OpenGL's clip space.
    Mat4 ProjectionMatrix() const;
    /// The lens's angle, widened on a screen narrower than 16:9 so that nothing is lost at the sides.
    float ShownFieldOfView() const;

    /// x and y in pixels from the bottom left; z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Ray ScreenToRay(Vec2 point) const;
    /// From pixels to fractions of the screen.
    static Vec2 ScreenToViewport(Vec2 point);

    VELMORA_FIELDS(lens, orthographic, priority, layers, background)

    Lens lens;
    bool orthographic = false;
    int priority = 0;
    LayerMask layers = kAllLayers;
    /// Shown where there is no sky.
    Color background = kBlack;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Half the view's width and height at a distance.
    Vec2 HalfExtent(float distance) const;
};

}  // namespace Velmora::Engine
