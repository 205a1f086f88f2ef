/*
 * Turns a press on the chart into a ray and acts on the colliders it meets. The tooltip answers to
 * presses on its own port's piece and hides itself after a delay, while the menu reads the tag of
 * the entry that was hit and opens the market, loads the town or closes.
 */
#include "worldmap/ports/PortPieceTaps.h"

#include "engine/camera/Camera.h"
#include "engine/core/Enum.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Queries.h"
#include "engine/platform/Input.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "foundation/base/Tags.h"
#include "foundation/flow/DataSceneManager.h"
#include "ship/rules/ports/SO_Port.h"
#include "worldmap/hud/WorldMapUIManager.h"
#include "worldmap/sailing/NavMeshManager.h"

namespace Velmora {
namespace {

/// The ray under a finger that has come down in this frame.
std::optional<Ray> PressedRay() {
    if (!Input::WasButtonPressed("Fire1")) return {};
    return Camera::Main()->ScreenToRay(Input::PointerPosition());
}

}  // namespace

void WorldMapToolTips::FindTargetIconResource() {
    const std::optional<Ray> ray = PressedRay();
    if (!ray) return;
    // All hits are walked, so the piece is found even behind another collider of the layer; pieces
    // of other ports are skipped.
    for (const Hit& hit : Physics::RaycastAll(*ray, _distanteRayCast, {.layers = _layer})) {
        const auto* touched = hit.collider->Owner().Get<WorldMapToolTips>();
        if (!touched || touched->_ourDataPort != _ourDataPort) continue;
        GetInfoAboutToolTip();
        // A new press restarts the countdown: with a delay of 2 seconds, presses at 0 and 1.5 hide
        // the tooltip at 3.5.
        _closing.Stop();
        _closing = After(_timeUntilDisappear, [this] { CloseTheToolTip(); });
    }
}

void WorldMapToolTips::GetInfoAboutToolTip() {
    const PortMapData& port = _ourDataPort->_portMapData;
    const auto [good, alert] = port.GetTheResourceWithTheHighestDegreeOfAlert();
    if (good == ResourceType::None) return;
    _ourToolTip->SetActive(true);
    _ourToolTip->GetInChildren<Label>()->SetLiteralText(
        fmt::format("{} has {} days with {} of {}", port._name, _days->Text(),
                    alert == ResourceAlertType::Surplus ? "surplus" : "scarce", EnumName(good)));
}

void MenuPorts::OnCreate() {
    if (!travelManager) travelManager = FindComponent<NavMeshManager>();
}

void MenuPorts::OnUpdate() {
    const std::optional<Ray> ray = PressedRay();
    if (!ray) return;
    const std::optional<Hit> hit = Physics::Raycast(*ray, kRayLength, {.layers = layerMenu});
    const auto chose = [&](std::string_view tag) { return hit && hit->collider->Owner().HasTag(tag); };
    if (chose(Tags::MarketPlace)) {
        marketPlace->SetActive(true);
        travelManager->_readyForNewTravel = false;
    } else if (chose(Tags::DescriptionPort)) {
        DataSceneManager::Instance()->LoadScene(Scenes::Town);
    } else if (hit) {
        // A collider with neither tag leaves the menu open, while a press that hits nothing on the
        // layer goes on and closes it.
        return;
    }
    // The market keeps the menu counted as open until it closes; anything else closes it now.
    if (!chose(Tags::MarketPlace))
        if (WorldMapUIManager* manager = WorldMapUIManager::Instance()) manager->_isPortMenuActivated = false;
    Owner().Parent()->SetActive(false);
}

}  // namespace Velmora
