#pragma once

#include "beatemup/combat/rules/AIBehaviorModel.h"
#include "beatemup/combat/rules/CombatIds.h"
#include "beatemup/combat/rules/SwordEffects.h"
#include "items/rules/ItemIds.h"

namespace Velmora {

/// One enemy of a level. A fight works on a copy, so the level is the same when it is played again.
struct EnemySpawn {
    /// Only the bosses' armour lessens damage.
    bool ArmoredEnemy() const {
        return _type == EnemyType::Pirate ? _pirateType >= PirateType::Pirate_boss_1
                                          : _colonistType == ColonistType::Colonist_boss;
    }

    VELMORA_FIELDS(_type, _pirateType, _colonistType, _legsArmorAvailable, _torsoArmorAvailable, _headArmorAvailable,
                   _equippedSword, _AIBehavior, _health, _attackEffectResistances)

    EnemyType _type = EnemyType::Pirate;
    PirateType _pirateType = PirateType::Pirate_a1;
    ColonistType _colonistType = ColonistType::Colonist_a1;
    /// Which pieces of its model's armour this enemy wears.
    bool _legsArmorAvailable = false;
    bool _torsoArmorAvailable = false;
    bool _headArmorAvailable = false;
    Swords _equippedSword = Swords::RustyScimitar;
    /// His personality: one of ai/Personalities.
    AIBehaviorModel* _AIBehavior = nullptr;
    int _health = 25;
    AttackEffectResistances _attackEffectResistances;
    /// Used only in the fight's copy, which takes it from the personality.
    AIAttackSpamLearning _spamLearning;
};

}  // namespace Velmora
