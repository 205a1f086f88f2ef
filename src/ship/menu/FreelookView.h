#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Button;
}  // namespace Velmora::Engine

namespace Velmora {

class CameraControllerElements;

/// Orbits the town's camera around the docked ship: a drag turns it, a pinch or the wheel brings it closer, and a
/// double tap puts it back where it started.
class FreelookView final : public Component {
public:
    void BackButtonAction();
    void Zoom(float ammount);
    void ResetView();

    VELMORA_FIELDS(_back, _mainShipMenu, _cameraControllerElements, maxDubbleTapTime, _minZoom, _maxZoom,
                   _mouseSensitivity, _scrollSensitvity, _orbitDampening, _scrollDampening)
    VELMORA_HANDLERS(BackButtonAction)

    /// x is the yaw, y the pitch, both in degrees.
    Vec3 _localRotation{0};
    float _cameraDistance = 20;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;

    void HandleTouchControl();
    void DoubleTapReset();
    Object& Camera() const;
    Object& Pivot() const;
    void SlideToDistance(float fraction);

    Ref<Button> _back;
    Ref<Object> _mainShipMenu;
    Ref<CameraControllerElements> _cameraControllerElements;
    float maxDubbleTapTime = 0.5f;
    float _minZoom = 1.5f, _maxZoom = 10;
    float _mouseSensitivity = 4;
    float _scrollSensitvity = 2;
    float _orbitDampening = 10;
    float _scrollDampening = 6;

    Vec3 _initalPositionCopy{0};
    Quat _initalRotationCopy = kNoRotation;
    bool _hasInitialView = false;
    /// Where the camera hung before it was given to the pivot.
    Object* _cameraHome = nullptr;
    Vec2 _touchStartPosition{0};
    int _dragFinger = -1;
    int _tapCount = 0;
    double _newTime = 0;
};

}  // namespace Velmora
