#pragma once

#include "beatemup/combat/fighter/EnemyController.h"
#include "beatemup/combat/fighter/PlayerCombatController.h"
#include "beatemup/combat/rules/EnemyCharacterData.h"
#include "beatemup/combat/rules/PlayerCharacterData.h"
#include "support/TestGame.h"

namespace Velmora {

/// The real fighters and clips on a balance of their own: 100 health and 10 damage each, and no armour.
/// Both have drawn their swords and stand `gap` apart. The enemy does only what a test tells him to.
class Sparring : public TestGame {
public:
    /// `enemySpawn` holds more fields of the enemy's record, each followed by a comma.
    explicit Sparring(float gap = 1.6f, const std::string& enemySpawn = "");

    static void Attack(CombatController& fighter, AttackType type, AttackPosition position);
    static float HealthOf(const CharacterModule& fighter) { return fighter._characterData->GetCurrentHealth(); }
    /// The state that the fighter's base layer has entered last.
    static std::string_view StateOf(const CombatController& fighter);

    PlayerCombatController& Player() { return Get<PlayerCombatController>("Player"); }
    EnemyController& Enemy() { return Get<EnemyController>("Enemy"); }

    PlayerModule& player = Assets::Load<PlayerModule>("combat/Fight/Player");
    EnemyModule& enemy = Assets::Load<EnemyModule>("combat/Fight/Enemy");
};

}  // namespace Velmora
