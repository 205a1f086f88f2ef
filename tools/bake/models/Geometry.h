#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Lists.h"

namespace Velmora::Bake {

struct Corner {
    Vec3 position{0};
    Vec2 uv{0};
    Color color;
    float sway = 1;
    /// Set once the model is whole.
    Vec3 normal = kUp;
};

/// A convex polygon. Faces share no corners: those at the same place count as joined.
struct Face {
    std::vector<Corner> corners;

    /// Points out of the front, and is as long as the face is large.
    Vec3 Area() const;
    Vec3 Normal() const;
    Vec3 Centre() const;
    void Fill(Color color);
};
using Faces = std::vector<Face>;

/// What a shape takes over from the groups around it.
struct Style {
    /// Each shape picks one.
    std::vector<Color> colors{kWhite};
    /// By how much a shape's brightness may differ, and each of its faces' again.
    float vary = 0;
    float mottle = 0;
    /// Faces that meet at less than this angle are shaded as one surface. Negative for the shape's own choice.
    float smooth = -1;
    float sway = 0;
    float emission = 0;
    float gloss = 0;
    /// How much baked occlusion it receives.
    float occlusion = 1;
    bool doubleSided = false;
    std::string mesh = "Body";
    std::vector<std::string> bones;
};

/// One shape of a model.
struct Piece {
    Faces faces;
    Style style;
};
using Pieces = std::vector<Piece>;

void ForEachFace(Pieces& pieces, const auto& visit) {
    for (Piece& piece : pieces)
        for (Face& face : piece.faces) visit(face);
}

void ForEachCorner(Pieces& pieces, const auto& visit) {
    ForEachFace(pieces, [&](Face& face) {
        for (Corner& corner : face.corners) visit(corner);
    });
}

Bounds BoundsOf(const Pieces& pieces);
void Transform(Pieces& pieces, const Mat4& matrix);
void TurnInsideOut(Faces& faces);
/// Makes the faces of a closed solid look outward, given that they all look the same way.
void FaceOutward(Faces& faces);
/// Adds a face, leaving out repeated corners. What is left of a collapsed one is not added.
void AddFace(Faces& faces, std::vector<Corner> corners);
/// Adds a flat polygon of any shape.
void AddPolygon(Faces& faces, const std::vector<Corner>& corners);
/// Splits every face that crosses the plane at `offset` along `normal`.
void Slice(Faces& faces, Vec3 normal, float offset);

/// A smooth curve through points, with `steps` pieces from each to the next.
std::vector<Vec3> Curve(const std::vector<Vec3>& points, int steps, bool closed = false);
/// The value at `t`, from 0 to 1, of a list spread evenly over that range.
template <class T>
T Sample(const std::vector<T>& values, float t) {
    const float place = Clamp01(t) * (values.size() - 1);
    const size_t index = static_cast<size_t>(place);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - index);
}
/// The distance from the edge of an outline: positive inside, negative outside.
float DistanceInside(const std::vector<Vec2>& outline, Vec2 point);
float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to);

/// The same for places that are practically the same.
std::uint64_t PlaceKey(Vec3 position);
/// From -1 to 1 on each axis, fixed by the place and the seed.
Vec3 RandomAt(Vec3 position, std::uint64_t seed);
/// Smooth, from -1 to 1, with features about one unit wide.
float Noise(Vec3 position);
Color Brightened(Color color, float factor);

}  // namespace Velmora::Bake
