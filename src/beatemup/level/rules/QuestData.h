#pragma once

#include <string>
#include <vector>

#include "beatemup/combat/rules/EnemySpawn.h"
#include "beatemup/level/rules/QuestIds.h"
#include "engine/data/Asset.h"

namespace Velmora {

class LevelReward;

/// The enemies of one arena, in the order in which they step in.
struct EnemySpawnpointData {
    VELMORA_FIELDS(_enemies)

    std::vector<EnemySpawn> _enemies;
};

/// A level's arenas, in the order in which its scene has them.
struct EnemySpawnpointBalance {
    VELMORA_FIELDS(_spawnpoints)

    std::vector<EnemySpawnpointData> _spawnpoints;
};

/// A tavern quest or a story mission: a level's scene, who waits in it, and what winning pays.
class QuestData final : public Asset {
public:
    QuestIds ID() const { return _id; }
    /// Also what a combat guide quest knows the level by.
    const std::string& Name() const { return _questName; }
    const std::string& Description() const { return _questDescription; }
    QuestDificulty Dificulty() const { return _questDificulty; }
    int NumberOfBarrels() const { return _numberOfBarrels; }
    const LevelReward* Reward() const { return _reward; }
    const EnemySpawnpointBalance& EnemySpawnPoint() const { return _enemySpawnpoints; }

    VELMORA_FIELDS(_id, _questDificulty, _numberOfBarrels, _reward, _questName, _questDescription, _enemySpawnpoints)

    QuestIds _id = QuestIds::None;
    QuestDificulty _questDificulty = QuestDificulty::Easy;
    int _numberOfBarrels = 5;
    LevelReward* _reward = nullptr;
    std::string _questName = "unnamed";
    std::string _questDescription = "no description avaible";
    EnemySpawnpointBalance _enemySpawnpoints;
};

}  // namespace Velmora
