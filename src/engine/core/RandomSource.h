#pragma once

#include <cstdint>

#include "engine/core/Namespace.h"

namespace Velmora::Engine {

/// A seeded stream of random numbers that is the same on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : _state(seed) {}

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
    }
    /// From `min` to `max`, both included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From 0 to 1, both included.
    float Value() { return static_cast<float>(Next() >> 40) / 16777215.0f; }

    std::uint64_t Next() {
        std::uint64_t z = _state += 0x9E3779B97F4A7C15ull;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ z >> 27) * 0x94D049BB133111EBull;
        return z ^ z >> 31;
    }

private:
    std::uint64_t _state;
};

}  // namespace Velmora::Engine
