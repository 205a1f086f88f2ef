/*
 * Listens for status effects on the fighter's blackboard and applies them to its flags, speed and
 * animation. Cripple and bleed share one animator value, so only one of their stances shows at a
 * time: the latest to start, or the one that remains when the other ends. Stun has its own
 * animator flag and also occupies the fighter's current action.
 */
#include "beatemup/combat/fighter/ActiveEffects.h"

#include "beatemup/combat/fighter/CombatController.h"

namespace Velmora {

void ActiveEffects::OnCreate() {
    _animator = Owner().GetInChildren<Animator>();
}

void ActiveEffects::OnEnable() {
    // Paired with the removals in OnDisable, so that switching the component off and on does not
    // subscribe it twice.
    _self->_onBleedActivate.Add(this, &ActiveEffects::BleedActivate);
    _self->_onBleedDamage.Add(this, &ActiveEffects::BleedTakeDamage);
    _self->_onBleedFinished.Add(this, &ActiveEffects::BleedFinished);
    _self->_onCrippleActivate.Add(this, &ActiveEffects::CrippleActivate);
    _self->_onCrippleFinished.Add(this, &ActiveEffects::CrippleFinished);
    _self->_onStunActivate.Add(this, &ActiveEffects::StunActivate);
    _self->_onStunFinished.Add(this, &ActiveEffects::StunFinished);
}

void ActiveEffects::OnDisable() {
    for (auto* event : {&_self->_onBleedActivate, &_self->_onBleedDamage, &_self->_onBleedFinished})
        event->Remove(this);
    for (auto* event : {&_self->_onCrippleActivate, &_self->_onCrippleFinished}) event->Remove(this);
    for (auto* event : {&_self->_onStunActivate, &_self->_onStunFinished}) event->Remove(this);
}

void ActiveEffects::CrippleActivate() {
    _self->_isCrippled = true;
    // Derived from the untouched base speed, so a second cripple does not slow her further: 3 with
    // a slowdown of 2 gives 1.5 each time. The slowdown must not be 0.
    _self->_movementSpeed_inGame = _self->_movementSpeed / static_cast<float>(_self->_crippleSlowdown);
    ShowStance(Stance::Crippled);
}

void ActiveEffects::CrippleFinished() {
    _self->_isCrippled = false;
    _self->_movementSpeed_inGame = _self->_movementSpeed;
    // A bleed that outlasts the cripple gets its stance back.
    ShowStance(_self->_isBleeding ? Stance::Bleeding : Stance::Normal);
}

void ActiveEffects::BleedActivate() {
    _self->_isBleeding = true;
    ShowStance(Stance::Bleeding);
}

void ActiveEffects::BleedTakeDamage(const BleedData& bleed) {
    _self->TakeDamage(Truncate(bleed._damagePerTick));
}

void ActiveEffects::BleedFinished() {
    ShowStance(_self->_isCrippled ? Stance::Crippled : Stance::Normal);
}

void ActiveEffects::StunActivate() {
    // The dead are left alone, so that a late stun does not replace their current action.
    if (_self->IsDead()) return;
    _self->_isStunned = true;
    _self->_combatAction = CombatActions::Stun;
    _animator->SetBool(FighterParameters::IsStunned, true);
}

void ActiveEffects::StunFinished() {
    _self->_isStunned = false;
    _animator->SetBool(FighterParameters::IsStunned, false);
    _self->Finish(CombatActions::Stun);
}

void ActiveEffects::ShowStance(Stance stance) const {
    _animator->SetFloat(FighterParameters::State, static_cast<float>(stance));
}

}  // namespace Velmora
