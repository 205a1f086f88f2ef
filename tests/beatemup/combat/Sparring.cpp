/*
 * Sets up the duel that the combat tests share, with a floor, two fighters and a spare enemy, and
 * gives helpers to start an attack and read the animator.
 */
#include "Sparring.h"

#include "beatemup/combat/actions/AttackAction.h"

namespace Velmora {
namespace {

constexpr const char* kBalance = R"({ "type": "BeatemupGlobalStats", "health": 100, "enemiesArmored": [
  { "pirateType": "Pirate_boss_1", "armorParts": { "bodyArmor": { "reductionDamage": 50, "hitDurability": 2 } } },
  { "pirateType": "Pirate_a2", "armorParts": { "bodyArmor": { "reductionDamage": 50, "hitDurability": 2 } } } ] })";

}  // namespace

Sparring::Sparring(float gap, const std::string& enemySpawn) : TestGame({{"data/combat/GlobalStats.json", kBalance}}) {
    // The text passes through fmt, so literal JSON braces are doubled. The player has no position
    // of his own here, which makes `gap` simply the enemy's x.
    Open(fmt::format(R"(
      {{ "layer": "Ground", "Collider": {{ "size": [30, 2, 6], "centre": [0, -1, 0] }} }},
      {{ "name": "Player", "template": "fighters/Player" }},
      {{ "name": "Enemy", "template": "fighters/Enemy", "position": [{}, 0, 0], "EnemyController": {{ "state": "ai/States/Nothing" }},
        "ArmorComponent": {{ "enemyModule": "combat/Fight/Enemy", "armorVisuals": {{ "Torso": ["Cuirass"] }} }}, "children": [{{ "name": "Cuirass" }}] }},
      {{ "name": "Next", "template": "fighters/Enemy", "position": [5, 0, 0], "EnemyController": {{ "state": "ai/States/Nothing" }} }},
      {{ "SingleDuel": {{ "player": "Player", "enemy": "Enemy", "enemySpawn": {{ {} "health": 100 }} }} }})",
                     gap, enemySpawn));
    Run(1.2f);
    // Replaces the whole struct after the opening has run, so the other final stats fall back to
    // their defaults.
    for (CharacterDataModel* data : {player._characterData, enemy._characterData}) data->_finalStats = {._damage = 10};
}

// Runs the action directly, without going through an input event.
void Sparring::Attack(CombatController& fighter, AttackType type, AttackPosition position) {
    AttackAction attack;
    attack._attackType = type;
    attack._attackPosition = position;
    attack.Execute(fighter);
}

std::string_view Sparring::StateOf(const CombatController& fighter) {
    const Animator& animator = *fighter._animator;
    // During a blend the state being entered counts, so a stance blending into a parry already
    // reads as the parry.
    return (animator.IsInTransition() ? animator.NextState() : animator.CurrentState()).Name();
}

}  // namespace Velmora
