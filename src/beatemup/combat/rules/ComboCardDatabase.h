#pragma once

#include <vector>

#include "beatemup/combat/rules/ComboCard.h"
#include "foundation/base/BuildScriptTemplate.h"

namespace Velmora {

class ComboCardsBalanceData final : public BuildScriptTemplate<ComboBalance> {
public:
    /// Brings the cards to the record's level.
    void GetLevelData(const std::vector<ComboCard*>& cardsInDatabase, const ComboSaveData& saveData) const;
};

/// Every combo card there is.
class ComboCardDatabase final : public Asset {
public:
    /// The cards that unlocking that kind gives.
    std::vector<ComboCard*> GetUnlockedCards(ComboID id) const;
    /// Brings every card of the record's kind to its level.
    void UpdateCardLevelData(const ComboSaveData& saveData) const;
    int GetComboMaxRank(ComboID id) const;

    VELMORA_FIELDS(_balance, _cards)

    ComboCardsBalanceData* _balance = nullptr;
    std::vector<ComboCard*> _cards;
};

}  // namespace Velmora
