/*
 * Hides the pictures of open fog pieces and makes their ports respond, at the start and again
 * whenever InitializedFog is called.
 */
#include "worldmap/fog/FogZonesController.h"

#include "engine/core/Lists.h"
#include "engine/render/Visual.h"
#include "worldmap/fog/Fog.h"
#include "worldmap/ports/NewPort.h"
#include "worldmap/rules/SO_Fog.h"
#include "worldmap/sailing/NavMeshManager.h"

namespace Velmora {

void FogZonesController::OnStart() {
    // Must be found before the fog is loaded, since activating ports walks through its list of
    // port pieces.
    _navMeshManager = FindComponent<NavMeshManager>();
    LoadDataFromFog();
}

void FogZonesController::LoadDataFromFog() {
    for (const Fog* fog : Owner().GetAllInChildren<Fog>()) {
        const SO_FogPiece& piece = *fog->_pieceFog;
        // Set in both directions, so a repeated call also brings back the picture of a closed
        // piece.
        for (Visual* bank : fog->Owner().GetAllInChildren<Visual>()) bank->SetEnabled(!piece.IsUnlocked());
        if (piece.IsUnlocked()) ActivateUnlockedPorts(piece._ports);
    }
}

void FogZonesController::ActivateUnlockedPorts(const std::vector<SO_Port*>& unlockedFogZonePorts) {
    for (const Ref<NewPort>& piece : _navMeshManager->_portPieces)
        if (Contains(unlockedFogZonePorts, piece->_port)) piece->SetInteractibilityStatus(true);
}

}  // namespace Velmora
