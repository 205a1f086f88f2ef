#pragma once

#include "beatemup/level/rules/LevelReward.h"

namespace Velmora {

class QuestManager;

/// What a won level has paid.
struct LevelWin {
    /// All of it, though the purse takes no more than its limit for one gain.
    int gold = 0;
    /// Its card is null unless this win granted it.
    ChestRewardResult chest;
    bool openedMapPiece = false;
};

/// Rolls, pays and books the win of the current quest. A tavern level is saved at once, a story level by its closing
/// narration.
LevelWin SettleWin(QuestManager& quests, int goldPickedUp);

/// From 1 to 3, by the share of her health that the player has left.
int StarsFor(float health, int maxHealth);

}  // namespace Velmora
