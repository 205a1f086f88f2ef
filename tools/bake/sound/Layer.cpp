/*
 * Reads and checks layers, so that the rendering code can divide by their lengths and rates
 * without checks of its own.
 */
#include "bake/sound/Layer.h"

namespace Velmora::Bake {

void Sweep::Read(const Json& json, const ReadContext&) {
    points.clear();
    for (const Json* point : json.OneOrMany()) points.push_back(point->Float());
    if (points.empty() || std::ranges::min(points) < 0) json.Fail("expected one or more numbers, none negative");
}

// Needs at least one point, so callers test an optional sweep for emptiness first. Points 100, 200
// and 400 at progress 0.75 give place 1.5, so 300; at progress 1 both ends are the last point.
float Sweep::At(float progress) const {
    const float place = Clamp01(progress) * (points.size() - 1);
    const auto before = static_cast<size_t>(place);
    return Lerp(points[before], points[std::min(before + 1, points.size() - 1)], place - before);
}

void Layer::OnRead(const Json& json) {
    where = json.Where();
    if (wave.has_value() + !use.empty() + !layers.empty() != 1) json.Fail("a layer has one of wave, use and layers");
    if (std::min({length, stretch, every, q, attack, std::ranges::min(hz.points)}) <= 0)
        json.Fail("length, stretch, every, q, attack and hz must be above 0");
    if (wave == Wave::body && modes.empty()) json.Fail("a body needs modes");
    if (vowels.empty() || vowels.find_first_not_of("aeiouvrm") != std::string::npos)
        json.Fail("vowels are made of a, e, i, o, u, v, r and m");
}

}  // namespace Velmora::Bake
