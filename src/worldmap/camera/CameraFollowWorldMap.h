#pragma once

#include "engine/data/Curve.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Camera;
class Collider;
struct Touch;
}  // namespace Velmora::Engine

namespace Velmora {

class NavMeshManager;

/// Looks straight down on the chart. One finger pans, two or the wheel zoom, and a double tap finds the ship.
class CameraFollowWorldMap final : public Component {
public:
    /// A positive amount, in pixels of pinch, zooms in.
    void Zoom(float ammount);
    void PanCamera(Vec2 newPanPosition);
    void HandleTouch();
    void CameraSettedInBounds();
    void CheckDoubleClick();
    void SetCanPan(bool canPan) { _canPan = canPan; }

    VELMORA_FIELDS(_canPan, _navManager, _panSpeed, _panSpeedByDistance, _distanceForFingers, _cameraDistance,
                   _boundBox, _minZoom, _maxZoom)
    VELMORA_HANDLERS_WITH(Component, SetCanPan)

    /// Cleared while the ship sails and while the log or the market is open.
    bool _canPan = true;

private:
    static constexpr float _timeBetweenClicks = 0.2f;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { CheckDoubleClick(); }
    void OnLateUpdate() override;
    Routine DoubleClickDetection();
    void SetFollowing(bool isFollowing);
    void MoveOverShip();
    void FollowFinger(const Touch& touch);
    void FollowPinch(const Touch& first, const Touch& second);
    void FollowWheel();
    void SetDistance(float distance);

    Ref<NavMeshManager> _navManager;
    float _panSpeed = 20;
    /// From the share of the way from `_minZoom` to `_maxZoom` to a factor of `_panSpeed`.
    Curve _panSpeedByDistance;
    float _distanceForFingers = 0.3f;
    /// Half the view's height, in metres.
    float _cameraDistance = 5;
    Ref<Collider> _boundBox;
    float _minZoom = 4;
    float _maxZoom = 8;

    Ref<Camera> _cam;
    bool _followShip = false;
    int _clickCounter = 0;
    Vec2 _lastPanPosition{0};
    int _panFingerId = -1;
};

}  // namespace Velmora
