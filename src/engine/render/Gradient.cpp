/*
 * Blends between colour stops. Evenly spread stops rise by construction and those from JSON are
 * checked, because `Evaluate` finds its place by binary search.
 */
#include "engine/render/Gradient.h"

#include "engine/data/Codec.h"

namespace Velmora::Engine {

Gradient::Gradient(const std::vector<Color>& colors) {
    for (const Color color : colors) Append(color, colors.size());
}

void Gradient::Append(Color color, size_t count) {
    // Called once for each of `count` colours: three land at 0, 0.5 and 1. The floor of 1 keeps a
    // lone colour from dividing by zero.
    _stops.push_back({static_cast<float>(_stops.size()) / std::max(1.0f, count - 1.0f), color});
}

Color Gradient::Evaluate(float place) const {
    if (_stops.empty()) return kWhite;
    // The first stop beyond `place`. Where two stops share a place, the later one wins from there
    // on, which gives a hard edge.
    const auto next = std::ranges::upper_bound(_stops, place, {}, &Stop::place);
    if (next == _stops.begin()) return next->color;
    const Stop& last = *std::prev(next);
    if (next == _stops.end()) return last.color;
    return Lerp(last.color, next->color, InverseLerp(last.place, next->place, place));
}

void Gradient::Read(const Json& json, const ReadContext& context) {
    _stops.clear();
    const std::vector<const Json*> entries = json.OneOrMany();
    for (const Json* entry : entries) {
        if (entry->IsArray() && entry->Elements().size() == 2)
            _stops.push_back({entry->Elements()[0].Float(), FromJson<Color>(entry->Elements()[1], context)});
        else
            Append(FromJson<Color>(*entry, context), entries.size());
    }
    if (!std::ranges::is_sorted(_stops, {}, &Stop::place)) json.Fail("a gradient's places must rise");
}

}  // namespace Velmora::Engine
