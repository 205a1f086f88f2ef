#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class LineView;
class NavAgent;
class TrailView;
}  // namespace Velmora::Engine

namespace Velmora {

/// Inks a voyage's route on the chart, with a cross at each end. It sits below the ship, beside a `LineView`.
class TravelPath final : public Component {
public:
    VELMORA_FIELDS(xMarkStart, xMarkEnd, _trailRenderer)

private:
    static constexpr float kUnderWaySpeed = 0.2f;

    void OnStart() override;
    void OnUpdate() override;
    void DrawPath();
    void ErasePah();

    Ref<Object> xMarkStart;
    Ref<Object> xMarkEnd;
    Ref<TrailView> _trailRenderer;
    Ref<NavAgent> _agent;
    Ref<LineView> _lineRenderer;
    bool canRedaw = false;
};

}  // namespace Velmora
