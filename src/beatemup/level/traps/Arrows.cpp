/*
 * Launches arrows and settles what happens when one touches something. A launcher waits, then
 * sends an arrow along the x axis toward its target's side. On contact the arrow hurts the player
 * or fires a collect trigger, and if it is set to stop, it sticks in what it hit and is destroyed
 * after a delay.
 */
#include "beatemup/level/traps/Arrows.h"

#include "beatemup/level/player/TriggerActions.h"
#include "engine/core/Lists.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/scene/Template.h"
#include "foundation/base/AnimationNames.h"
#include "foundation/base/Layers.h"
#include "foundation/sound/AudioManager.h"

namespace Velmora {

void TrapProjectile::OnTriggerEnter(Collider& other) {
    Object& struck = other.Owner();
    if (Contains(std::array{Layers::Pickups.Id(), Layers::HeadTrack.Id(), Layers::IgnorePlayer.Id()}, struck.Layer()))
        return;

    const bool isPlayer = struck.Layer() == Layers::Player.Id();
    if (isPlayer) StrikePlayer(other);
    // For the player this is true even when the arrow is already spent, and StrikeObject is not
    // called.
    const bool hitSomething = isPlayer || StrikeObject(other);
    // She is inside the trap too while she rides a platform that belongs to it.
    if (!_destroyOnCollision || !hitSomething || (!isPlayer && bornParent && struck.IsInside(*bornParent))) return;
    StickIn(struck);
    if (!isPlayer) AudioManager::Instance().PlaySound(SFXSounds::Arrow_Hit_Wood);
}

void TrapProjectile::StrikePlayer(const Collider& player) {
    // Reads the flag and sets it in one step. The arrow is spent even if CheckCollider then does
    // no harm, as during a knockback.
    if (std::exchange(_inactive, true)) return;
    CheckCollider(player);
    AudioManager::Instance().PlaySound(SFXSounds::Arrow_Hit_Body);
    if (!damageEffect) return;
    // Detached first, so the effect no longer hangs on an arrow that may soon be destroyed.
    damageEffect->Owner().SetParent(nullptr);
    damageEffect->Play();
}

bool TrapProjectile::StrikeObject(const Collider& other) const {
    const Object& struck = other.Owner();
    const bool mayBeTarget = struck.Layer() == Layers::Triggers.Id() || struck.Layer() == Layers::Interactable.Id();
    auto* const target = mayBeTarget ? struck.Get<vItemCollection_Velmora>() : nullptr;
    // The unseen volumes of hints and cameras do not stop it in mid-air.
    if (!target || target->_playAnimation == PlayAnimations::Chest_Open) return !other.isTrigger;
    // A trigger that has already fired lets the arrow fly on.
    if (target->Activated) return false;
    target->StartActionInstant(&Owner());
    return true;
}

void TrapProjectile::StickIn(Object& struck) {
    // Collider and body go off before the arrow is attached, so it makes no further contacts and
    // physics no longer moves it against its new parent.
    Ref(Owner().Get<Collider>())->SetEnabled(false);
    Ref(Owner().Get<Body>())->SetEnabled(false);
    Owner().SetParent(&struck);
    After(kArrowDestroyDelay, [this] { Owner().Destroy(); });
}

void TrapFiring::FireProjectile(Ref<Object> player, float projectileSpeed) {
    _globalSpeed = projectileSpeed;
    Start(Fire(std::move(player)));
}

Routine TrapFiring::Fire(Ref<Object> target) {
    co_await Seconds(_delayTime);
    // The target may have gone during the delay. Its position is read only now, so the arrow goes
    // to the side where it stands at launch.
    if (!target) co_return;
    Object& projectile = Instantiate(_projectileTemplate, &Owner());
    if (auto* arrow = projectile.Get<TrapProjectile>()) arrow->bornParent = Owner().Parent();

    // A launcher at x 5 and a target at 2 give -1, so the arrow starts one step to the left and
    // flies left. At equal x the side is 0: no direction to turn to, and no force.
    const float side = glm::sign(target->Position().x - Owner().Position().x);
    projectile.SetPosition(projectile.Position() + kRight * side);
    if (side != 0) projectile.SetRotation(LookRotation(kRight * side));
    Ref(projectile.Get<Body>())->AddForce(kRight * side * (_overrideSpeed != 0 ? _overrideSpeed : _globalSpeed));
    AudioManager::Instance().PlaySound(SFXSounds::Arrow_Fly);
}

}  // namespace Velmora
