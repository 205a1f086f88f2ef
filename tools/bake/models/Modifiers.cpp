/*
 * Reads the modifiers of a recipe node and applies them to its pieces in place. Prepare centres
 * shapes, drops sides and adds cuts; Deform moves the corners and then clips. ReadPlacement only
 * returns a matrix, while Mirror appends reflected copies. Bounds are taken over all the pieces
 * together, so a group tapers, twists and bends as one body.
 */
#include "bake/models/Modifiers.h"

#include "engine/core/Text.h"

namespace Velmora::Bake {
namespace {

// The order matters to Prepare: half the value is the axis, and odd values lie on its positive
// side. So front, 4, is -z.
enum class Side { left, right, bottom, top, front, back };

Vec3 AxisVector(int axis) {
    return glm::mat3(1)[axis];
}

void EraseFaces(Pieces& pieces, const std::function<bool(const Face&)>& goes) {
    for (Piece& piece : pieces) std::erase_if(piece.faces, goes);
}

/// Calls `move` with each point and its share of the height, from 0 at the bottom to 1 at the top.
void MoveByHeight(Pieces& pieces, const std::function<void(Vec3&, float)>& move) {
    // Measured once before anything moves, so that every corner is judged by the same height.
    const Bounds bounds = BoundsOf(pieces);
    ForEachCorner(pieces, [&](Corner& c) { move(c.position, InverseLerp(bounds.min.y, bounds.max.y, c.position.y)); });
}

/// Curls the y axis toward x and z, by so many degrees over the whole height.
void Bend(Pieces& pieces, Vec2 degrees) {
    if (degrees == Vec2(0)) return;
    const Vec3 toward = glm::normalize(Vec3(degrees.x, 0, degrees.y));
    // The radius at which the shape's height spans the whole angle: height 2 and 90 degrees give 2
    // / 1.571 = 1.27. The lower limit keeps a flat shape from getting a radius of zero. Points at
    // y = 0 stay where they are.
    const float radius = std::max(BoundsOf(pieces).Size().y, 1e-3f) / glm::radians(glm::length(degrees));
    ForEachCorner(pieces, [&](Corner& corner) {
        Vec3& point = corner.position;
        const float angle = point.y / radius, arm = radius - glm::dot(point, toward);
        point += toward * arm * (1 - std::cos(angle));
        point.y = arm * std::sin(angle);
    });
}

/// Keeps what lies within a range on each axis given.
void Clip(Pieces& pieces, const Json& ranges) {
    for (const Json& range : ranges.Members()) {
        // ReadAxis reads an axis from a value, but here the axis is the key, so a copy gets its
        // key as its value.
        Json key = range;
        key.Assign(range.Key());
        const int axis = ReadAxis(key);
        const Vec2 kept = FromJson<Vec2>(range);
        // Cutting first leaves each face on one side of each limit, so its centre can decide for
        // all of it. The openings are not closed.
        for (Piece& piece : pieces)
            for (const float limit : {kept.x, kept.y}) Slice(piece.faces, AxisVector(axis), limit);
        EraseFaces(pieces,
                   [&](const Face& face) { return face.Centre()[axis] < kept.x || face.Centre()[axis] > kept.y; });
    }
}

// Tests for one side first, as replacing both in turn would undo the first swap. A name with
// neither word stays as it is.
std::string OtherSide(const std::string& bone) {
    return bone.find("Left") != std::string::npos ? ReplaceAll(bone, "Left", "Right")
                                                  : ReplaceAll(bone, "Right", "Left");
}

}  // namespace

// Leaves x, y and z set in the scope it is given, which is why Deform makes a separate one for its
// warp.
Json EvaluateAt(Scope& scope, const Json& formula, Vec3 place) {
    scope.Set("x", place.x);
    scope.Set("y", place.y);
    scope.Set("z", place.z);
    return scope.Evaluate(formula);
}

void Prepare(Node& node, Pieces& pieces) {
    if (node.Flag("centred")) Transform(pieces, glm::translate(Mat4(1), -kUp * BoundsOf(pieces).Centre().y));
    if (const auto sides = node.Find("omit"))
        for (const Json* name : sides->OneOrMany()) {
            const int side = static_cast<int>(FromJson<Side>(*name));
            // Takes faces whose normal is within about 26 degrees of the side's direction.
            EraseFaces(pieces, [&](const Face& face) { return face.Normal()[side / 2] * (side % 2 ? 1 : -1) > 0.9f; });
        }
    if (const auto slices = node.Find("slices")) {
        const Bounds bounds = BoundsOf(pieces);
        const Vec3 counts = glm::round(FromJson<Vec3>(*slices));
        // A count of 4 cuts at 1/4, 2/4 and 3/4, and a count of 1 or less cuts nothing. The cuts
        // move nothing but add corners, without which a long flat side could not follow a bend.
        for (int axis = 0; axis < 3; ++axis)
            for (int i = 1; i < counts[axis]; ++i)
                for (Piece& piece : pieces)
                    Slice(piece.faces, AxisVector(axis), Lerp(bounds.min, bounds.max, i / counts[axis])[axis]);
    }
}

// The order is part of a recipe's meaning, as each step works on the result of the one before.
// Clipping comes after all movement, so its edges stay straight.
void Deform(Node& node, Pieces& pieces) {
    // The bottom keeps its size: a taper of 0.5 scales by 0.75 at half height and by 0.5 at the
    // top.
    if (const Vec2 taper = node.Get("taper", Vec2(1)); taper != Vec2(1))
        MoveByHeight(pieces, [&](Vec3& point, float t) { point *= Lerp(Vec3(1), Vec3(taper.x, 1, taper.y), t); });
    if (const float twist = node.Get("twist", 0.0f); twist != 0)
        MoveByHeight(pieces, [&](Vec3& point, float t) { point = AngleAxis(twist * t, kUp) * point; });
    Bend(pieces, node.Get("bend", Vec2(0)));
    if (const Json* warp = node.Raw("warp")) {
        Scope scope(node.scope, 0);
        ForEachCorner(pieces, [&](Corner& c) { c.position = FromJson<Vec3>(EvaluateAt(scope, *warp, c.position)); });
    }
    if (const Vec3 jitter = node.Get("jitter", Vec3(0)); jitter != Vec3(0)) {
        // One seed serves all corners, so those at the same place move together and no gaps open
        // between faces.
        const std::uint64_t seed = node.scope.random.Next();
        ForEachCorner(pieces, [&](Corner& corner) { corner.position += RandomAt(corner.position, seed) * jitter; });
    }
    if (const auto ranges = node.Find("clip")) Clip(pieces, *ranges);
    if (node.Flag("inside"))
        for (Piece& piece : pieces) TurnInsideOut(piece.faces);
}

Mat4 ReadPlacement(Node& node) {
    Quat rotation = node.Get("rotate", kNoRotation);
    // The rotation is applied first, then the y axis is swung toward the aim. A zero aim means
    // none, as it has no direction to normalize.
    if (const Vec3 aim = node.Get("aim", Vec3(0)); aim != Vec3(0)) rotation = Quat(kUp, glm::normalize(aim)) * rotation;
    return Compose(node.Get("at", Vec3(0)), rotation, node.Get("scale", Vec3(1)));
}

void Mirror(Node& node, Pieces& pieces) {
    const std::optional<Json> axes = node.Find("mirror");
    if (!axes || !IsTrue(*axes)) return;
    for (const Json* name : axes->OneOrMany()) {
        const int axis = ReadAxis(*name);
        // Copies the images made so far as well, so mirroring on two axes gives four of each
        // piece.
        Pieces image = pieces;
        // Scales the axis by -1. Transform sees the negative determinant and turns the faces, so
        // they still look outward.
        Transform(image, glm::scale(Mat4(1), 1.0f - 2.0f * AxisVector(axis)));
        // Left and right lie along x, so only this reflection moves a piece to the bones of the
        // other side.
        if (axis == 0)
            for (Piece& piece : image) std::ranges::transform(piece.style.bones, piece.style.bones.begin(), OtherSide);
        Append(pieces, image);
    }
}

}  // namespace Velmora::Bake
