/*
 * Builds one-line texts from encounter entries, fields parted by spaces and without labels.
 */
#include "worldmap/rules/EncounterRegistry.h"

#include "engine/core/Enum.h"

namespace Velmora {

std::string PiratesEntryData::ToString() const {
    return fmt::format("{} {} {} {} {}", ClassName(), _day, _lostHp, _changedGold, _lostCrew);
}

std::string StormEntryData::ToString() const {
    return fmt::format("{} {} {} {}", ClassName(), _day, _lostCrew, _lostHealth);
}

// A find that was sold prints the default type and a quantity of 0, since its gold is left out.
std::string DebrisEntryData::ToString() const {
    return fmt::format("{} {} {} {}", ClassName(), _day, EnumName(_resourceType), _quantity);
}

std::string EncounterRegistry::ToString() const {
    std::string text;
    // Entries are dereferenced unchecked, so none may be null.
    for (const EncounterEntry& entry : _encounterEntryData)
        text += fmt::format("{} DAY: {}\n", entry->ClassName(), entry->_day);
    return text;
}

}  // namespace Velmora
