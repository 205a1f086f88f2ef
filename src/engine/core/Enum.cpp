/*
 * Turns the compiler's spelling of a run of enum values into names with numbers, and looks a
 * number up among them.
 */
#include "engine/core/Enum.h"

#include "engine/core/Text.h"

namespace Velmora::Engine::Detail {

// The spelling ends in "[Values = <(Side)-2, Side::Left, (Side)0, Side::Right, ...>]".
std::vector<EnumEntry> ParseEnum(std::string_view spelling) {
    const size_t start = spelling.find("= <") + 3;
    std::vector<EnumEntry> entries;
    int value = kFirstEnumValue;
    for (const std::string_view spelt : Split(spelling.substr(start, spelling.rfind('>') - start), ',')) {
        // "Side::Left" leaves "Left"; "(Side)-2" leaves "-2", which starts like a number and so
        // names no enumerator.
        const std::string_view name = spelt.substr(spelt.find_last_of(":)") + 1);
        if (name[0] != '-' && (name[0] < '0' || name[0] > '9')) entries.push_back({name, value});
        // Unnamed values count too, or later names would get wrong numbers.
        ++value;
    }
    return entries;
}

std::string NameOfValue(const std::vector<EnumEntry>& entries, int value) {
    for (const EnumEntry& entry : entries)
        if (entry.value == value) return std::string(entry.name);
    return std::to_string(value);
}

}  // namespace Velmora::Engine::Detail
