/*
 * Finds the fog over a point by casting a ray upwards and asking each tagged collider it meets for
 * the fog among its parents.
 */
#include "worldmap/fog/Fog.h"

#include "engine/physics/Queries.h"
#include "foundation/base/Tags.h"

namespace Velmora {

SO_FogPiece* Fog::PieceAbove(Vec3 point) {
    constexpr float kRaycastDetectZoneDistance = 10;
    SO_FogPiece* piece = nullptr;
    for (const Hit& hit : Physics::RaycastAll({point, kUp}, kRaycastDetectZoneDistance)) {
        const Object& zone = hit.collider->Owner();
        const Fog* fog = zone.HasTag(Tags::ColliderFog) ? zone.GetInParents<Fog>() : nullptr;
        // A later hit replaces an earlier one.
        if (fog && fog->_pieceFog) piece = fog->_pieceFog;
    }
    return piece;
}

}  // namespace Velmora
