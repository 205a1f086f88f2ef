/*
 * Checks which real-life events are on at a given date, and what follows from that in a scene. The
 * calendar is tried with made-up periods first; then an item giver is run in and out of season,
 * with the date set through the game options. The last test is about the animations townsfolk and
 * deck hands begin with, which come from their template values.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "items/rules/InventoryManager.h"
#include "ship/rules/ShipModule.h"
#include "support/StartedGame.h"
#include "town/rules/RealEventsDatabase.h"

namespace Velmora {
namespace {

// Month first here, unlike the periods in the calendar.
struct Day {
    int month, day;
    bool winter, july;
};

TEST(Seasons, PeriodsRunFromTheirStartDayThroughTheirEndDay) {
    RealLifeEvent winter, july, never;
    RealEventsDatabase events;
    // Periods are written day first: {20, 12} is 20 December. For each event the first period that
    // names it decides, which is why 7 January is no winter day in spite of the third entry.
    events._events = {{{20, 12}, {6, 1}, &winter}, {{1, 7}, {31, 7}, &july}, {{1, 1}, {31, 12}, &winter}};

    // Winter crosses the new year; July does not. The second winter period, running all year, is never consulted.
    const Day days[] = {
        {12, 19, false, false}, {12, 20, true, false}, {12, 31, true, false}, {1, 1, true, false},
        {1, 6, true, false},    {1, 7, false, false},  {6, 30, false, false}, {7, 1, false, true},
        {7, 31, false, true},   {8, 1, false, false},  {12, 24, true, false},
    };
    for (const Day& day : days) {
        // The end day counts in full: at 23:30 on 6 January winter is still on, and at 0:30 on the
        // 7th it is over.
        for (const int hour : {0, 23}) {
            const DateTime now{2026, day.month, day.day, hour, 30, 0};
            SCOPED_TRACE(std::to_string(day.month) + "/" + std::to_string(day.day) + " " + std::to_string(hour) + "h");
            EXPECT_EQ(events.IsEventActive(&winter, now), day.winter);
            EXPECT_EQ(events.IsEventActive(&july, now), day.july);
            EXPECT_FALSE(events.IsEventActive(&never, now));
        }
    }
    // No event at all counts as not active, even on a day in winter.
    EXPECT_FALSE(events.IsEventActive(nullptr, DateTime{2026, 12, 24}));
}

TEST(Seasons, TheWinterGiverGivesAnItemListedTwiceOnceAndNothingOutOfSeason) {
    for (const int month : {12, 2}) {
        // A new game for each month, so the items given in December can't be found in February.
        StartedGame game;
        game.Create(0);
        // Set before the scene opens, because the giver acts in its first frames.
        Global<GameOptions>().date = DateTime{2026, month, 24};
        game.Open(
            R"({ "ItemGiverHoliday": { "availableEvents": "seasons/Events/Calendar", "targetEvent": "seasons/Events/Winter",
            "items": ["items/Hats/WhitebeardsHat", "items/Hats/WhitebeardsHat", "cosmetics/Crests/Snowflake"] } })");
        game.Frames(2);
        const InventoryManager& inventory = ShipModule::Current()._inventory;
        const auto hats = inventory.SaveInvetoryData()._equipment._hatIDs;
        SCOPED_TRACE(month);
        // The hat stands twice in the list but is given once; in February the count is 0.
        EXPECT_EQ(std::ranges::count(hats, Hats::WhitebeardsHat), month == 12 ? 1 : 0);
        EXPECT_EQ(std::ranges::count(inventory.SaveInvetoryData()._aesthetics._sailCrestIDs, SailCrests::Snowflake),
                  month == 12 ? 1 : 0);
    }
}

TEST(Seasons, TownsfolkAndDeckHandsStartTheIdleOfTheirKindOrNumber) {
    StartedGame game;
    game.Create(0);
    game.Open(R"({ "name": "Waver", "template": "town/Idler", "with": { "kind": "NPC2" } },
        { "name": "Lookout", "template": "town/Deckhand", "with": { "chore": "LookOut" } },
        { "name": "Sweeper", "template": "town/Crewman", "with": { "state": 3 } },
        { "name": "Bystander", "template": "town/Idler", "with": { "kind": "none" } })");
    // Gives the animators time to move from their first state to the one their parameters select.
    game.Run(1);
    // NPC2 sets the switch Pirate02 and no other kind's, which leads to Wave. The crewman gets a
    // number instead, and 3 leads to Clean. A kind of "none" stays in Idle.
    EXPECT_TRUE(game.Get<Animator>("Waver").GetBool("Pirate02"));
    EXPECT_FALSE(game.Get<Animator>("Waver").GetBool("Pirate01"));
    EXPECT_TRUE(game.Get<Animator>("Waver").CurrentState().Is("Wave"));
    EXPECT_TRUE(game.Get<Animator>("Lookout").CurrentState().Is("LookOut"));
    EXPECT_EQ(game.Get<Animator>("Sweeper").GetInt("State"), 3);
    EXPECT_TRUE(game.Get<Animator>("Sweeper").CurrentState().Is("Clean"));
    EXPECT_TRUE(game.Get<Animator>("Bystander").CurrentState().Is("Idle"));
}

}  // namespace
}  // namespace Velmora
