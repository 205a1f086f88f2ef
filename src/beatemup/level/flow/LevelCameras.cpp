#include "beatemup/level/flow/LevelCameras.h"

#include "beatemup/combat/fighter/PlayerCombatController.h"
#include "beatemup/combat/rules/BattleModule.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Body.h"
#include "engine/platform/Time.h"
#include "engine/scene/Stage.h"
#include "foundation/base/Tags.h"

namespace Velmora {
namespace {

constexpr int kStandbyPriority = 1;
constexpr int kLivePriority = 2;

}  // namespace

float CombatLookAtPoint::GetCameraZoom() const {
    const float gap = _battleModule->_enemyPosition.x - _battleModule->_playerPosition.x;
    return std::min(std::max(_minDistance + gap * _distanceRatio, _minDistance), _maxDistance);
}

void CombatLookAtPoint::OnLateUpdate() {
    // A screen narrower than 16:9 shows more above and below the fighters. All of it goes below them, so that they
    // stand clear of the thumbs' controls in the bottom corners and the top of the view is that of a wide screen.
    float lift = 0;
    if (const Camera* camera = Camera::Main(); camera && !camera->orthographic) {
        const auto halfHeight = [](float degrees) { return std::tan(glm::radians(degrees) / 2); };
        lift = GetCameraZoom() * (halfHeight(camera->ShownFieldOfView()) - halfHeight(camera->lens.fieldOfView));
    }
    Owner().SetPosition((_battleModule->_playerPosition + _battleModule->_enemyPosition) / 2.0f + _offset -
                        Vec3(0, lift, 0));
}

void CameraManager::OnCreate() {
    _combatLookAtPoint = Owner().SceneRoot().GetInChildren<CombatLookAtPoint>();
    _currentCamera = _normalCamera;
}

void CameraManager::OnUpdate() {
    if (_currentCamera == _combatCamera && _combatLookAtPoint)
        _combatCamera->distance = _combatLookAtPoint->GetCameraZoom();
}

void CameraManager::SwapToCamera(const Ref<VirtualCamera>& target) {
    // The combat camera is still at the last fight, and the blend would swing out toward it.
    if (target != _currentCamera) target->Snap();
    _currentCamera->priority = kStandbyPriority;
    _currentCamera = target;
    _currentCamera->priority = kLivePriority;
}

void CameraStateChange::OnStart() {
    if (!_cameraManager) _cameraManager = FindComponent<CameraManager>();
}

void CameraStateChange::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag(Tags::Player)) return;
    switch (_cameraPeek) {
        case CameraPeekType::Custom: return _cameraManager->SwapToCamera(_customCamera);
        case CameraPeekType::PeekHoleLeft: return _cameraManager->SwapToCamera(_cameraManager->_peekLeftCamera);
        case CameraPeekType::PeekHoleRight: return _cameraManager->SwapToCamera(_cameraManager->_peekRightCamera);
    }
}

void CameraStateChange::OnTriggerExit(Collider& other) {
    if (other.Owner().HasTag(Tags::Player)) _cameraManager->SwapToCamera(_cameraManager->_normalCamera);
}

void LookAhead::OnStart() {
    if (!_rb) _rb = Ref(FindComponent<PlayerCombatController>())->Owner().Get<Body>();
    Owner().SetPosition(Target());
}

void LookAhead::OnLateUpdate() {
    Owner().SetPosition(Lerp(Owner().Position(), Target(), _smoothingValue * Time::Delta()));
}

Vec3 LookAhead::Target() const {
    const Vec3 followed = _rb->Owner().Position();
    return {followed.x + _rb->velocity.x * _lookAheadValue, followed.y + _verticalOffset, Owner().Position().z};
}

}  // namespace Velmora
