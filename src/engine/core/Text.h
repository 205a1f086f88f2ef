#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Namespace.h"

namespace Velmora::Engine {

/// A real as the player sees it: at most seven significant digits, no grouping, no trailing zeros.
std::string RealText(float value);

/// The pieces between separators, without the blanks around them. Empty pieces are left out.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view what, std::string_view with);

/// A hash that is the same in every run and on every machine. Pass an earlier result as `seed` to chain texts.
std::uint64_t StableHash(std::string_view text, std::uint64_t seed = 14695981039346656037ull);

}  // namespace Velmora::Engine
