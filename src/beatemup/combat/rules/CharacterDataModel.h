#pragma once

#include "beatemup/combat/rules/CombatIds.h"
#include "beatemup/combat/rules/SwordEffects.h"

namespace Velmora::Engine {
class Health;
}

namespace Velmora {

class CharacterModule;
class SwordItem;

struct CharacterBaseStats {
    int _health = 50;
    int _damage = 0;
    int _defense = 0;
};

/// A fighter's numbers, and the rules that turn an attack into lost health.
class CharacterDataModel : public Asset {
public:
    void LoadData();
    /// From now on the fighter's health is that component's. It is filled to the maximum of the stats.
    void LoadHealthController(Health* health);

    /// 0 while there is no fighter.
    float GetCurrentHealth() const;
    int GetMaxHealth() const;
    bool IsMissingHealth() const;
    void RegenCurrentHealth(int amount);

    /// Strikes with the sword, for `multiplier` percent of its damage.
    void MeleeAttack(CharacterModule& target, AttackType type, AttackPosition position, int multiplier) const;
    virtual void TakeDamage(int damage, AttackType type, AttackPosition position);
    /// Passes armour. The fraction is dropped.
    void TakeDamage(float damage);
    void VerifyIfDead();

    /// Whether a piece of armour keeps a sword's status effects off that part of the body.
    virtual bool HasArmor(AttackPosition) const { return false; }

    Ref<Health> _healthController;
    CharacterBaseStats _finalStats;
    const SwordItem* _swordItem = nullptr;
    AttackEffectResistances _attackEffectResistances;
    /// For the fighter itself.
    Event<> _onDeathStart;
    /// Raised next, for whoever sends in the next one.
    Event<> _onDeathChangeTarget;

protected:
    int SwordDamage() const;

private:
    virtual void GetItems() = 0;
    virtual void SetStats() = 0;
    virtual float DamageReduceByArmor(int damageTaken, AttackType type, AttackPosition position) const = 0;
};

}  // namespace Velmora
