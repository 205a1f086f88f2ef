/*
 * Checks the text that the objectives panel shows for the story and for trade contracts. The
 * fixture places the panel under the real map's interface. Each test then sets up story progress
 * and contracts, and Rows reloads the panel and reads its labels back as lines. Fog matters too,
 * since a story town that is still covered must not be named.
 */
#include <gtest/gtest.h>

#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "support/Voyager.h"
#include "worldmap/hud/ObjectiveListUI.h"
#include "worldmap/rules/SO_Fog.h"

namespace Velmora {
namespace {

/// The objectives panel laid over the real map, read back as "town | what" lines.
class Objectives : public testing::Test, public Voyager {
protected:
    Objectives() {
        _template = Template::Load("hud/Objectives");
        list = Instantiate(_template.get(), &Find("MapInterface")).Get<ObjectiveListUI>();
    }

    std::vector<std::string> Rows() {
        list->Load();
        Frames(2);
        std::vector<std::string> rows;
        for (Object* row : list->Owner().Find("Rows")->Children()) {
            const Object* days = row->Find("Days");
            // The join puts no space before the bar, so the one in "Porto Luff | 20 Wheat" belongs
            // to the town's label, while the fog hints carry none. A row without a Days label, or
            // with a hidden one, ends after the second part.
            rows.push_back(row->Find("Town")->Get<Label>()->Text() + "| " + row->Find("What")->Get<Label>()->Text() +
                           (days && days->IsActive() ? " | " + days->Get<Label>()->Text() : ""));
        }
        return rows;
    }
    bool NothingShown() { return list->Owner().Find("Nothing")->IsActive(); }

    /// Finishes the story up to its first mission in a town still under fog.
    const StoryMission* ReachMissionUnderFog() {
        StoryManager& story = ship._storyManager;
        std::vector<StoryProgression> finished;
        for (const StoryMission* mission : story._storyMissions) {
            // Stops at the first covered town, so the chapters before it count as finished and its
            // own mission becomes the current one.
            if (!SO_Fog::Instance().IsPortInUnlockedArea(mission->_town)) break;
            finished.push_back(mission->_thisChapter);
        }
        story.LoadData(finished);
        return story.GetCurrentStoryMission();
    }

    std::unique_ptr<Template> _template;
    ObjectiveListUI* list = nullptr;
};

TEST_F(Objectives, AStoryTownUnderFogGivesTheFogHintAndNoName) {
    ASSERT_NE(ReachMissionUnderFog(), nullptr) << "some story town starts under fog";
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Unlock addtional map pieces.| Next story mission",
                                                "Town not discovered yet.| Next story mission"}));
    EXPECT_FALSE(NothingShown());
}

TEST_F(Objectives, ContractsFollowTheStoryWithTheirDaysLeftAndRebuildOnEachLoad) {
    // No finished chapters puts the story at its beginning, which guarantees a story row ahead of
    // the contract.
    ship._storyManager.LoadData({});
    ComercialQuestData contract;
    contract._currentPortName = "Porto Luff";
    contract._wantedQuantity = 20;
    contract._wantedResource = ResourceType::Wheat;
    contract._endDate = 40;
    ship.comercialQuestManager._activeQuests = {contract};
    // With an end date of 40, day 35 leaves 5 days, and on day 40 itself the contract is still
    // listed with 0. The second pass must again give two rows, not add to the first two.
    for (const auto [day, left] :
         {std::pair{35, "Porto Luff | 20 Wheat | 5 days left"}, {40, "Porto Luff | 20 Wheat | 0 days left"}}) {
        ship.days = day;
        const std::vector<std::string> rows = Rows();
        ASSERT_EQ(rows.size(), 2u) << "the story's row, then the contract's";
        EXPECT_EQ(rows[1], left);
    }
}

TEST_F(Objectives, AFinishedStoryAndNoContractLeaveOnlyTheEmptyNote) {
    std::vector<StoryProgression> all;
    all.reserve(ship._storyManager._storyMissions.size());
    for (const StoryMission* mission : ship._storyManager._storyMissions) all.push_back(mission->_thisChapter);
    // With every chapter finished there is no mission to list, and clearing the contracts removes
    // the other source of rows.
    ship._storyManager.LoadData(all);
    ship.comercialQuestManager._activeQuests.clear();
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(NothingShown());
}

}  // namespace
}  // namespace Velmora
