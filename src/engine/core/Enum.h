#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Namespace.h"

// The names of any `enum class` whose values lie from -8 to 247, read from the compiler's own spelling of them.
namespace Velmora::Engine {

struct EnumEntry {
    std::string_view name;
    int value;
};

namespace Detail {

inline constexpr int kFirstEnumValue = -8;
inline constexpr int kEnumValueCount = 256;

template <auto... Values>
constexpr const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
constexpr const char* SpellEnum(std::integer_sequence<int, Offsets...>) {
    return SpellValues<static_cast<E>(kFirstEnumValue + Offsets)...>();
}

std::vector<EnumEntry> ParseEnum(std::string_view spelling);
std::string NameOfValue(const std::vector<EnumEntry>& entries, int value);

}  // namespace Detail

/// In ascending order of value.
template <class E>
const std::vector<EnumEntry>& EnumEntries() {
    static_assert(std::is_same_v<std::underlying_type_t<E>, int>, "a named enumeration is a plain `enum class`");
    static const auto entries =
        Detail::ParseEnum(Detail::SpellEnum<E>(std::make_integer_sequence<int, Detail::kEnumValueCount>()));
    return entries;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumEntry& entry : EnumEntries<E>()) values.push_back(static_cast<E>(entry.value));
    return values;
}

/// The enumerator's name, or its number if it has none.
template <class E>
std::string EnumName(E value) {
    return Detail::NameOfValue(EnumEntries<E>(), static_cast<int>(value));
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const EnumEntry& entry : EnumEntries<E>())
        if (entry.name == name) return static_cast<E>(entry.value);
    return std::nullopt;
}

template <class E>
bool IsEnumerator(E value) {
    for (const EnumEntry& entry : EnumEntries<E>())
        if (entry.value == static_cast<int>(value)) return true;
    return false;
}

}  // namespace Velmora::Engine
