/*
 * Lets the player orbit and zoom around the ship by hand. While the view is open the camera hangs
 * under a pivot: turning the pivot orbits the ship, and the camera's local depth is the zoom.
 * Input only changes the wanted angles and distance, and OnLateUpdate eases pivot and camera
 * towards them. OnEnable borrows the camera from its parent, and BackButtonAction must hand it
 * back.
 */
#include "ship/menu/FreelookView.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraDriver.h"
#include "engine/platform/Input.h"
#include "engine/platform/Time.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "town/hub/CameraControllerElements.h"

namespace Velmora {
namespace {

// A smaller change in finger distance between two frames counts as a trembling hand, not a pinch.
constexpr float kPinchThreshold = 0.1f;
constexpr float kWheelFactor = 4;
constexpr float kResetDistance = 20;

}  // namespace

Object& FreelookView::Camera() const {
    return _cameraControllerElements->_mainCamera->Owner();
}

Object& FreelookView::Pivot() const {
    return *_cameraControllerElements->_shipPathData._freeCamPivot;
}

void FreelookView::OnEnable() {
    if (!_cameraControllerElements) _cameraControllerElements = FindComponent<CameraControllerElements>();
    Object& camera = Camera();
    // The starting view is recorded once, before the camera moves under the pivot, so later
    // openings still reset to the first view.
    if (!_hasInitialView) {
        _initalPositionCopy = camera.Position();
        _initalRotationCopy = camera.Rotation();
        _hasInitialView = true;
    }
    // Read before SetParent replaces it, because the back button needs it to return the camera.
    _cameraHome = camera.Parent();
    camera.SetParent(&Pivot(), true);
    camera.LookAt(Pivot().Position());
    // -1 means that no finger is dragging.
    _dragFinger = -1;
}

void FreelookView::OnStart() {
    _back->onClick.Add(this, &FreelookView::BackButtonAction);
}

void FreelookView::OnLateUpdate() {
    Object& camera = Camera();
    Object& pivot = Pivot();
    camera.LookAt(pivot.Position());
    HandleTouchControl();
    DoubleTapReset();
    Zoom(Input::Axis("Mouse ScrollWheel") * kWheelFactor);
    // _localRotation.x is the turn around the upright axis and y the tilt, so they swap places in
    // the Euler angles.
    const Quat wanted = FromEuler({_localRotation.y, _localRotation.x, 0});
    // The fraction is capped at 1 so that a slow frame cannot overshoot. With a dampening of 10, a
    // 0.05 s frame covers half the gap, and a 0.2 s frame would give 2 but lands on the target.
    pivot.SetLocalRotation(Slerp(pivot.LocalRotation(), wanted, std::min(Time::Delta() * _orbitDampening, 1.0f)));
    SlideToDistance(std::min(Time::Delta() * _scrollDampening, 1.0f));
}

void FreelookView::SlideToDistance(float fraction) {
    Object& camera = Camera();
    const float depth = camera.LocalPosition().z;
    // The camera sits behind the pivot on its z axis, hence the minus. Writing x and y as 0 also
    // pulls it back onto that axis.
    if (depth != -_cameraDistance) camera.SetLocalPosition({0, 0, Lerp(depth, -_cameraDistance, fraction)});
}

void FreelookView::HandleTouchControl() {
    std::vector<Touch> touches;
    // A finger that came down on the back button is the button's.
    for (const Touch& touch : Input::Touches())
        if (!touch.beganOnInterface && !touch.cancelled) touches.push_back(touch);
    if (touches.size() == 2) {
        // Taking each finger's delta from its position gives the distance one frame ago. From 200
        // to 230 the fingers have spread by 30, which zooms in.
        const float before =
            glm::distance(touches[0].position - touches[0].delta, touches[1].position - touches[1].delta);
        const float now = glm::distance(touches[0].position, touches[1].position);
        if (std::abs(now - before) > kPinchThreshold) Zoom(now - before);
        // Ends the drag, so a finger left over after a pinch starts from where it is now and the
        // ship does not jump.
        _dragFinger = -1;
        return;
    }
    if (touches.size() != 1 || touches[0].phase == TouchPhase::Ended) {
        _dragFinger = -1;
        return;
    }
    // Viewport coordinates make a drag count as a share of the screen, whatever its resolution.
    const Vec2 point = Engine::Camera::ScreenToViewport(touches[0].position);
    if (touches[0].phase == TouchPhase::Began || _dragFinger != touches[0].id) {
        _touchStartPosition = point;
        _dragFinger = touches[0].id;
    }
    // Like a joystick: the farther the finger is from where it came down, the faster the ship turns.
    const Vec2 offset = _touchStartPosition - point;
    _localRotation.x -= offset.x * _mouseSensitivity;
    // The tilt stays between level with the pivot and straight above it, so the camera cannot go
    // below or over the top.
    _localRotation.y = std::clamp(_localRotation.y + offset.y * _mouseSensitivity, 0.0f, 90.0f);
}

void FreelookView::Zoom(float ammount) {
    // The step grows with the distance, so zooming feels alike near and far. At distance 20,
    // sensitivity 1 and an amount of 0.4, the change is 0.4 * 20 * -0.3 = -2.4, giving 17.6. A
    // positive amount moves closer.
    _cameraDistance += _scrollSensitvity * ammount * (_cameraDistance * -0.3f);
    // _minZoom must not be greater than _maxZoom, or std::clamp is undefined.
    _cameraDistance = std::clamp(_cameraDistance, _minZoom, _maxZoom);
    SlideToDistance(std::min(Time::Delta() * _scrollDampening, 1.0f));
}

void FreelookView::DoubleTapReset() {
    const std::vector<Touch>& touches = Input::Touches();
    const double now = Time::Now();
    if (touches.size() == 1 && !touches[0].beganOnInterface) {
        if (touches[0].phase == TouchPhase::Began) ++_tapCount;
        if (_tapCount == 2 && now <= _newTime) {
            _tapCount = 0;
            ResetView();
        } else if (_tapCount == 1) {
            // Renewed on each frame the first finger is down, so the time runs from when it lifts.
            // Lifted at 10.0 with 0.3 allowed, a second tap counts until 10.3.
            _newTime = now + maxDubbleTapTime;
        }
    }
    // A tap that no second one followed in time is forgotten.
    if (now > _newTime) _tapCount = 0;
}

void FreelookView::ResetView() {
    _cameraDistance = kResetDistance;
    Pivot().SetRotation(_initalRotationCopy);
    // Without this the pivot would ease back to the angles of the last drag.
    _localRotation = Vec3(0);
    Camera().SetPosition(_initalPositionCopy);
}

void FreelookView::BackButtonAction() {
    Object& camera = Camera();
    if (CameraDriver* driver = camera.Get<CameraDriver>()) driver->SetEnabled(true);
    Owner().SetActive(false);
    _mainShipMenu->SetActive(true);
    _cameraControllerElements->Ride(_cameraControllerElements->_dollyPathData._shipBasePath,
                                    CameraControllerElements::kCloseUp);
    // The camera leaves the pivot before ResetView turns it, so that turn no longer carries the
    // camera along.
    camera.SetParent(_cameraHome, true);
    ResetView();
}

}  // namespace Velmora
