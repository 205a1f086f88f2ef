#pragma once

#include "engine/core/Event.h"
#include "engine/physics/Collider.h"

namespace Velmora {

class BattleModule;
class EnemySpawnpoint;

/// Has an arena make its enemies while the player is still too far away to see it.
class EnemySpawnTrigger final : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;

    VELMORA_FIELDS(_spawnPointParent)

private:
    Ref<EnemySpawnpoint> _spawnPointParent;
    bool _playerPassedThrough = false;
};

/// Starts an arena's fight, once.
class EnemyAggro final : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;

    VELMORA_FIELDS(_battleModule, _enemyManager, _leftBorder, _rightBorder, _enemyAggroedEvent)

private:
    BattleModule* _battleModule = nullptr;
    Ref<EnemySpawnpoint> _enemyManager;
    Ref<Object> _leftBorder, _rightBorder;
    Event<> _enemyAggroedEvent;
    bool _playerAggro = false;
};

}  // namespace Velmora
