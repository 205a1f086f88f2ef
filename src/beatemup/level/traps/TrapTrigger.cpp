/*
 * Trips pressure plates and plays a warning sound near them. Contact with an activator fires the
 * plate's launchers, then TripLever lowers the lever, changes the layer and raises OnTrigger for
 * whoever subscribed. A Repeat plate counts its cooldown down in OnUpdate and comes up again,
 * while a SingleTime plate stays down.
 */
#include "beatemup/level/traps/TrapTrigger.h"

#include "beatemup/level/player/PlayerCollider.h"
#include "beatemup/level/traps/Arrows.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/platform/Time.h"
#include "foundation/sound/AudioManager.h"

namespace Velmora {
namespace {

bool IsTrapActivator(const Collider& collider) {
    const Object& object = collider.Owner();
    const bool isUsable = object.HasTag(Tags::InteractableClose) || object.HasTag(Tags::InteractableRange);
    return IsPlayer(collider) || object.Layer() == Layers::Crate.Id() ||
           (object.Layer() == Layers::Interactable.Id() && isUsable);
}

}  // namespace

void TrapTrigger::OnStart() {
    constexpr float kSinkShare = 0.95f;
    _leverOriginalY = _leverObject->Position().y;
    // A lever with a y scale of 0.2 sinks by 0.19, so a sliver still shows.
    _leverActivatedY = _leverOriginalY - kSinkShare * _leverObject->LocalScale().y;
}

// Handles staying, not entering, so something still resting on a Repeat plate can trip it again
// after the reset.
void TrapTrigger::OnTriggerStay(Collider& other) {
    if (_wasTriggered || !IsTrapActivator(other)) return;
    if (_particleSystem) _particleSystem->Play();
    for (const Ref<TrapFiring>& launcher : _traps) launcher->FireProjectile(&other.Owner(), _projectileSpeed);
    TripLever(true);
}

void TrapTrigger::OnUpdate() {
    if (_type != TrapTriggerType::Repeat || !_wasTriggered) return;
    _resetTimer -= Time::Delta();
    if (_resetTimer <= 0) TripLever(false);
}

void TrapTrigger::TripLever(bool isTripped) {
    // Set before the event is raised, so a listener that asks WasTriggered gets true.
    _wasTriggered = isTripped;
    _resetTimer = isTripped ? _resetCooldown : 0;
    const Vec3 lever = _leverObject->Position();
    _leverObject->SetPosition({lever.x, isTripped ? _leverActivatedY : _leverOriginalY, lever.z});
    Owner().SetLayer((isTripped ? Layers::IgnorePlayer : Layers::Default).Id());
    // Coming back up is silent and raises nothing.
    if (!isTripped) return;
    OnTrigger.Raise();
    AudioManager::Instance().PlaySound(SFXSounds::SpikeWall_Activate);
}

void TrapTriggerSound::OnTriggerEnter(Collider& other) {
    if (!IsTrapActivator(other) || (_trapTrigger && _trapTrigger->WasTriggered())) return;
    AudioManager& audio = AudioManager::Instance();
    // Gives way to an effect that is already playing, so the warning never cuts in on it.
    if (!audio.IsAudioSourcePlaying(AudioManager::AudioSourceType::SFX))
        audio.PlaySound(SFXSounds::TrapTrigger_GettingNearTrap);
}

}  // namespace Velmora
