#pragma once

#include "bake/models/Geometry.h"
#include "bake/models/Node.h"

// The shapes of the recipe language. Each is given the node, the value of the key that names it, and its colour.
namespace Velmora::Bake {

struct ShapeOrder {
    Node& node;
    const Json& value;
    Color color;

    /// The `colors` of its segments or stripes, or else its one colour.
    std::vector<Color> Colors() const;
};

Faces MakeBox(const ShapeOrder& order);
Faces MakeBeam(const ShapeOrder& order);
Faces MakeExtrusion(const ShapeOrder& order);
Faces MakeRock(const ShapeOrder& order);

Faces MakeLathe(const ShapeOrder& order);
Faces MakeCylinder(const ShapeOrder& order);
Faces MakeCone(const ShapeOrder& order);
Faces MakeSphere(const ShapeOrder& order);
Faces MakeTorus(const ShapeOrder& order);
Faces MakeLoft(const ShapeOrder& order);
Faces MakeTube(const ShapeOrder& order);

Faces MakePolygon(const ShapeOrder& order);
Faces MakeCloth(const ShapeOrder& order);
Faces MakeLeaf(const ShapeOrder& order);
Faces MakeSurface(const ShapeOrder& order);
Faces MakeTerrain(const ShapeOrder& order);

using Ring = std::vector<Vec3>;
/// A solid through rings of equal length. The segments take `colors` in turn; an `open` one has no ends.
Faces JoinRings(const std::vector<Ring>& rings, const std::vector<Color>& colors, bool open);
/// Points [a, b] or [x, y, z], rounded by the node's `curve`.
std::vector<Vec3> ReadPath(Node& node, const Json& points, bool closed = false);

}  // namespace Velmora::Bake
