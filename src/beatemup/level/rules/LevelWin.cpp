/*
 * Turns a won level into its payout and its records. The chest is rolled first, because its
 * duplicates add to the gold. The map roll and the replay check both read the port's progress, so
 * they come before the win is booked. Payment follows, and saving comes last so that it includes
 * everything.
 */
#include "beatemup/level/rules/LevelWin.h"

#include "beatemup/level/rules/QuestData.h"
#include "beatemup/level/rules/QuestManager.h"
#include "engine/services/Analytics.h"
#include "foundation/services/PlayServices.h"
#include "items/rules/EquipmentItem.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {
namespace {

using enum AchievementId;

constexpr int kQuestProgressIncrement = 1;
constexpr float kSecondStarThreshold = 0.4f;
constexpr float kThirdStarThreshold = 0.8f;

// The equipment bonus is worked out on level gold and pickups together: 100 and 20 give a bonus on
// 120. Gold for duplicates is added by the caller and earns none.
int GoldFor(const LevelReward& reward, int goldPickedUp) {
    const int gold = reward._levelGoldReward + goldPickedUp;
    return gold + ShipModule::Current()._equipmentManager.BonusChestGold(gold);
}

void ReportAchievements(const QuestData& quest, int goldPickedUp) {
    for (const AchievementId id : {achievement_looter, achievement_treasure_girl})
        PlayServices::IncrementAchivement(id, goldPickedUp);
    PlayServices::UnlockAchievement(achievement_dip_your_toes);
    // Counts the enemies listed in the quest's data: arenas of 3 and 5 add 8 to each achievement.
    for (const EnemySpawnpointData& arena : quest.EnemySpawnPoint()._spawnpoints)
        for (const AchievementId id : {achievement_brawler, achievement_swashbuckler, achievement_blade_dancer})
            PlayServices::IncrementAchivement(id, static_cast<int>(arena._enemies.size()));
}

}  // namespace

LevelWin SettleWin(QuestManager& quests, int goldPickedUp) {
    ShipModule& ship = ShipModule::Current();
    const QuestData* const quest = quests.CurrentQuest;
    ship._guideQuestManager.ProcessCombatQuest(quest->Name(), kQuestProgressIncrement);

    LevelWin win{.chest = quest->_reward->GetChestReward()};
    win.gold = GoldFor(*quest->_reward, goldPickedUp) + win.chest._goldDuplicateItems;
    // The cast gives null for a null item too, so a chest without a new blueprint starts nothing.
    if (dynamic_cast<const SwordItem*>(win.chest._equipmentItemRewards))
        ship._guideQuestManager.StartOnce(GuideQuestManager::kCraftSwordQuestId);
    win.openedMapPiece = quests.MapUnlock(quest);

    const bool isStory = ship._storyManager.IsQuestDataForStory(quest);
    const StoryMission* const mission = isStory ? ship._storyManager.GetCurrentStoryMission() : nullptr;
    if (mission) Analytics::LogEvent(Analytics::kEventLevelEnd, {{Analytics::kParameterValue, mission->_missionName}});
    const bool isReplay = !isStory && quests.WasQuestCompletedBefore(quest);
    // Cleared in the result as well, so the caller sees no card that was not granted. Story levels
    // never count as replays.
    if (isReplay) win.chest._combo = nullptr;
    if (win.chest._combo) quests.ComboReward(win.chest._combo);
    if (!isStory && !isReplay) quests.AddCompletedQuest(quest);

    ReportAchievements(*quest, goldPickedUp);
    ship.GainGold(win.gold, false);
    if (!mission) ShipModule::SaveData();
    return win;
}

// With a maximum of 100, 39 gives one star, 40 two and 80 three.
int StarsFor(float health, int maxHealth) {
    const float share = health / static_cast<float>(maxHealth);
    return 1 + (share >= kSecondStarThreshold) + (share >= kThirdStarThreshold);
}

}  // namespace Velmora
