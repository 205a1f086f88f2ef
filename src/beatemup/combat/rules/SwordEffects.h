#pragma once

#include "engine/core/Event.h"
#include "engine/data/Asset.h"

// What a sword does besides damage: hits at the legs cripple, at the torso bleed, at the head stun.
namespace Velmora {

struct BleedData;
struct CrippleData;
struct StunData;

/// The side of a fighter that a sword's effects arrive at.
struct SwordEffectTarget {
    Event<const CrippleData&> _onCrippleOnAttack;
    Event<const BleedData&> _onBleedOnAttack;
    Event<const StunData&> _onStunOnAttack;
};

struct SwordAttackEffect {
    virtual ~SwordAttackEffect() = default;
    /// Tells the target of one hit that counts toward this effect.
    virtual void OnAttack(SwordEffectTarget& target) const = 0;

    VELMORA_FIELDS(_numberOfHitsCharge)

    /// Hits before the effect starts, to which the target adds its resistance.
    int _numberOfHitsCharge = 0;
};

struct CrippleData final : SwordAttackEffect {
    void OnAttack(SwordEffectTarget& target) const override { target._onCrippleOnAttack.Raise(*this); }

    VELMORA_FIELDS_WITH(SwordAttackEffect, _duration)

    float _duration = 2;
};

struct BleedData final : SwordAttackEffect {
    void OnAttack(SwordEffectTarget& target) const override { target._onBleedOnAttack.Raise(*this); }

    VELMORA_FIELDS_WITH(SwordAttackEffect, _numberOfTicks, _durationPerTick, _damagePerTick)

    int _numberOfTicks = 0;
    float _durationPerTick = 0;
    float _damagePerTick = 0;
};

struct StunData final : SwordAttackEffect {
    void OnAttack(SwordEffectTarget& target) const override { target._onStunOnAttack.Raise(*this); }

    VELMORA_FIELDS_WITH(SwordAttackEffect, _duration)

    float _duration = 2;
};

struct SpecialAbilityData {
    VELMORA_FIELDS(_stun, _bleed, _cripple)

    StunData _stun;
    BleedData _bleed;
    CrippleData _cripple;
};

/// The share of a sword's damage that each kind of attack deals, in percent.
struct AttackModifiers {
    VELMORA_FIELDS(_slashModifier, _thrustModifier, _thrustWithStepModifier)

    int _slashModifier = 100;
    int _thrustModifier = 130;
    int _thrustWithStepModifier = 160;
};

/// The extra hits that a fighter takes before each effect starts.
struct AttackEffectResistances {
    VELMORA_FIELDS(_crippleHitsResist, _bleedHitsResist, _stunHitsResist)

    int _crippleHitsResist = 0;
    int _bleedHitsResist = 0;
    int _stunHitsResist = 0;
};

/// What one sword adds to the effects that all swords have.
class AttackEffectBonus : public Asset {
public:
    virtual void AddEffectBonus(SpecialAbilityData& ability) const = 0;
};

class BonusBleed final : public AttackEffectBonus {
public:
    void AddEffectBonus(SpecialAbilityData& ability) const override { ability._bleed._damagePerTick += _bleedDamage; }

    VELMORA_FIELDS(_bleedDamage)

    float _bleedDamage = 1;
};

class BonusSlow final : public AttackEffectBonus {
public:
    void AddEffectBonus(SpecialAbilityData& ability) const override { ability._cripple._duration += _duration; }

    VELMORA_FIELDS(_duration)

    float _duration = 1;
};

class BonusStun final : public AttackEffectBonus {
public:
    void AddEffectBonus(SpecialAbilityData& ability) const override { ability._stun._duration += _duration; }

    VELMORA_FIELDS(_duration)

    float _duration = 1;
};

}  // namespace Velmora
