/*
 * Switches touch on a port piece through every collider beneath it, and opens its menu by way of
 * the map's interface when there is one.
 */
#include "worldmap/ports/NewPort.h"

#include "engine/physics/Collider.h"
#include "worldmap/hud/WorldMapUIManager.h"

namespace Velmora {

void NewPort::SetInteractibilityStatus(bool status) {
    for (Collider* collider : Owner().GetAllInChildren<Collider>()) collider->SetEnabled(status);
}

void NewPort::ToggleMenuPort() {
    if (WorldMapUIManager* manager = WorldMapUIManager::Instance())
        manager->CurrentPortUI(*this);
    else
        SetVisibilityMenuPort(true);
}

}  // namespace Velmora
