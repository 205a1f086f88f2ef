/*
 * Drifts a cloud, fades it by age or by nearness to the edge, whichever is fainter, and reports
 * its id once outside.
 */
#include "worldmap/ambience/CloudController.h"

#include "engine/platform/Time.h"
#include "engine/render/SpriteView.h"

namespace Velmora {

void CloudController::SetSprite(const Sprite* sprite) {
    _spriteRenderer->sprite = sprite;
}

void CloudController::OnUpdate() {
    if (!_canMove) return;
    // The direction is where the wind comes from, hence the minus; a Big cloud (3) at speed 6
    // covers 2 units a second.
    Owner().SetPosition(Owner().Position() - _direction * Time::Delta() * (_speed / static_cast<float>(_size)));
    _age += Time::Delta();
    _spriteRenderer->SetAlpha(Clamp01(std::min(_age / _fadeSeconds, DistanceToLimits() / _fadeDistance)));
    CheckIfCloudReachedLimits();
}

float CloudController::DistanceToLimits() const {
    const Vec3 position = glm::abs(Owner().Position());
    return std::min(kXBound - position.x, kZBound - position.z);
}

void CloudController::CheckIfCloudReachedLimits() {
    if (DistanceToLimits() < 0) onReached.Raise(_id);
}

}  // namespace Velmora
