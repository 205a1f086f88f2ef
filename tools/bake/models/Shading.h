#pragma once

#include "bake/models/Geometry.h"

namespace Velmora::Bake {

struct Occlusion {
    float strength;
    /// How far away something may be and still darken a corner.
    float reach;
    /// Whether the model stands on ground at y = 0.
    bool ground;
    Color shade;
};

/// Sets the normals, smooth where the piece's style says so.
void SetNormals(Piece& piece);
/// Gives each face a brightness of its own.
void Mottle(Piece& piece);
/// Darkens corners and the foot of the model toward the colour of shade. Needs the normals.
void BakeOcclusion(Pieces& pieces, const Occlusion& occlusion);

}  // namespace Velmora::Bake
