/*
 * Runs two traps whose child colliders are enabled only while the trap is moving. At start both
 * keep the volumes of their own damage kind and look for a TrapTrigger among their children, whose
 * event switches them on. From then on a timer counted in fixed steps drives them, and its end
 * switches them off or, for the log, begins the next swing. Without a plate the spikes stay down,
 * while the log swings at once.
 */
#include "beatemup/level/traps/MovingTraps.h"

#include "beatemup/level/traps/DamageVolumes.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/platform/Time.h"
#include "foundation/base/AnimationNames.h"
#include "foundation/sound/AudioManager.h"

namespace Velmora {
namespace {

/// A trap's template has volumes of both kinds. This hides those of the other kind, and gives the rest.
std::vector<Ref<Collider>> KeepVolumes(const Object& trap, TrapDamagingType kind) {
    std::vector<Ref<Collider>> kept;
    for (Collider* collider : trap.GetAllInChildren<Collider>()) {
        Object& volume = collider->Owner();
        // A volume that carries both components counts as lethal. One with neither is skipped, so
        // ordinary solid colliders stay as they are.
        const bool isLethal = volume.Get<LethalCollider>();
        if (!isLethal && !volume.Get<DamagingCollider>()) continue;
        if (isLethal == (kind == TrapDamagingType::Lethal))
            kept.emplace_back(collider);
        else
            volume.SetActive(false);
    }
    return kept;
}

void SetAllEnabled(const std::vector<Ref<Collider>>& colliders, bool isEnabled) {
    for (const Ref<Collider>& collider : colliders) collider->SetEnabled(isEnabled);
}

}  // namespace

void TrapSpringingSpikes::OnStart() {
    damagingColliders = KeepVolumes(Owner(), _damagingType);
    SetSpringAndCollidersOn(false);
    auto* const plate = Owner().GetInChildren<TrapTrigger>();
    if (!plate) return;
    _clipLength = _animation->LengthOf(PlayAnimations::SpringTrapUpAndGoDown);
    plate->_type = _triggerType;
    // The plate then stays down for as long as the spikes are up. A clip length of 0 leaves the
    // plate's own cooldown in place.
    if (_clipLength > 0) plate->_resetCooldown = _clipLength;
    plate->OnTrigger.Add(this, [this] { SetSpringAndCollidersOn(true); });
}

void TrapSpringingSpikes::SetSpringAndCollidersOn(bool isOn) {
    _activated = isOn;
    _timer = 0;
    SetAllEnabled(damagingColliders, isOn);
    if (!isOn) return;
    _animation->Play();
    AudioManager::Instance().PlaySound(SFXSounds::SpikeWall_Activate);
}

void TrapSpringingSpikes::OnStep() {
    if (!_activated) return;
    _timer += Time::kStep;
    if (_timer >= _clipLength) SetSpringAndCollidersOn(false);
}

void TrapSwingingLog::OnStart() {
    _damagingColliders = KeepVolumes(Owner(), _damagingType);
    // Brings both angles into -180 to 180, so that the lerp passes through 0, the lowest point:
    // 270 to 90 becomes -90 to 90.
    _startAngle = std::remainder(_startAngle, 360.0f);
    _endAngle = std::remainder(_endAngle, 360.0f);
    ShowAngle(_startAngle);

    auto* const plate = Owner().GetInChildren<TrapTrigger>();
    SetSwinging(plate == nullptr);
    if (plate) plate->OnTrigger.Add(this, [this] { SetSwinging(true); });
}

void TrapSwingingLog::SetSwinging(bool isOn) {
    _activated = isOn;
    _startTime = 0;
    SetAllEnabled(_damagingColliders, isOn);
    // Must follow the call above, which enables both sides. From -90 to 90 the angle rises, so
    // only the right one stays on.
    Ref(_left_Damaging->Owner().Get<Collider>())->SetEnabled(isOn && _endAngle < _startAngle);
    Ref(_right_Damaging->Owner().Get<Collider>())->SetEnabled(isOn && _endAngle > _startAngle);
}

void TrapSwingingLog::OnStep() {
    if (!_activated) return;
    _startTime += Time::kStep;
    ShowAngle(Lerp(_startAngle, _endAngle, _startTime * _speed));
    if (_startTime * _speed >= 1) FinishSwing();
}

void TrapSwingingLog::FinishSwing() {
    // Repeat swaps the angles and so swings back and forth without end. SingleTime goes on from
    // where it stopped to 0: -90 to 90, then 90 to 0, then 0 to 0, which are equal and end it.
    _startAngle = std::exchange(_endAngle, _triggerType == TrapTriggerType::Repeat ? _startAngle : 0);
    SetSwinging(_startAngle != _endAngle);
}

void TrapSwingingLog::ShowAngle(float degrees) const {
    _swingingLog->SetLocalRotation(FromEuler({0, 0, degrees}));
}

}  // namespace Velmora
