#pragma once

#include <fmt/format.h>

#include <string>

namespace Velmora {

/// The calendar as the player reads it. Day 0 is the first day of the first week.
inline std::string DateText(int days) {
    constexpr int kDaysInAWeek = 7;
    return fmt::format("day {}, week {}", days % kDaysInAWeek + 1, days / kDaysInAWeek + 1);
}

}  // namespace Velmora
