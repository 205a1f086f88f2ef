/*
 * Moves and zooms the map camera, which either sticks to the sailing ship or obeys the fingers and
 * the wheel. The path events of the NavMeshManager switch between the two through SetFollowing.
 * OnLateUpdate follows or handles input first and checks the bounds last, so a move that went too
 * far is brought back in the same pass. The camera's height is left alone: zooming changes the
 * orthographic size.
 */
#include "worldmap/camera/CameraFollowWorldMap.h"

#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "worldmap/sailing/NavMeshManager.h"

namespace Velmora {
namespace {

float AspectRatio() {
    return Screen::Size().x / Screen::Size().y;
}

}  // namespace

void CameraFollowWorldMap::OnCreate() {
    _cam = Owner().Get<Camera>();
}

void CameraFollowWorldMap::OnStart() {
    constexpr float kBerthingSeconds = 0.05f;
    _navManager->onNewDestinationSet.Add(this, [this] { SetFollowing(true); });
    _navManager->onPathCompleted.Add(this, [this] { SetFollowing(false); });
    MoveOverShip();
    // The docked port's marker may not have put the ship at its berth yet.
    After(kBerthingSeconds, [this] { MoveOverShip(); });
}

void CameraFollowWorldMap::OnLateUpdate() {
    if (_followShip) MoveOverShip();
    // SetCanPan can allow panning from outside, so the ship's readiness is tested as well.
    if (_canPan && _navManager->_readyForNewTravel) HandleTouch();
    CameraSettedInBounds();
}

// Following and panning exclude each other here; with both on, MoveOverShip would undo each pan on
// the next frame.
void CameraFollowWorldMap::SetFollowing(bool isFollowing) {
    _followShip = isFollowing;
    _canPan = !isFollowing;
}

void CameraFollowWorldMap::MoveOverShip() {
    const Vec3 ship = _navManager->GetCurrentPortPosition();
    Owner().SetPosition({ship.x, Owner().Position().y, ship.z});
}

void CameraFollowWorldMap::CheckDoubleClick() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.empty() || touches.front().phase != TouchPhase::Began) return;
    // Only the first tap starts the routine. The second merely raises the counter, which the
    // waiting routine then sees.
    if (++_clickCounter == 1) Start(DoubleClickDetection());
}

Routine CameraFollowWorldMap::DoubleClickDetection() {
    const double lastChance = Time::Now() + _timeBetweenClicks;
    while (_clickCounter < 2 && Time::Now() < lastChance) co_await EndOfFrame();
    // A lone tap lets the 0.2 seconds run out and moves nothing. The counter goes back to 0 either
    // way, so that the next tap can start a new wait.
    if (_clickCounter == 2) MoveOverShip();
    _clickCounter = 0;
}

void CameraFollowWorldMap::HandleTouch() {
    const std::vector<Touch>& touches = Input::Touches();
    // Comes before the touch test because the wheel turns with no finger down.
    if (Input::Wheel() != 0) FollowWheel();
    // Only where the first finger came down counts, so that a drag does not catch on the markers it crosses.
    if (touches.empty() || touches.front().beganOnInterface) return;
    if (touches.size() == 1) FollowFinger(touches[0]);
    if (touches.size() == 2) FollowPinch(touches[0], touches[1]);
}

void CameraFollowWorldMap::FollowFinger(const Touch& touch) {
    // A different finger needs a fresh anchor, or the chart would jump by the gap between the two
    // touches.
    if (touch.phase == TouchPhase::Began || touch.id != _panFingerId) {
        _lastPanPosition = touch.position;
        _panFingerId = touch.id;
    }
    if (touch.phase == TouchPhase::Moved) PanCamera(touch.position);
}

void CameraFollowWorldMap::FollowPinch(const Touch& first, const Touch& second) {
    // Taking off each finger's delta gives its previous position. Fingers that were 100 pixels
    // apart and are now 120 give an amount of 10, which zooms in.
    const float previous = glm::distance(first.position - first.delta, second.position - second.delta);
    const float amount = (glm::distance(first.position, second.position) - previous) * 0.5f;
    if (std::abs(amount) > _distanceForFingers) Zoom(amount);
    // The finger that stays down pans on from wherever the pinch leaves it.
    _panFingerId = -1;
}

void CameraFollowWorldMap::FollowWheel() {
    constexpr float kFactorPerNotch = 0.9f;
    const Object* under = HitTest(Input::PointerPosition()).widget;
    // Over a canvas that is not in the world the wheel leaves the zoom alone.
    if (under && !Canvas::Outermost(*under)->inWorld) return;
    // Notches multiply, so turning back undoes a turn unless a limit cut it short. From 5, one
    // notch gives 4.5 and two give 4.05.
    SetDistance(_cameraDistance * std::pow(kFactorPerNotch, Input::Wheel()));
}

void CameraFollowWorldMap::PanCamera(Vec2 newPanPosition) {
    // Old minus new moves the camera against the finger, so that the chart goes along with it.
    const Vec2 delta = Camera::ScreenToViewport(_lastPanPosition - newPanPosition);
    // The share is 0 at _minZoom and 1 at _maxZoom: with limits of 4 and 8, a distance of 5 gives
    // 0.25. The two limits must differ, or this divides by zero.
    const float factor = _panSpeedByDistance.Evaluate((_cameraDistance - _minZoom) / (_maxZoom - _minZoom));
    // The view is wider than it is high; without the ratio the chart would slip under a finger moving sideways.
    Owner().SetPosition(Owner().Position() + Vec3(delta.x * AspectRatio(), 0, delta.y) * _panSpeed * factor);
    _lastPanPosition = newPanPosition;
}

void CameraFollowWorldMap::Zoom(float ammount) {
    constexpr float kGain = -0.3f;
    // The gain is negative, so a positive amount shrinks the view, in proportion to its present
    // size. At distance 5, an amount of 10 in a frame of 0.02 seconds takes off 0.3 and leaves
    // 4.7.
    SetDistance(_cameraDistance + Time::Delta() * ammount * (_cameraDistance * kGain));
}

void CameraFollowWorldMap::SetDistance(float distance) {
    _cameraDistance = glm::clamp(distance, _minZoom, _maxZoom);
    _cam->lens.orthographicSize = _cameraDistance;
}

void CameraFollowWorldMap::CameraSettedInBounds() {
    const Bounds bounds = _boundBox->WorldBounds();
    // Holds the edges of the view inside the box, not just its centre. At size 5 and a ratio of 2,
    // the centre stays 10 from the sides and 5 from the top and bottom. The box must be at least
    // as large as the widest view, or the lower limit would pass the upper one.
    const Vec3 halfView = Vec3(AspectRatio(), 0, 1) * _cam->lens.orthographicSize;
    const Vec3 inside = glm::clamp(Owner().Position(), bounds.min + halfView, bounds.max - halfView);
    Owner().SetPosition({inside.x, Owner().Position().y, inside.z});
}

}  // namespace Velmora
