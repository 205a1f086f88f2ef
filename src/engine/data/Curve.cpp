/*
 * Turns rows of numbers into keys with a slope on each side, and evaluates the cubic between the
 * two keys around x. Evaluation relies on the rising order that reading enforces.
 */
#include "engine/data/Curve.h"

#include <algorithm>

#include "engine/data/Codec.h"

namespace Velmora::Engine {

float Curve::Evaluate(float x) const {
    if (_keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(_keys, x, {}, &Key::x);
    if (next == _keys.begin()) return _keys.front().y;
    if (next == _keys.end()) return _keys.back().y;

    const Key &from = next[-1], &to = *next;
    const float width = to.x - from.x, rise = to.y - from.y, t = (x - from.x) / width;
    // A straight line plus the bulge that the tangents add, so that a straight stretch is exact.
    const float bulge = (1 - t) * (from.slopeOut * width - rise) - t * (to.slopeIn * width - rise);
    // From (0, 0) with slopeOut 2 to (2, 2) with slopeIn 0, x = 1 gives t = 0.5 and bulge = 1 + 1
    // = 2, so y = 1 + 0.25 * 2 = 1.5.
    return from.y + rise * t + t * (1 - t) * bulge;
}

void Curve::Read(const Json& json, const ReadContext&) {
    _keys.clear();
    if (json.IsNumber()) {
        _keys.push_back({.y = json.Float()});
        return;
    }
    const auto rows = FromJson<std::vector<std::vector<float>>>(json);
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::vector<float>& row = rows[i];
        if (row.size() < 2 || row.size() > 4) json.Fail("a key is [x, y], [x, y, slope] or [x, y, slopeIn, slopeOut]");
        Key key{.x = row[0], .y = row[1]};
        if (row.size() > 2) key = {row[0], row[1], row[2], row.back()};
        if (i > 0) {
            Key& previous = _keys.back();
            if (key.x <= previous.x) json.Fail("the keys must be in rising order");
            // A row of two numbers takes the slope of the straight line, and its slopeOut has to
            // wait for the next key: [0, 0], [2, 4] gives 2 at both ends.
            const float straight = (key.y - previous.y) / (key.x - previous.x);
            if (row.size() == 2) key.slopeIn = straight;
            if (rows[i - 1].size() == 2) previous.slopeOut = straight;
        }
        _keys.push_back(key);
    }
}

}  // namespace Velmora::Engine
