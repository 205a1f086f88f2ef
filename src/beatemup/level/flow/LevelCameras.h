#pragma once

#include "engine/physics/Collider.h"

namespace Velmora::Engine {
class VirtualCamera;
}

namespace Velmora {

class BattleModule;

/// The point that the combat camera frames, midway between the fighters.
class CombatLookAtPoint final : public Component {
public:
    float GetCameraZoom() const;

    VELMORA_FIELDS(_offset, _battleModule, _minDistance, _maxDistance, _distanceRatio)

private:
    void OnLateUpdate() override;

    Vec3 _offset{0};
    BattleModule* _battleModule = nullptr;
    float _minDistance = 7;
    float _maxDistance = 9;
    /// How far the camera draws back for each metre between the fighters.
    float _distanceRatio = 0.01f;
};

/// Keeps one of a level's virtual cameras in the lead.
class CameraManager final : public Component {
public:
    void SwapToCamera(const Ref<VirtualCamera>& target);

    VELMORA_FIELDS(_peekRightCamera, _peekLeftCamera, _normalCamera, _combatCamera)

    Ref<VirtualCamera> _peekRightCamera, _peekLeftCamera, _normalCamera, _combatCamera;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<VirtualCamera> _currentCamera;
    Ref<CombatLookAtPoint> _combatLookAtPoint;
};

/// A volume in which the player is seen through another camera.
class CameraStateChange final : public Component, public ContactListener {
public:
    enum class CameraPeekType { Custom, PeekHoleLeft, PeekHoleRight };

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    VELMORA_FIELDS(_cameraPeek, _customCamera, _cameraManager)

private:
    void OnStart() override;

    CameraPeekType _cameraPeek = CameraPeekType::Custom;
    Ref<VirtualCamera> _customCamera;
    /// If it is not set, the scene's.
    Ref<CameraManager> _cameraManager;
};

/// Glides to where the player is about to be, for a camera to follow.
class LookAhead final : public Component {
public:
    VELMORA_FIELDS(_rb, _verticalOffset, _lookAheadValue, _smoothingValue)

private:
    void OnStart() override;
    /// She moves every frame, and a follower that moved only in physics steps would judder against her.
    void OnLateUpdate() override;
    Vec3 Target() const;

    /// If it is not set, the player's.
    Ref<Body> _rb;
    float _verticalOffset = 0;
    float _lookAheadValue = 0;  // seconds
    float _smoothingValue = 1;  // per second
};

}  // namespace Velmora
