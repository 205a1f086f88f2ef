#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Velmora {

/// Keeps points on the chart while their parent turns.
class SpawnPointsClamp final : public Component {
public:
    VELMORA_FIELDS(_pointList, _limits)

private:
    void OnStart() override;
    void OnUpdate() override;

    std::vector<Ref<Object>> _pointList;
    /// Half the extent in x and z.
    Vec2 _limits{0};
    std::vector<Vec3> _initialLocalPos;
};

}  // namespace Velmora
