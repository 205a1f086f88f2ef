/*
 * A button flips one flag, and the panel's visibility and the map's readiness for a new voyage
 * both follow from it.
 */
#pragma once

#include "engine/ui/Button.h"
#include "worldmap/sailing/NavMeshManager.h"

namespace Velmora {

/// Opens and closes a panel, during which the map ignores touches.
class WorldMapInventoryUI final : public Component {
public:
    void ActivateInventory() {
        _isActiveInventory = !_isActiveInventory;
        _inventory->SetActive(_isActiveInventory);
        // Written as the opposite of the flag: an open panel blocks new voyages, and closing it
        // allows them again.
        _travelManager->_readyForNewTravel = !_isActiveInventory;
    }

    VELMORA_FIELDS(_inventory, _inventoryButton, _travelManager)

private:
    void OnStart() override { _inventoryButton->onClick.Add(this, &WorldMapInventoryUI::ActivateInventory); }

    Ref<Object> _inventory;
    Ref<Button> _inventoryButton;
    Ref<NavMeshManager> _travelManager;
    bool _isActiveInventory = false;
};

}  // namespace Velmora
