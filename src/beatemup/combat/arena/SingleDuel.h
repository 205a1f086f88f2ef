#pragma once

#include "beatemup/combat/rules/EnemySpawn.h"
#include "engine/scene/Component.h"

namespace Velmora {

class EnemyController;
class PlayerCombatController;

/// One fight with no level around it, for trying out fighters. It starts with its first frame, between borders that
/// lie either side of its object.
class SingleDuel final : public Component {
public:
    VELMORA_FIELDS(_player, _enemy, _enemySpawn, _halfWidth)

    Ref<PlayerCombatController> _player;
    Ref<EnemyController> _enemy;
    EnemySpawn _enemySpawn;
    float _halfWidth = 4;

private:
    void OnStart() override;
    Routine SendInEnemy();
};

}  // namespace Velmora
