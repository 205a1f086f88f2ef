/*
 * Turns rows of timed keys into values at any moment. The constructor works out a slope for each
 * key and column, and Sample finds the two keys around a time, eases between them and, for smooth
 * keys, bends the path by those slopes. Sample does not wrap time, so a loop's caller must bring
 * it into range first.
 */
#include "engine/animation/Track.h"

#include <algorithm>

namespace Velmora::Engine {
namespace {

/// The harmonic mean is never more than twice the lesser slope, which keeps a curve between its keys.
Vec4 SlopeBetween(Vec4 before, Vec4 after) {
    // Stays 0 where the slopes differ in sign or one is flat, so the curve levels out at a peak.
    // Slopes of 1 and 3 give 1.5.
    Vec4 slope{0};
    for (int i = 0; i < 4; ++i)
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    return slope;
}

float Eased(Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left * left;
        // Passes 1 at about t = 0.37, peaks near 1.1 at about 0.58, then comes back to 1.
        case Ease::Overshoot: return 1 + left * left * (1.7f - 2.7f * left);
        // Holds the earlier value until the key's own time, when Sample moves on to the next pair.
        case Ease::Step: return 0;
        default: return t * t * (3 - 2 * t);
    }
}

}  // namespace

Track::Track(std::vector<Key> keys, bool loops) : _keys(std::move(keys)) {
    // At least one key is needed, and each key needs as many columns as the first.
    const size_t last = _keys.size() - 1, columns = _keys[0].values.size();
    _slopes.assign(_keys.size(), std::vector(columns, Vec4(0)));
    for (size_t key = 0; key <= last; ++key) {
        // The ends of a track that does not loop keep a slope of 0, so smooth motion starts and
        // ends at rest.
        if (last == 0 || (!loops && (key == 0 || key == last))) continue;
        // In a loop both end keys use the last and the first segment, and so get the same slope.
        // With keys 0 to 3, those are segments 2 and 0.
        const size_t before = key == 0 ? last - 1 : key - 1, after = key == last ? 0 : key;
        for (size_t column = 0; column < columns; ++column)
            _slopes[key][column] = SlopeBetween(SlopeAfter(before, column), SlopeAfter(after, column));
    }
}

// The key must not be the last, since the one after it is read.
Vec4 Track::SlopeAfter(size_t key, size_t column) const {
    const Key &from = _keys[key], &to = _keys[key + 1];
    return (to.values[column] - from.values[column]) / (to.time - from.time);
}

void Track::Sample(float time, Vec4* values, size_t count) const {
    // The first key later than the time, so a time exactly on a key starts from that key. Times
    // outside the keys get the nearest end's values.
    const size_t next = std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin();
    if (next == 0 || next == _keys.size()) {
        std::copy_n((next == 0 ? _keys.front() : _keys.back()).values.begin(), count, values);
        return;
    }
    const Key &from = _keys[next - 1], &to = _keys[next];
    const float span = to.time - from.time, t = (time - from.time) / span, share = Eased(to.ease, t);
    // With the smooth share this makes a cubic Hermite curve. The span turns slopes per second
    // into slopes over t. InOut has the same share but no flow, so it comes to rest at both keys.
    const float flow = to.ease == Ease::Smooth ? span * t * (1 - t) : 0;
    for (size_t i = 0; i < count; ++i)
        values[i] = from.values[i] + (to.values[i] - from.values[i]) * share +
                    (_slopes[next - 1][i] * (1 - t) - _slopes[next][i] * t) * flow;
}

}  // namespace Velmora::Engine
