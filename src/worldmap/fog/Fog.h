#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

class SO_FogPiece;

/// A piece of fog on the chart. Its object carries the picture, and a child tagged "ColliderFog" spans its sea.
class Fog final : public Component {
public:
    /// The piece, open or not, over a point of the sea; null outside them all. Where two overlap, the higher.
    static SO_FogPiece* PieceAbove(Vec3 point);

    VELMORA_FIELDS(_pieceFog)

    SO_FogPiece* _pieceFog = nullptr;
};

}  // namespace Velmora
