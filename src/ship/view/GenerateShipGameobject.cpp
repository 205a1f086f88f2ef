/*
 * Creates the visible ship from the first hull's template and then dresses it in its current parts
 * and colours.
 */
#include "ship/view/GenerateShipGameobject.h"

#include "engine/scene/Template.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {

void GenerateShipGameobject::OnCreate() {
    const Template* firstHull = ship->module.ShipComponets._hull.upgrades->hullVisuals.at(0);
    shipCoreRef = Instantiate(firstHull, &Owner()).Get<ShipCoreObject>();
    // Must be set before `UpdateAll`, which reads every part through it.
    shipCoreRef->ship = ship;
    shipCoreRef->UpdateAll();
}

}  // namespace Velmora
