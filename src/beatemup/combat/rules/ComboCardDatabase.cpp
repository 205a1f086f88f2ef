/*
 * Picks the combo cards of one kind out of the full list and pushes a saved level into them, each
 * card then copying its own balance row. A kind's highest level is simply its number of rows.
 */
#include "beatemup/combat/rules/ComboCardDatabase.h"

#include "engine/core/Log.h"

namespace Velmora {

void ComboCardsBalanceData::GetLevelData(const std::vector<ComboCard*>& cardsInDatabase,
                                         const ComboSaveData& saveData) const {
    if (cardsInDatabase.empty()) LogError("Card Database is null");
    // SetRank reads row level - 1 through a checked at(), so level 1 takes row 0, while level 0 or
    // one past the last row throws.
    for (ComboCard* card : cardsInDatabase) card->SetRank(saveData._level, balance);
}

std::vector<ComboCard*> ComboCardDatabase::GetUnlockedCards(ComboID id) const {
    std::vector<ComboCard*> cards = _cards;
    std::erase_if(cards, [id](const ComboCard* card) { return card->ID() != id; });
    return cards;
}

void ComboCardDatabase::UpdateCardLevelData(const ComboSaveData& saveData) const {
    if (_balance && saveData._comboID != ComboID::None)
        _balance->GetLevelData(GetUnlockedCards(saveData._comboID), saveData);
}

int ComboCardDatabase::GetComboMaxRank(ComboID id) const {
    if (id == ComboID::Gunshot) return static_cast<int>(_balance->balance._gunshotLevels.size());
    if (id == ComboID::Critical) return static_cast<int>(_balance->balance._criticalLevels.size());
    return 0;
}

}  // namespace Velmora
