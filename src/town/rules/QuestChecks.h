#pragma once

#include <vector>

#include "engine/core/Namespace.h"

namespace Velmora::Engine {
struct ContentChecks;
}

namespace Velmora {

/// What the fog, the levels, the story, contracts and guide quests take for granted in their content.
void AddQuestChecks(ContentChecks& checks);
/// What a whole game must be able to reach: every chapter's town, every item and card level, every achievement.
void AddCampaignChecks(ContentChecks& checks);

/// The fog's pieces, as far as their opening goes. Piece 0 is open from the start.
struct FogPlan {
    struct Piece {
        int group = 0;
        /// The number of levels on the board of each port in it.
        std::vector<int> boards;
    };
    std::vector<Piece> pieces;
};

/// The pieces that some run of the rolls can leave covered for good, however the player plays.
std::vector<int> PiecesThatMayStayCovered(const FogPlan& plan);

}  // namespace Velmora
