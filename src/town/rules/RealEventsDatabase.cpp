#include "town/rules/RealEventsDatabase.h"

#include "engine/platform/Device.h"

namespace Velmora {
namespace {

// Month and day as one number that grows through the year.
int Ordinal(int month, int day) {
    return month * 100 + day;
}

}  // namespace

bool RealEventsDatabase::IsEventActive(const RealLifeEvent* targetEvent) const {
    return IsEventActive(targetEvent, Device::Now());
}

bool RealEventsDatabase::IsEventActive(const RealLifeEvent* targetEvent, const DateTime& now) const {
    if (!targetEvent) return false;
    // Only the first period of an event counts; a later one is a leftover of the content, not a second season.
    for (const RealLifeEventPeriod& period : _events) {
        if (period._event != targetEvent) continue;
        const int today = Ordinal(now.month, now.day);
        const int start = Ordinal(period._eventStart.y, period._eventStart.x);
        const int end = Ordinal(period._eventEnd.y, period._eventEnd.x);
        if (start <= end) return start <= today && today <= end;
        return today >= start || today <= end;
    }
    return false;
}

}  // namespace Velmora
