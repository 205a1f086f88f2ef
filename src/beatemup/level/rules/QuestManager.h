#pragma once

#include <vector>

#include "beatemup/combat/rules/CombatIds.h"
#include "engine/data/Asset.h"

namespace Velmora::Engine {
class Sprite;
}

namespace Velmora {

class ComboCard;
class QuestData;

/// Knows which level is being played, and books a win to the port that the ship is in. Nothing here saves the game.
/// A level that is not on that port's board counts as never completed, and completing it changes nothing.
class QuestManager final : public Asset {
public:
    struct ColonistPortraits {
        VELMORA_FIELDS(colonistType, portrait)

        ColonistType colonistType{};
        const Sprite* portrait = nullptr;
    };
    struct PiratePortraits {
        VELMORA_FIELDS(pirateType, portrait)

        PirateType pirateType{};
        const Sprite* portrait = nullptr;
    };

    bool WasQuestCompletedBefore(const QuestData* quest) const;
    /// Only for a first win: it counts every call.
    void AddCompletedQuest(const QuestData* quest);
    bool IsTheLastQuestInTheCurrentPort(const QuestData* quest) const;
    /// Rolls for a piece of the map if this is the port's last level and the port is not yet done, so call it before
    /// `AddCompletedQuest`. True if a piece opened.
    bool MapUnlock(const QuestData* quest);
    bool UnlockMapPiece();
    /// Unlocks the card, or raises its level.
    void ComboReward(const ComboCard* card);

    /// Null for a model without one.
    const Sprite* GetEnemyPortrait(ColonistType type) const;
    const Sprite* GetEnemyPortrait(PirateType type) const;

    VELMORA_FIELDS(_colonistPortraits, _piratePortraits)

    /// Set by whoever starts a level. Never saved.
    QuestData* CurrentQuest = nullptr;
    std::vector<ColonistPortraits> _colonistPortraits;
    std::vector<PiratePortraits> _piratePortraits;
};

}  // namespace Velmora
