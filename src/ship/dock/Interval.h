#pragma once

#include "engine/data/Fields.h"

/// A closed range of whole numbers, such as the health at which the dock shows one drawing of the ship.
struct Interval {
    Interval() = default;
    Interval(int min, int max) : _max(max), _min(min) {}

    bool InRange(int value) const { return _min <= value && value <= _max; }

    VELMORA_FIELDS(_max, _min)

    int _max = 0;
    int _min = 0;
};
