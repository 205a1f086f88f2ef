#pragma once

#include "beatemup/level/rules/QuestData.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Template;
}

namespace Velmora {

class EnemyController;
class EnemyModule;
class QuestManager;

/// An arena's queue. It makes its enemies a few at a time, and sends them in one by one.
class EnemySpawnpoint final : public Component {
public:
    void Initialize(const EnemySpawnpointData& data);
    /// Fills up the line.
    void SpawnEnemies();
    /// Starts the fight, unless the queue is empty.
    void ActivateSpawnpoint();
    /// Stops the fighting enemy's thinking, or starts it again.
    void SetFirstEnemyBehaviourActiveState(bool isActive) const;

    VELMORA_FIELDS(_enemyModule, _pirateTemplates, _colonistTemplates, _enemiesToSpawn, _spawnpoint, _onLastEnemyKilled)
    VELMORA_HANDLERS_WITH(Component, SpawnEnemies, SetFirstEnemyBehaviourActiveState)

    /// The living, in line. The first is fighting, or will be.
    std::vector<Ref<EnemyController>> _enemiesInScene;
    Event<> _onLastEnemyKilled;

private:
    void SpawnEnemy();
    void SendInNext();
    void ActivateFirstEnemyInLine();
    void ActivateSidelineEnemies();
    void VerifyCombatOver();

    EnemyModule* _enemyModule = nullptr;
    /// By `PirateType` and by `ColonistType`.
    std::vector<const Template*> _pirateTemplates, _colonistTemplates;
    /// The longest that the line gets.
    int _enemiesToSpawn = 3;
    Ref<Object> _spawnpoint;

    std::vector<EnemySpawn> _enemyDataQueue;
    Ref<EnemyController> _enemyFighting;
    size_t _numberOfEnemiesSpawned = 0;
    size_t _indexEnemyActivated = 0;
};

/// Deals the current quest's lists of enemies to the arenas inside its object, in their order.
class LevelSpawnpoints final : public Component {
public:
    VELMORA_FIELDS(_levelData)

private:
    void OnCreate() override;
    void SetEnemySpawnPoints_Scene(const EnemySpawnpointBalance& balance) const;

    QuestManager* _levelData = nullptr;
};

}  // namespace Velmora
