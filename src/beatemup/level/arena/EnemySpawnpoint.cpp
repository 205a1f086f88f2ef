/*
 * Turns a queue of enemy data into a short line of enemies, of whom the first fights. SpawnEnemies
 * tops the line up, ActivateSpawnpoint opens the fight, and each report from _onDeathChangeTarget
 * leads to VerifyCombatOver, which sends in the next enemy or ends the combat. Two counters run
 * along the same queue: one for the enemies made, the other for the one who is fighting.
 * LevelSpawnpoints fills the queues from the current quest.
 */
#include "beatemup/level/arena/EnemySpawnpoint.h"

#include "beatemup/combat/fighter/EnemyController.h"
#include "beatemup/combat/fighter/PlayerCombatController.h"
#include "beatemup/combat/rules/EnemyCharacterData.h"
#include "beatemup/combat/visuals/EquipItemsVisual.h"
#include "beatemup/level/arena/EnemySidelineController.h"
#include "beatemup/level/flow/GameInterfaceConfig.h"
#include "beatemup/level/flow/PlayerBeatemupController.h"
#include "beatemup/level/rules/QuestManager.h"
#include "engine/core/Lists.h"
#include "engine/scene/Template.h"

namespace Velmora {

void EnemySpawnpoint::Initialize(const EnemySpawnpointData& data) {
    // An inactive arena keeps an empty queue, and ActivateSpawnpoint then does nothing.
    if (Owner().IsActive()) Append(_enemyDataQueue, data._enemies);
}

void EnemySpawnpoint::SpawnEnemies() {
    // With five in the queue and a limit of three, the first call makes three. After a death the
    // line is down to two and one more is made, until all five have been.
    while (_numberOfEnemiesSpawned < _enemyDataQueue.size() && std::ssize(_enemiesInScene) < _enemiesToSpawn)
        SpawnEnemy();
}

void EnemySpawnpoint::SpawnEnemy() {
    constexpr float kSpacing = 1;
    const EnemySpawn& entry = _enemyDataQueue[_numberOfEnemiesSpawned++];
    const Template* const source = entry._type == EnemyType::Colonist
                                       ? _colonistTemplates.at(static_cast<size_t>(entry._colonistType))
                                       : _pirateTemplates.at(static_cast<size_t>(entry._pirateType));
    Object& enemy = Instantiate(source, _spawnpoint);
    if (!_enemiesInScene.empty())
        enemy.SetPosition(enemy.Position() + kRight * (_enemiesInScene.back()->Owner().LocalPosition().x + kSpacing));

    const Ref controller = enemy.GetInChildren<EnemyController>();
    controller->_enemyData = entry;
    // He must not fight yet. ActivateFirstEnemyInLine switches the controller on when his turn
    // comes.
    controller->SetEnabled(false);
    _enemiesInScene.push_back(controller);
    if (const auto* visual = enemy.GetInChildren<EnemyEquipItemsVisual>()) visual->EquipItems(entry);
}

void EnemySpawnpoint::ActivateSpawnpoint() {
    if (_enemyDataQueue.empty()) return;
    GameInterfaceConfig::SetGameSection_Beatemup(GameViewSection::Combat);
    SendInNext();
    // Added once for the whole fight and not in SendInNext, since the successive fighters share
    // one module. It is removed after the last death.
    _enemyModule->_characterData->_onDeathChangeTarget.Add(this, &EnemySpawnpoint::VerifyCombatOver);
}

void EnemySpawnpoint::SendInNext() {
    SpawnEnemies();
    // Sets _enemyFighting, by which the next call picks out the enemy to let in.
    ActivateFirstEnemyInLine();
    ActivateSidelineEnemies();
}

void EnemySpawnpoint::ActivateFirstEnemyInLine() {
    _enemyFighting = _enemiesInScene.at(0);
    // The shared module must hold this enemy's values before his controller starts. The index fits
    // the head of the line, because enemies join in queue order and one leaves for each step of
    // the index.
    _enemyModule->EnemyData().InitializeSpawnValues(_enemyDataQueue[_indexEnemyActivated]);
    _enemyFighting->SetEnabled(true);
}

void EnemySpawnpoint::ActivateSidelineEnemies() {
    Object* inFront = nullptr;
    for (const Ref<EnemyController>& enemy : _enemiesInScene) {
        const Ref sideline = enemy->Owner().GetInChildren<EnemySidelineController>();
        sideline->Enable();
        // Hands each enemy the one ahead of him and makes him the one ahead for the next. It is
        // redone for each fighter, so the new head of the line gets null in place of the dead
        // enemy.
        sideline->_enemyInFront = std::exchange(inFront, &enemy->Owner());
        if (enemy != _enemyFighting) continue;
        // The capture copies the Ref. The loop variable itself refers to a vector slot, whose
        // content shifts when the head is erased.
        sideline->_onEnemyPassedBorder.Add(this, [enemy] { enemy->_isInFightingArea = true; });
        sideline->MoveInFightingArea();
    }
}

void EnemySpawnpoint::VerifyCombatOver() {
    _enemyFighting = nullptr;
    if (!_enemiesInScene.empty()) _enemiesInScene.erase(_enemiesInScene.begin());
    // With five in the queue, the fifth death brings the index to 5 and the code below ends the
    // combat.
    if (++_indexEnemyActivated < _enemyDataQueue.size()) return SendInNext();

    Ref(GameInterfaceConfig::Player())->_combatController->EndCombat();
    _enemyModule->_characterData->_onDeathChangeTarget.Remove(this);
    _onLastEnemyKilled.Raise();
}

void EnemySpawnpoint::SetFirstEnemyBehaviourActiveState(bool isActive) const {
    if (_enemyFighting) isActive ? _enemyFighting->ActivateBehaviour() : _enemyFighting->DeactivateBehaviour();
}

void LevelSpawnpoints::OnCreate() {
    if (const QuestData* quest = _levelData->CurrentQuest) SetEnemySpawnPoints_Scene(quest->EnemySpawnPoint());
}

void LevelSpawnpoints::SetEnemySpawnPoints_Scene(const EnemySpawnpointBalance& balance) const {
    const std::vector<EnemySpawnpoint*> arenas = Owner().GetAllInChildren<EnemySpawnpoint>();
    // Surplus arenas get no enemies and surplus lists are ignored: with three arenas and two
    // lists, the third arena's queue stays empty.
    for (size_t i = 0; i < std::min(arenas.size(), balance._spawnpoints.size()); ++i)
        arenas[i]->Initialize(balance._spawnpoints[i]);
}

}  // namespace Velmora
