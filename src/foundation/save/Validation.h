#pragma once

#include <string_view>

#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/core/Namespace.h"

namespace Velmora {

/// No counter of a real game comes near this, and sums of counters below it cannot overflow.
inline constexpr int kLargestSavedCount = 10'000'000;

/// Refuses a saved record unless `value` lies from `min` to `max`.
inline void RequireRange(std::string_view what, long long value, long long min = 0,
                         long long max = kLargestSavedCount) {
    if (value < min || value > max) throw Error("{} is {}, outside {} to {}", what, value, min, max);
}

template <class Enum>
void RequireKnown(std::string_view what, Enum value) {
    if (!IsEnumerator(value)) throw Error("{} has the unknown value {}", what, static_cast<int>(value));
}

}  // namespace Velmora
