/*
 * Copies the current ship's figures into labels on every update, so nothing has to announce a
 * change, and toggles the menu of a port.
 */
#include "worldmap/hud/WorldMapUIManager.h"

#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "ship/rules/ShipModule.h"
#include "worldmap/hud/TravelAlertsUI.h"
#include "worldmap/ports/NewPort.h"

namespace Velmora {

void WorldMapUIManager::CurrentPortUI(NewPort& port) {
    // The port gets the new state before the flag flips: with the flag false, the menu is shown
    // and the flag becomes true.
    port.SetVisibilityMenuPort(!_isPortMenuActivated);
    _isPortMenuActivated = !_isPortMenuActivated;
    if (_travelUI) _travelUI->ClearTravelText();
}

void WorldMapUIManager::OnUpdate() {
    const ShipModule& ship = ShipModule::Current();
    const auto show = [](Label* label, int figure) {
        if (label) label->SetText(std::to_string(figure));
    };
    show(_time, ship.days);
    show(_attackStats, ship.GetTotalDamage());
    show(_defStats, ship.GetTotalDefense());
    show(_hpShipStats, Truncate(ship.GetShipHealthPercentage()));
    show(_crewStats, ship.Crew._currentCrew);
    if (_gold) _gold->SetText(RealText(ship.Gold));
}

}  // namespace Velmora
