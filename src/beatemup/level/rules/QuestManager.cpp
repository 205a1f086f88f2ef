/*
 * Keeps the current port's quest progress and hands out map pieces and combo cards. Most of the
 * work starts from a quest's place on the port's board, which is also its index in the saved
 * progress. Without a port the board is empty, so lookups fail early and the port's data is not
 * touched.
 */
#include "beatemup/level/rules/QuestManager.h"

#include <algorithm>
#include <optional>

#include "engine/platform/Random.h"
#include "engine/services/Analytics.h"
#include "foundation/services/PlayServices.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/SO_Port.h"
#include "worldmap/rules/SO_Fog.h"

namespace Velmora {

namespace {

PortMapData& Port() {
    return ShipModule::Current().DockedPort();
}

/// Before the captain has reached a port, as in the first chapter, there is no board: nothing is on it.
const std::vector<QuestData*>& Board() {
    // Static, because the function returns a reference that has to outlive the call.
    static const std::vector<QuestData*> kNoBoard;
    const SO_Port* const port = ShipModule::Current().currentPort;
    return port ? port->_availableQuests : kNoBoard;
}

// Compares pointers, not ids. The third quest on the board gives 2, and a quest that is not there
// gives no value.
std::optional<int> PlaceOnBoard(const QuestData* quest) {
    const auto found = std::ranges::find(Board(), quest);
    return found == Board().end() ? std::nullopt : std::optional(static_cast<int>(found - Board().begin()));
}

bool HasQuestsLeft() {
    return Port()._save._questsCompleted < std::ssize(Board());
}

}  // namespace

bool QuestManager::WasQuestCompletedBefore(const QuestData* quest) const {
    const std::optional<int> place = PlaceOnBoard(quest);
    // The place is tested first: without one there is no index, and perhaps no port to ask.
    return place && Port().QuestProgress()[*place] == QuestProgression::Completed;
}

void QuestManager::AddCompletedQuest(const QuestData* quest) {
    const std::optional<int> place = PlaceOnBoard(quest);
    if (!place) return;
    // The counter stops at the size of the board: with four quests it never rises above 4 here.
    if (HasQuestsLeft()) ++Port()._save._questsCompleted;
    Port().QuestProgress()[*place] = QuestProgression::Completed;
}

bool QuestManager::IsTheLastQuestInTheCurrentPort(const QuestData* quest) const {
    return !Board().empty() && Board().back() == quest;
}

bool QuestManager::MapUnlock(const QuestData* quest) {
    // The order matters. An empty board fails the first test before the port is asked, and the
    // roll, which changes the fog, runs only when both tests pass. With three of four quests
    // completed it may roll; once the fourth is counted it may not.
    return IsTheLastQuestInTheCurrentPort(quest) && HasQuestsLeft() && UnlockMapPiece();
}

bool QuestManager::UnlockMapPiece() {
    SO_Fog& fog = SO_Fog::Instance();
    // The fraction is dropped: 37.9 becomes 37, which rolls 0 to 36 beat. At 100 a piece is
    // certain, at 0 impossible.
    const int chance = Truncate(std::min(fog.CalculateChanceForUnlockMapPiece(), 100.0f));
    if (Random::Range(0, 100) >= chance) return false;

    fog.EliminateASection();
    // The zone is read after the section has gone, so the event carries the state that follows the
    // unlock.
    Analytics::LogEvent(Analytics::kParameterLocation,
                        {{Analytics::kParameterValue, EnumName(fog.CurrentFogDifficultyZone())}});
    for (const AchievementId id : {achievement_small_world, achievement_outside_the_box, achievement_cartographer})
        PlayServices::IncrementAchivementOneStep(id);
    return true;
}

void QuestManager::ComboReward(const ComboCard* card) {
    InventoryManager& inventory = ShipModule::Current()._inventory;
    if (inventory.ComboCardAlreadyUnlocked(card))
        inventory.UpgradeComboCard(card);
    else
        inventory.AddComboCard(card);
}

// The first entry for a type wins if the list has several.
const Sprite* QuestManager::GetEnemyPortrait(ColonistType type) const {
    const auto found = std::ranges::find(_colonistPortraits, type, &ColonistPortraits::colonistType);
    return found == _colonistPortraits.end() ? nullptr : found->portrait;
}

const Sprite* QuestManager::GetEnemyPortrait(PirateType type) const {
    const auto found = std::ranges::find(_piratePortraits, type, &PiratePortraits::pirateType);
    return found == _piratePortraits.end() ? nullptr : found->portrait;
}

}  // namespace Velmora
