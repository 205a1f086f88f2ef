/*
 * Expands one scene node into the copies it stands for, each with its own offset, yaw and scale.
 * Multiply peels the keys off in a fixed order: "repeat" or "each" first, then "if", then "at" or
 * "scatter". Repeat fills in a row's parameters and hands the result back to Multiply, so the
 * inner keys may depend on the row or the counter. Keys are erased as they are used, which ends
 * that recursion and keeps them away from the planner, which rejects keys it does not know.
 */
#include "engine/scene/Multiply.h"

#include "engine/core/RandomSource.h"
#include "engine/core/Text.h"
#include "engine/data/Codec.h"
#include "engine/data/Content.h"

namespace Velmora::Engine {
namespace {

/// Removes a key from a node and gives its value.
template <class T>
T Take(Json& node, std::string_view key, T value) {
    if (const Json* member = node.Find(key)) ReadJson(*member, value);
    node.Erase(key);
    return value;
}

int Count(const Json& json) {
    constexpr int kMaxCopies = 10000;
    if (json.Int() < 0 || json.Int() > kMaxCopies) json.Fail("expected a count from 0 to {}", kMaxCopies);
    return json.Int();
}

std::vector<Copy> Repeat(Json node) {
    // With both keys present "each" is used up here and "repeat" stays in the node for the inner
    // Multiply, so two rows with a repeat of 3 give six copies.
    const std::vector<Json> rows =
        node.Find("each") ? node["each"].Elements() : std::vector(Count(node["repeat"]), Json::Object());
    node.Erase(node.Find("each") ? "each" : "repeat");
    const Vec3 step = Take(node, "step", Vec3(0));
    const std::string counter = Take<std::string>(node, "counter", "index");

    std::vector<Copy> copies;
    for (int index = 0; const Json& row : rows) {
        Json parameters = row.IsObject() ? row : Json::Object();
        if (!row.IsObject()) parameters.Set("value", row);
        parameters.Set(counter, index);
        Json copy = node;
        Substitute(copy, parameters);
        // The shift adds to what the inner keys gave. A step of (2, 0, 0) repeated 3 times puts
        // the copies at x = 0, 2 and 4.
        for (Copy& inner : Multiply(copy))
            copies.emplace_back(std::move(inner)).offset += step * static_cast<float>(index);
        ++index;
    }
    return copies;
}

std::vector<Copy> Place(Json node) {
    const Json places = Take(node, "at", Json());
    std::vector<Copy> copies;
    for (const Json& place : places.Elements()) {
        const auto n = FromJson<std::vector<float>>(place);
        if (n.size() < 3 || n.size() > 5) place.Fail("a place is [x, y, z], then perhaps a yaw, then perhaps a scale");
        copies.push_back({node, {n[0], n[1], n[2]}, n.size() > 3 ? n[3] : 0, n.size() > 4 ? n[4] : 1});
    }
    return copies;
}

std::vector<Copy> Scatter(Json node) {
    // The hash must be taken before any key is removed. The same text gives the same layout on
    // every load, and "seed" is never read: changing it merely changes the hash.
    RandomSource random(StableHash(node.Dump()));
    const Json choices = Take(node, "scatter", Json());
    const auto from = FromJson<Vec3>(node["from"]), to = FromJson<Vec3>(node["to"]);
    const int count = Count(node["count"]);
    const Vec2 scale = Take(node, "scale", Vec2(1)), yaw = Take(node, "yaw", Vec2(0, 360));
    for (const char* key : {"from", "to", "count", "seed"}) node.Erase(key);
    const std::vector<const Json*> kinds = choices.OneOrMany();
    if (kinds.empty()) choices.Fail("there is nothing to scatter");

    std::vector<Copy> copies;
    for (int i = 0; i < count; ++i) {
        // Each copy has its own slice of the longer side, which leaves neither clumps nor bare stretches.
        Vec3 share{random.Value(), random.Value(), random.Value()};
        float& along = std::abs(to.x - from.x) >= std::abs(to.z - from.z) ? share.x : share.z;
        // With a count of 4, copy 1 and a random 0.5 give (1 + 0.5) / 4 = 0.375, inside the second
        // quarter.
        along = (static_cast<float>(i) + along) / static_cast<float>(count);

        // The draws happen in a fixed order, so adding or reordering one rearranges what is
        // already scattered.
        Copy copy{node, from + (to - from) * share, random.Range(yaw.x, yaw.y), random.Range(scale.x, scale.y)};
        const Json& kind = *kinds[random.Range(0, static_cast<int>(kinds.size()))];
        copy.node.Set(HasTemplate(kind.Text()) ? "template" : "model", kind);
        copies.push_back(std::move(copy));
    }
    return copies;
}

}  // namespace

bool HasTemplate(const std::string& name) {
    struct Answers : std::map<std::string, bool> {};
    // The answer is remembered, so a template file added after the first question goes unnoticed
    // while this map lives.
    const auto [answer, isNew] = Global<Answers>().emplace(name, false);
    if (isNew) answer->second = Content::Find(fmt::format("templates/{}.json", name)).has_value();
    return answer->second;
}

bool IsMultiple(const Json& node) {
    return node.Find("repeat") || node.Find("each") || node.Find("at") || node.Find("scatter") || node.Find("if");
}

std::vector<Copy> Multiply(const Json& node) {
    if (node.Find("repeat") || node.Find("each")) return Repeat(node);
    Json single = node;
    const Json condition = Take(single, "if", Json(true));
    // Only null and false drop the node; a 0 or an empty text keeps it.
    if (condition.IsNull() || (condition.IsBool() && !condition.Bool())) return {};
    if (single.Find("at")) return Place(single);
    if (single.Find("scatter")) return Scatter(single);
    return {{single}};
}

}  // namespace Velmora::Engine
