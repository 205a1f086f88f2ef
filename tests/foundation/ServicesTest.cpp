/*
 * Checks achievements, the leaderboard and the analytics log through what they keep on disk and
 * show on screen. Achievement progress must survive from one game to the next on the same data
 * folder, so those tests start a second game or plant a file before the first.
 */
#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Label.h"
#include "foundation/services/PlayServices.h"
#include "support/StartedGame.h"

namespace Velmora {
namespace {

const Achievement& StateOf(AchievementId id) {
    return *std::ranges::find(PlayServices::Instance()->Service().All(), EnumName(id), &Achievement::id);
}

TEST(Achievements, AddUpAcrossRunsAndAreAnnouncedOnce) {
    const TemporaryFolder data;
    {
        const StartedGame game(data.Location());
        // Counts towards nothing: the sugar total below must be 12, not 17.
        PlayServices::IncrementAchievementResources(ResourceType::None, 5);
        PlayServices::IncrementAchievementResources(ResourceType::Sugar, 12);
        PlayServices::RevealAchievement(achievement_christmas_special);
    }
    const StartedGame game(data.Location());
    const Achievement& sugar = StateOf(achievement_sugarcane_trader);
    EXPECT_EQ(sugar.progress, 12);
    EXPECT_FALSE(StateOf(achievement_christmas_special).hidden);

    Tracked listener;
    int announcements = 0;
    PlayServices::Instance()->Service().onUnlocked.Add(&listener, [&] { ++announcements; });
    // Stops one step short: 12 kept from the first game plus steps - 13 makes steps - 1.
    PlayServices::IncrementAchivement(achievement_sugarcane_trader, sugar.steps - 13);
    EXPECT_EQ(announcements, 0);
    // Added to existing progress, the largest int would overflow a plain sum, yet progress must
    // end exactly at `steps`.
    PlayServices::IncrementAchivement(achievement_sugarcane_trader, std::numeric_limits<int>::max());
    PlayServices::UnlockAchievement(achievement_sugarcane_trader);
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(sugar.progress, sugar.steps);
}

TEST(Achievements, StartAfreshFromADamagedFile) {
    const TemporaryFolder data;
    // The text breaks off inside an array, so it cannot be parsed.
    WriteFile(data.Location() / "achievements.json", R"({"achievement_looter":[)");
    const StartedGame game(data.Location());
    PlayServices::IncrementAchivementOneStep(achievement_looter);
    EXPECT_EQ(StateOf(achievement_looter).progress, 1);
}

TEST(Achievements, UnlockedTogetherAreShownInTurnAndThenListed) {
    StartedGame game;
    PlayServices::UnlockAchievement(achievement_sailor);
    PlayServices::UnlockAchievement(achievement_captain);
    for (const AchievementId id : {achievement_sailor, achievement_captain}) {
        EXPECT_TRUE(game.Find("Notice").IsActive());
        EXPECT_EQ(game.Get<Label>("Notice/Name").Text(), StateOf(id).name);
        // Long enough for one notice to end and the next to take its place.
        game.Run(3.5f);
    }
    EXPECT_FALSE(game.Find("Notice").IsActive());
    PlayServices::ShowAchievementUI();
    EXPECT_EQ(game.Get<Label>("Tally/Value").Text(), "2 / 43");
}

TEST(Leaderboard, RanksTheSlotsByGold) {
    StartedGame game;
    game.Create(0, "Anne");
    game.Create(2, "Mary");
    // One coin puts Mary, whose slot is in play, ahead of Anne.
    ShipModule::Current().GainGold(1, true);
    PlayServices::ShowLeaderboardUI();
    EXPECT_EQ(game.Get<Label>("Place1/Captain").Text(), "Mary");
    EXPECT_EQ(game.Get<Label>("Place2/Captain").Text(), "Anne");
    EXPECT_FALSE(game.Find("Place3").IsActive());
}

TEST(Analytics, KeepsTheNewestEventsWithinItsLimit) {
    const TestGame game;
    const std::string filler(1000, 'x');
    for (int event = 0; event < 500; ++event) Analytics::LogEvent("filler", {{"text", filler}});
    Analytics::LogEvent(Analytics::kEventScore, {{Analytics::kParameterLevel, 3}});

    size_t total = 0;
    for (const Path& file : ListFiles(Device::DataFolder(), ".jsonl")) total += file_size(file);
    // The 500 events exceed 500,000 characters. The bound allows for two files, each a little over
    // the limit.
    EXPECT_LT(total, 2 * (Analytics::kFileLimit + 2 * filler.size()));
    EXPECT_TRUE(ReadFile(Device::DataFolder() / "analytics.jsonl").ends_with("{\"event\":\"score\",\"level\":3}\n"));
}

}  // namespace
}  // namespace Velmora
