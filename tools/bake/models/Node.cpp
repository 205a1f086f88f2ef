/*
 * Reads the members of one recipe object, evaluating them in the node's scope and recording each
 * key asked for, whether present or not. RefuseUnreadKeys fails on a member whose key is not in
 * that record, so it belongs after the last read, optional ones included. AxisMember looks at the
 * object directly, so a key found through it still has to be read through the node.
 */
#include "bake/models/Node.h"

namespace Velmora::Bake {
namespace {

constexpr std::array<std::string_view, 3> kAxes = {"x", "y", "z"};

}  // namespace

const Json* Node::Raw(std::string_view key) {
    _known.emplace(key);
    return json.Find(key);
}

// A member that evaluates to null counts as missing, so Get then returns its fallback.
std::optional<Json> Node::Find(std::string_view key) {
    const Json* member = Raw(key);
    if (!member) return std::nullopt;
    Json value = scope.Evaluate(*member);
    return value.IsNull() ? std::nullopt : std::optional(std::move(value));
}

Json Node::Require(std::string_view key) {
    _known.emplace(key);
    return scope.Evaluate(json[key]);
}

// Uses Raw, so a member that evaluates to null is judged by IsTrue and does not give way to the
// fallback.
bool Node::Flag(std::string_view key, bool fallback) {
    const Json* member = Raw(key);
    return member ? IsTrue(scope.Evaluate(*member)) : fallback;
}

int Node::Count(std::string_view key, int fallback, int least) {
    return std::max(least, RoundHalfEven(Get<float>(key, fallback)));
}

std::vector<Color> Node::Colors(std::string_view key) {
    const std::optional<Json> value = Find(key);
    if (!value) return {};
    // A list that starts with a number is one colour: [1, 0.5, 0] gives one entry, an empty list
    // none.
    if (!value->IsArray() || (!value->Elements().empty() && value->Elements()[0].IsNumber()))
        return {scope.ToColor(*value)};
    std::vector<Color> colors;
    for (const Json& element : value->Elements()) colors.push_back(scope.ToColor(element));
    return colors;
}

void Node::RefuseUnreadKeys() const {
    for (const Json& member : json.Members())
        if (!_known.contains(member.Key())) member.Fail("unknown key; known here are {}", fmt::join(_known, ", "));
}

int ReadAxis(const Json& json) {
    const auto found = std::ranges::find(kAxes, json.Text());
    if (found == kAxes.end()) json.Fail("expected \"x\", \"y\" or \"z\"");
    return found - kAxes.begin();
}

std::pair<const Json&, int> AxisMember(const Json& object) {
    for (int axis = 0; axis < 3; ++axis)
        if (const Json* member = object.Find(kAxes[axis])) return {*member, axis};
    object.Fail("expected a key x, y or z");
}

}  // namespace Velmora::Bake
