#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "engine/services/Analytics.h"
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
    PlayServices::IncrementAchivement(achievement_sugarcane_trader, sugar.steps - 13);
    EXPECT_EQ(announcements, 0);
    PlayServices::IncrementAchivement(achievement_sugarcane_trader, std::numeric_limits<int>::max());
    PlayServices::UnlockAchievement(achievement_sugarcane_trader);
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(sugar.progress, sugar.steps);
}

TEST(Achievements, StartAfreshFromADamagedFile) {
    const TemporaryFolder data;
    WriteFile(data.Location() / "achievements.json", R"({"achievement_looter":[)");
    const StartedGame game(data.Location());
    PlayServices::IncrementAchivementOneStep(achievement_looter);
    EXPECT_EQ(StateOf(achievement_looter).progress, 1);
}

TEST(Analytics, KeepsTheNewestEventsWithinItsLimit) {
    const TestGame game;
    const std::string filler(1000, 'x');
    for (int event = 0; event < 500; ++event) Analytics::LogEvent("filler", {{"text", filler}});
    Analytics::LogEvent(Analytics::kEventScore, {{Analytics::kParameterLevel, 3}});

    size_t total = 0;
    for (const Path& file : ListFiles(Device::DataFolder(), ".jsonl")) total += file_size(file);
    EXPECT_LT(total, 2 * (Analytics::kFileLimit + 2 * filler.size()));
    EXPECT_TRUE(ReadFile(Device::DataFolder() / "analytics.jsonl").ends_with("{\"event\":\"score\",\"level\":3}\n"));
}

}  // namespace
}  // namespace Velmora
