#include "town/hub/TownAboard.h"

#include "town/rules/BuildingClickActions.h"

namespace Velmora {

void TownAboard::OnEnable() {
    _buildingClickActions->onInteractStateChange.Add(this, &TownAboard::Hold);
    Hold();
}

void TownAboard::OnDisable() {
    _buildingClickActions->onInteractStateChange.Remove(this);
}

void TownAboard::Hold() {
    if (_mainMenu) _mainMenu->SetActive(false);
    // Setting the flag raises the change again; by then it is already false, and nothing more happens.
    if (_buildingClickActions->CanInteract()) _buildingClickActions->SetCanInteract(false);
}

}  // namespace Velmora
