/*
 * Turns the JSON forms of margins, alignment points and anchors into plain vectors, and supplies
 * the rectangle arithmetic that goes with them. An anchor that is neither a stretch name nor four
 * numbers is read as an alignment.
 */
#include "engine/ui/Placement.h"

#include "engine/data/Codec.h"

namespace Velmora::Engine {

void Insets::Read(const Json& json, const ReadContext&) {
    if (json.IsArray() && json.Elements().size() == 4) {
        // [10, 20, 30, 40] becomes low (10, 40) and high (30, 20).
        const Vec4 edges = FromJson<Vec4>(json);
        *this = {{edges[0], edges[3]}, {edges[2], edges[1]}};
    } else {
        low = high = FromJson<Vec2>(json);
    }
}

void Alignment::Read(const Json& json, const ReadContext&) {
    static const std::map<std::string, Vec2> kPoints = {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"centre", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
    };
    if (!json.IsText()) return ReadJson(json, point);
    if (!kPoints.contains(json.Text()))
        json.Fail("\"{}\" is no place such as \"centre\", \"left\" or \"top-right\"", json.Text());
    point = kPoints.at(json.Text());
}

void Anchor::Read(const Json& json, const ReadContext& context) {
    static const std::map<std::string, Anchor> kStretches = {
        {"fill", {}},
        {"screen", {.toScreen = true}},
        {"fill-top", {{0, 1}, {1, 1}}},
        {"fill-bottom", {{0, 0}, {1, 0}}},
        {"fill-left", {{0, 0}, {0, 1}}},
        {"fill-right", {{1, 0}, {1, 1}}},
        {"fill-x", {{0, 0.5f}, {1, 0.5f}}},
        {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
    };
    // Names outside this table, such as "centre", fall through to `Alignment`. Each branch assigns
    // the whole anchor, so an earlier `toScreen` does not linger.
    if (json.IsText() && kStretches.contains(json.Text())) {
        *this = kStretches.at(json.Text());
    } else if (json.IsArray() && json.Elements().size() == 4) {
        const Vec4 corners = FromJson<Vec4>(json);
        *this = {{corners[0], corners[1]}, {corners[2], corners[3]}};
    } else {
        const Vec2 point = FromJson<Alignment>(json, context).point;
        *this = {point, point};
    }
}

// Rectangles that lie apart give a `max` below `min`, which `HasArea` tells from a real overlap.
Rect Overlap(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

Rect AlignedIn(const Rect& area, Vec2 size, Vec2 point) {
    // The point shares out the spare room: 20 in 100 at 0.5 starts at 40.
    const Vec2 min = area.min + (area.Size() - size) * point;
    return {min, min + size};
}

}  // namespace Velmora::Engine
