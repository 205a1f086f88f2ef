#pragma once

#include "foundation/base/Stats.h"

namespace Velmora {

enum class PirateEncounterResult { Good, Neutral, Bad };
enum class StormEncounterResult { Bad, ReallyBad, Worst };

/// What an outcome costs, in percent of what the ship has left.
struct ConsequenceEncounter {
    VELMORA_FIELDS(_shipDamage, _crewDamage)

    int _shipDamage = 0;
    int _crewDamage = 0;
};

struct PirateBadResults : ConsequenceEncounter {
    VELMORA_FIELDS_WITH(ConsequenceEncounter, _goldLost)

    int _goldLost = 0;
};

struct PiratesEncounterResults {
    VELMORA_FIELDS(_resultStat, _neutralResults, _badResults)

    /// The middle band: by how many percent the ship may be weaker or stronger in an even fight.
    ResultConstraint _resultStat;
    ConsequenceEncounter _neutralResults;
    PirateBadResults _badResults;
};

struct StormEncounterResults {
    VELMORA_FIELDS(_resultStat, _badResults, _reallyBadResults, _worstResults)

    ResultConstraint _resultStat;
    ConsequenceEncounter _badResults;
    ConsequenceEncounter _reallyBadResults;
    ConsequenceEncounter _worstResults;
};

class EncounterResults final : public Asset {
public:
    VELMORA_FIELDS(_piratesEncounterResults, _stormEncounterResults)

    PiratesEncounterResults _piratesEncounterResults;
    StormEncounterResults _stormEncounterResults;
};

}  // namespace Velmora
