/*
 * Draws the route once per voyage, when the ship has gathered speed, and clears the line and trail
 * on arrival. A flag set by the travel events asks for the drawing, and drawing resets it.
 */
#include "worldmap/sailing/TravelPath.h"

#include "engine/effects/TrailView.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/LineView.h"
#include "worldmap/sailing/NavMeshManager.h"

namespace Velmora {

void TravelPath::OnStart() {
    _lineRenderer = Owner().Get<LineView>();
    _agent = Owner().GetInParents<NavAgent>();
    const Ref<NavMeshManager> sailing = Owner().GetInParents<NavMeshManager>();
    sailing->onNewDestinationSet.Add(this, [this] { canRedaw = true; });
    sailing->onPathCompleted.Add(this, &TravelPath::ErasePah);
    // Detached from the ship, so that the crosses stay put while it sails.
    xMarkStart->SetParent(nullptr);
    xMarkEnd->SetParent(nullptr);
}

void TravelPath::OnUpdate() {
    if (canRedaw && glm::length(_agent->Velocity()) > kUnderWaySpeed) DrawPath();
}

void TravelPath::DrawPath() {
    xMarkStart->SetPosition(_agent->Owner().Position());
    xMarkEnd->SetPosition(_agent->Destination());
    _lineRenderer->points = _agent->Path().corners;
    canRedaw = false;
}

void TravelPath::ErasePah() {
    canRedaw = true;
    _lineRenderer->points.clear();
    _trailRenderer->Clear();
}

}  // namespace Velmora
