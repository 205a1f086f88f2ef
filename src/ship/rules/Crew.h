#pragma once

#include <algorithm>

#include "engine/data/Fields.h"

namespace Velmora {

struct Crew {
    static constexpr int startingCrewNumber = 35;
    static constexpr int startingWage = 2;
    static constexpr int maxCrew = 85;
    /// The smallest share of a full crew with which a voyage may start.
    static constexpr float travelTresholdLimit = 0.1f;

    static int GetMaxCrew() { return maxCrew; }
    void KillCrew(int number) { _currentCrew = std::max(_currentCrew - number, 0); }
    void IncreaseCurrentCrew(int number) { _currentCrew = std::min(_currentCrew + number, maxCrew); }

    VELMORA_FIELDS(_currentCrew, _wage)

    int _currentCrew = startingCrewNumber;
    int _wage = startingWage;
};

}  // namespace Velmora
