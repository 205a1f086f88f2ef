/*
 * Declares the singleton that turns a day at sea into at most one encounter. The public call tries
 * the kinds in turn; each private handler changes the ship first and then registers an entry,
 * which reaches listeners through the event.
 */
#pragma once

#include "foundation/base/Singleton.h"
#include "worldmap/rules/EncounterRegistry.h"

namespace Velmora {

class SO_FogPiece;

/// Rolls each day at sea for pirates, a storm or debris, and settles what comes of it.
class TravelEncountersManager final : public Singleton<TravelEncountersManager> {
public:
    using OnEncounterRegistred = Event<const EncounterEntry&>;

    /// At most one encounter, and none outside every zone.
    void TriggerZoneEncounterChance(int currentDayOfTravell, const SO_FogPiece* currentFogZone);

    VELMORA_FIELDS(_postiveEncounterPirateName, _neutralEncounterPirateName, _negativeEncounterPirateName,
                   _encounterResultsManager)
    void OnRead(const Json& json) const;

    // Listeners get a shared pointer to a constant entry, so they may keep it but not alter it.
    OnEncounterRegistred onEncounterRegistred;

private:
    // True if the encounter took place, which ends the day's tries.
    bool TryEncounter(OrderEncounterEvent kind, int day, const ZoneEncountersData& zone);
    void PiratesEncounter(int day, const Pirates& pirates);
    void ExecuteGoodPiratesEncounter(PiratesEntryData entry, int gold);
    void ExecuteNeutralPiratesEncounter(PiratesEntryData entry);
    void ExecuteBadPiratesEncounter(PiratesEntryData entry);
    void StormEncounter(int day, const Storm& storm);
    void ExecuteStormEncounter(int day, const ConsequenceEncounter& consequence, StormEncounterResult result);
    void DebrisEncounter(int day, const Debris& debris);

    // Takes the concrete entry type, so the whole object is kept behind the base pointer that
    // listeners receive.
    template <class Entry>
    void Register(Entry entry) {
        onEncounterRegistred.Raise(std::make_shared<Entry>(std::move(entry)));
    }

    std::vector<std::string> _postiveEncounterPirateName;
    std::vector<std::string> _neutralEncounterPirateName;
    std::vector<std::string> _negativeEncounterPirateName;
    EncounterResults* _encounterResultsManager = nullptr;
};

}  // namespace Velmora
