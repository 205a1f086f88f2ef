#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Velmora::Engine {

/// How a movement arrives at a key.
enum class Ease {
    Smooth,  ///< Flows through the keys, never beyond them, and stays put between two equal ones.
    Linear,
    In,   ///< Gathers speed and stops dead: a blow, a fall.
    Out,  ///< Sets off at full speed and settles: a recoil.
    InOut,
    Overshoot,
    Step
};

/// Columns of values that share their key times.
class Track {
public:
    struct Key {
        float time = 0;
        Ease ease = Ease::Smooth;
        std::vector<Vec4> values;
    };

    Track() = default;
    /// Times must rise. The last key of a loop stands for the first, and the motion flows through the two.
    Track(std::vector<Key> keys, bool loops);

    bool IsEmpty() const { return _keys.empty(); }
    float EndTime() const { return _keys.back().time; }
    /// Writes the first `count` columns.
    void Sample(float time, Vec4* values, size_t count) const;

private:
    Vec4 SlopeAfter(size_t key, size_t column) const;

    std::vector<Key> _keys;
    std::vector<std::vector<Vec4>> _slopes;
};

}  // namespace Velmora::Engine
