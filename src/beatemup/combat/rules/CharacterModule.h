#pragma once

#include "beatemup/combat/rules/CombatIds.h"
#include "beatemup/combat/rules/SwordEffects.h"
#include "engine/core/Math.h"

namespace Velmora {

class CharacterDataModel;

enum class CombatActions {
    Idle,
    Move,
    Stun,
    Attack,
    AttackBlocked,
    ParryHold,
    ParryAttack,
    Combo,
    TakeDamage,
    TakeDamageCombo,
    Dead,
    Taunt,
};

/// The blackboard of one side of a fight. Controls, brains, displays and arenas know a fighter only through it.
class CharacterModule : public Asset, public SwordEffectTarget {
public:
    /// Whether an attack, a guard or a combo may start.
    virtual bool CanPerformAction() const;
    bool IsTakingDamage() const;
    bool IsDead() const;

    /// Forgets the attack under way. The state, the guard and the status effects stay.
    void Reset();
    /// As at the start of a fight.
    void InitialValues();
    /// Goes back to `Idle`, unless something else has taken over from that state.
    void Finish(CombatActions action);

    /// A sword hit or a gunshot.
    void TakeDamage(int damageTaken, AttackType type, AttackPosition attackPosition);
    /// A wound that passes armour and brings no reaction.
    void TakeDamage(int damageTaken);

    VELMORA_FIELDS(_characterData, _leftBorderOffset, _rightBorderOffset, _movementSpeed, _timeToChargeThrust,
                   _crippleSlowdown)

    CharacterDataModel* _characterData = nullptr;
    /// Each is taken off its border's x to give the furthest that this fighter walks.
    float _leftBorderOffset = 0;
    float _rightBorderOffset = 0;
    float _movementSpeed = 1;
    /// Seconds that an attack button is held for a thrust.
    float _timeToChargeThrust = 0.25f;
    /// What a cripple's speed is divided by.
    int _crippleSlowdown = 4;

    CombatActions _combatAction = CombatActions::Idle;
    /// The attack being made or parried.
    AttackType _attackType = AttackType::Slash;
    AttackPosition _attackPosition = AttackPosition::Legs;
    AttackType _hitByAttackType = AttackType::Slash;
    AttackPosition _hitByAttackPosition = AttackPosition::Legs;
    bool _isAttackingNormal = false;
    bool _isAttackingCombo = false;
    /// A combo's hits are being delivered.
    bool _isInComboAttack = false;
    bool _isInParryHold = false;
    bool _wasBlocked = false;
    bool _canSwordsClash = false;
    bool _canCancelAttack = false;
    bool _isStunned = false;
    bool _isCrippled = false;
    bool _isBleeding = false;
    float _movementSpeed_inGame = 1;
    float _timeToChargeThrust_inGame = 0.25f;
    Vec3 _position{0};

    Event<> _onAttackStart;
    /// The attack can no longer be broken off.
    Event<AttackPosition> _onAttackInterrupted;
    /// The blade has arrived.
    Event<AttackPosition> _onAttackBlockableFramesEnded;
    Event<> _onAttackHitTarget;
    Event<AttackPosition> _onAttackBlocked;
    Event<AttackPosition> _onAttackBlockedFinished;
    Event<AttackPosition> _onAttackFinished;

    Event<> _onParryEnter;
    /// An attack has landed on this fighter's guard.
    Event<> _onParryFrame;
    Event<> _onParryFrameEffects;
    Event<> _onParryFinished;
    Event<> _onParryHoldRelease;

    Event<> _onTakeDamageEnter;
    Event<> _onTakeDamageComboEnter;
    Event<> _onTakeDamageUIUpdate;
    Event<> _onTakeDamageFinished;

    Event<const CrippleData&> _onCrippleActivate;
    Event<const CrippleData&> _onCrippleFinished;
    Event<const BleedData&> _onBleedActivate;
    Event<const BleedData&> _onBleedDamage;
    Event<const BleedData&> _onBleedFinished;
    Event<const StunData&> _onStunActivate;
    Event<const StunData&> _onStunFinished;
};

}  // namespace Velmora
