/*
 * Writes the ship's figures into labels on each Load, before the panel is shown. Nothing here
 * refreshes them while it stays open, so UpdateStatsValue has to be called again after a change.
 */
#include "worldmap/hud/OverviewShipWorldUI.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {

void OverviewShipWorldUI::Load() {
    UpdateStatsValue();
    Owner().SetActive(true);
}

void OverviewShipWorldUI::Unload() {
    Owner().SetActive(false);
}

void OverviewShipWorldUI::UpdateStatsValue() {
    ShipModule& ship = ShipModule::Current();
    const int crew = ship.Crew._currentCrew;
    // The colour depends on the crew against its maximum and not on the figure itself, so the four
    // figures shown this way share one colour.
    const auto showWorkedByCrew = [&](Label& label, int figure) {
        label.SetText(std::to_string(figure));
        label.color = ship.ShipComponets.GetThresholdColorOfCrew(crew, Crew::maxCrew);
    };
    showWorkedByCrew(*_shipDamage, ship.GetTotalDamage());
    showWorkedByCrew(*_shipLineOfSight, ship.GetTotalLS());
    showWorkedByCrew(*_shipDefense, ship.GetTotalDefense());
    showWorkedByCrew(*_shipMovementSpeed, ship.GetTotalMS());

    _title->SetLiteralText(ship.ShipName + " - Overview");
    // Halves round up, as players read a percentage; a plain fixed format would round them to even.
    _shipHealth->SetText(fmt::format("{}%", std::lround(ship.GetShipHealthPercentage())));
    _shipCrew->SetText(fmt::format("{}/{}", crew, Crew::maxCrew));

    const int occupied = ship.Cargo().GetTotalOcupiedSpace(), total = ship.Cargo().GetTototalSpace();
    _cargoSpace->SetText(fmt::format("{}/{}", occupied, total));
    // The cast matters, as whole division would give 0 until the hold is full: 6 of 24 gives 0.25.
    // A hold without any space shows as empty instead of dividing by zero.
    _cargoFill->fillAmount = total > 0 ? static_cast<float>(occupied) / total : 0;
}

}  // namespace Velmora
