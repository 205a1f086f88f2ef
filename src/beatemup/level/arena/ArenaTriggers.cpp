/*
 * Two triggers that each react once to the player's collider. One fills an arena's line of enemies
 * ahead of time, the other opens the battle and sends the first of them in.
 */
#include "beatemup/level/arena/ArenaTriggers.h"

#include "beatemup/combat/rules/BattleModule.h"
#include "beatemup/level/arena/EnemySpawnpoint.h"
#include "beatemup/level/player/PlayerCollider.h"

namespace Velmora {

void EnemySpawnTrigger::OnTriggerEnter(Collider& other) {
    if (_playerPassedThrough || !IsPlayer(other)) return;
    if (_spawnPointParent) _spawnPointParent->SpawnEnemies();
    _playerPassedThrough = true;
}

void EnemyAggro::OnTriggerEnter(Collider& other) {
    if (_playerAggro || !IsPlayer(other)) return;
    // The combat camera frames these two places before the fighters have reported their own.
    const Vec3 player = other.Owner().Position(), enemy = _rightBorder->Position();
    _battleModule->StartBattle(Owner().Position(), player, enemy, _leftBorder->Position(), _rightBorder->Position());
    // Comes after StartBattle because it enables the waiting enemies, who read the right border
    // from their battle module.
    _enemyManager->ActivateSpawnpoint();
    _playerAggro = true;
    Owner().SetActive(false);
    _enemyAggroedEvent.Raise();
}

}  // namespace Velmora
