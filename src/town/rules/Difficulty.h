#pragma once

namespace Velmora {

class QuestData;

struct FightingStrength {
    float damage = 0;
    float health = 0;
};

/// With what she wears now. Armour counts as so much more health.
FightingStrength CaptainStrength();
FightingStrength AverageEnemyStrength(const QuestData& quest);

/// From 0 to 1: a half between equals, and three quarters against enemies twice as strong.
float EnemyShare(FightingStrength enemies, FightingStrength captain);

}  // namespace Velmora
