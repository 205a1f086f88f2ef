#include <gtest/gtest.h>

#include "town/rules/RealEventsDatabase.h"

namespace Velmora {
namespace {

struct Day {
    int month, day;
    bool winter, july;
};

TEST(Seasons, PeriodsRunFromTheirStartDayThroughTheirEndDay) {
    RealLifeEvent winter, july, never;
    RealEventsDatabase events;
    events._events = {{{20, 12}, {6, 1}, &winter}, {{1, 7}, {31, 7}, &july}, {{1, 1}, {31, 12}, &winter}};

    // Winter crosses the new year; July does not. The second winter period, running all year, is never consulted.
    const Day days[] = {
        {12, 19, false, false}, {12, 20, true, false}, {12, 31, true, false}, {1, 1, true, false},
        {1, 6, true, false},    {1, 7, false, false},  {6, 30, false, false}, {7, 1, false, true},
        {7, 31, false, true},   {8, 1, false, false},  {12, 24, true, false},
    };
    for (const Day& day : days) {
        for (const int hour : {0, 23}) {
            const DateTime now{2026, day.month, day.day, hour, 30, 0};
            SCOPED_TRACE(std::to_string(day.month) + "/" + std::to_string(day.day) + " " + std::to_string(hour) + "h");
            EXPECT_EQ(events.IsEventActive(&winter, now), day.winter);
            EXPECT_EQ(events.IsEventActive(&july, now), day.july);
            EXPECT_FALSE(events.IsEventActive(&never, now));
        }
    }
    EXPECT_FALSE(events.IsEventActive(nullptr, DateTime{2026, 12, 24}));
}

}  // namespace
}  // namespace Velmora
