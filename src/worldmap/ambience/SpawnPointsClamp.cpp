/*
 * Each frame returns the points to their starting local places, then limits their world x and z.
 */
#include "worldmap/ambience/SpawnPointsClamp.h"

namespace Velmora {

void SpawnPointsClamp::OnStart() {
    for (const Ref<Object>& point : _pointList) _initialLocalPos.push_back(point->LocalPosition());
}

void SpawnPointsClamp::OnUpdate() {
    for (size_t i = 0; const Ref<Object>& point : _pointList) {
        // Without this reset, a point once clamped would keep its shortened offset as the parent
        // turns.
        point->SetLocalPosition(_initialLocalPos[i++]);
        const Vec3 free = point->Position();
        point->SetPosition(
            {std::clamp(free.x, -_limits.x, _limits.x), free.y, std::clamp(free.z, -_limits.y, _limits.y)});
    }
}

}  // namespace Velmora
