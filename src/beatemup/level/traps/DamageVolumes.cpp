#include "beatemup/level/traps/DamageVolumes.h"

#include "beatemup/level/player/PlayerCollider.h"
#include "beatemup/level/player/v2_5DController_Velmora.h"
#include "beatemup/level/player/v2_5DInput_Velmora.h"
#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/platform/Time.h"
#include "foundation/base/AnimationNames.h"
#include "foundation/sound/AudioManager.h"

namespace Velmora {
namespace {

v2_5DController_Velmora* LivingPlayer(const Collider& collider) {
    auto* const player = IsPlayer(collider) ? collider.Owner().Get<v2_5DController_Velmora>() : nullptr;
    return player && !player->IsDead() ? player : nullptr;
}

/// A long trap is shown striking where she is, not at its own middle.
void PlayAt(ParticleSystem* effect, const Object& player) {
    if (!effect) return;
    const Vec3 place = effect->Owner().Position();
    effect->Owner().SetPosition({player.Position().x, place.y, place.z});
    effect->Play();
}

}  // namespace

void DamagingCollider::CheckCollider(const Collider& target) const {
    v2_5DController_Velmora* const player = LivingPlayer(target);
    if (!player || player->IsKnockedDown() || player->IsInCombat) return;

    player->_platformingInput->ActivateAllControls(false);
    player->_animator->Play(std::string(PlayAnimations::TakeDamage));
    // The timer is hers, because an arrow may be gone before it runs out.
    player->After(playerFreezeSeconds, [player] {
        if (!player->IsKnockedDown() && !player->IsInCombat) player->_platformingInput->ActivateAllControls(true);
    });
    player->TakeDamage(_damage);
    PlayAt(playerDamageEffect, player->Owner());
}

void TrapStationary::OnTriggerStay(Collider& other) {
    if (!_continuousDamage) return;
    _timer -= Time::kStep;
    if (_timer >= 0) return;
    CheckCollider(other);
    _timer = _repeatingDamageRate;
}

void LethalCollider::OnTriggerEnter(Collider& other) {
    const v2_5DController_Velmora* const player = LivingPlayer(other);
    if (!player) return;
    PlayAt(playerDamageEffect, player->Owner());
    // Past the motor, which ignores damage during a knockback: thrown into a pit, she would fall for ever.
    player->_health->TakeDamage({.damageValue = player->_health->_maxHealth});
}

void SpikesLethalSound::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) AudioManager::Instance().PlaySound(SFXSounds::TrapCollision_SpikesLethal);
}

}  // namespace Velmora
