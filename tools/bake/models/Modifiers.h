#pragma once

#include "bake/models/Geometry.h"
#include "bake/models/Node.h"

// What any node may ask to be done to its shapes, in the order in which it is done.
namespace Velmora::Bake {

/// `centred`, `omit`, `slices`
void Prepare(Node& node, Pieces& pieces);
/// `bands`, `paint`, `gradient`, `swayBy`
void Paint(Node& node, Pieces& pieces);
/// `taper`, `twist`, `bend`, `warp`, `jitter`, `clip`, `inside`
void Deform(Node& node, Pieces& pieces);
/// `scale`, `rotate`, `aim`, `at`
Mat4 ReadPlacement(Node& node);
/// `mirror`
void Mirror(Node& node, Pieces& pieces);

/// Evaluates a formula that sees a place as x, y and z.
Json EvaluateAt(Scope& scope, const Json& formula, Vec3 place);

}  // namespace Velmora::Bake
