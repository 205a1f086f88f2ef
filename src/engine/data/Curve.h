#pragma once

#include <vector>

#include "engine/data/Fields.h"

namespace Velmora::Engine {

/// A curve through key points, level beyond its first and last.
///
/// In content it is a list of keys: [x, y] runs straight to its neighbours, [x, y, slope] passes with that tangent,
/// and [x, y, slopeIn, slopeOut] has a corner. One number is a constant.
class Curve {
public:
    struct Key {
        float x = 0, y = 0, slopeIn = 0, slopeOut = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    /// 0 for a curve without keys.
    float Evaluate(float x) const;
    const std::vector<Key>& Keys() const { return _keys; }

    void Read(const Json& json, const ReadContext& context);

private:
    std::vector<Key> _keys;
};

}  // namespace Velmora::Engine
