#pragma once

#include <vector>

#include "engine/data/Asset.h"
#include "engine/platform/GameOptions.h"

namespace Velmora {

/// A seasonal event, known only by which asset it is.
class RealLifeEvent final : public Asset {
public:
    VELMORA_FIELDS()
};

/// A day of the year: x is the day of the month, y the month from 1 to 12.
struct DayOfYear {
    VELMORA_FIELDS(x, y)

    int x = 1;
    int y = 1;
};

struct RealLifeEventPeriod {
    VELMORA_FIELDS(_eventStart, _eventEnd, _event)

    DayOfYear _eventStart;
    DayOfYear _eventEnd;
    RealLifeEvent* _event = nullptr;
};

/// When each seasonal event runs, by the player's own calendar.
class RealEventsDatabase final : public Asset {
public:
    /// Whether the first period of the event takes in today. A period runs from its start day through its end day, over
    /// the new year when it ends earlier in the year than it starts. An event without a period never runs.
    bool IsEventActive(const RealLifeEvent* targetEvent) const;
    bool IsEventActive(const RealLifeEvent* targetEvent, const DateTime& now) const;

    VELMORA_FIELDS(_events)

    std::vector<RealLifeEventPeriod> _events;
};

}  // namespace Velmora
