/*
 * Turns a quest into what the tavern panels show of it: two strength bars, and its gold with a
 * chest picture.
 */
#include "town/tavern/QuestTerms.h"

#include "beatemup/level/rules/LevelReward.h"
#include "beatemup/level/rules/QuestData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "town/rules/Difficulty.h"

namespace Velmora {

void EnemyDifficultyBarUI::UpdateDificultyFill(const QuestData* currentQuest) {
    if (!currentQuest) return;
    const float share = EnemyShare(AverageEnemyStrength(*currentQuest), CaptainStrength());
    // The fills add up to 1: an enemy share of 0.25 leaves the captain 0.75.
    _vessaDifficultyFill->fillAmount = 1 - share;
    _enemyDifficultyFill->fillAmount = share;
}

void QuestPayUI::Show(const QuestData& quest) {
    _goldText->SetText(fmt::format("{} <sprite=0>", quest._reward->_levelGoldReward));
    // The enum value is the index, so anything above 2 throws.
    _chestImage->SetSprite(_chests.at(static_cast<size_t>(quest._questDificulty)));
}

}  // namespace Velmora
