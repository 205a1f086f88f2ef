/*
 * Advances the port markets after a voyage and shows each port's most pressing shortage or surplus
 * on its map piece. Enabling gathers the pieces and the travel manager, which the later steps rely
 * on. Alerts are read from the port data afresh at each update, so they have to be redrawn
 * whenever the markets move.
 */
#include "worldmap/sailing/ResourcesInPortManager.h"

#include "engine/render/SpriteView.h"
#include "engine/ui/Label.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/SO_Port.h"
#include "ship/rules/trade/PortEconomy.h"
#include "ship/rules/trade/SO_Resources.h"
#include "worldmap/ports/NewPort.h"
#include "worldmap/sailing/NavMeshManager.h"

namespace Velmora {

void ResourcesInPortManager::OnEnable() {
    travelManager = FindComponent<NavMeshManager>();
    const std::vector<NewPort*> pieces = FindComponents<NewPort>();
    portsFind.assign(pieces.begin(), pieces.end());
}

void ResourcesInPortManager::OnStart() {
    InitializePortNames();
    UpdateResourcesInAlertForAllPorts();
}

void ResourcesInPortManager::ManageResourcesDuringTravel() {
    // Each call moves the markets again, because the day count stays as it is until the next
    // destination is set. Call it once per voyage, and before the alerts are redrawn.
    PortEconomy::AdvanceAfterVoyage(*_listPortsInMap, travelManager->_daysTravelled);
    UpdateResourcesInAlertForAllPorts();
}

void ResourcesInPortManager::UpdateResourcesInAlertForAllPorts() {
    for (const Ref<NewPort>& piece : portsFind)
        PortChangeSprite(*piece, piece->_port->_portMapData.GetTheResourceWithTheHighestDegreeOfAlert());
}

void ResourcesInPortManager::PortChangeSprite(const NewPort& piece, ResourceAlert alert) const {
    const std::vector<SpriteView*> views = piece.Owner().GetAllInChildren<SpriteView>();
    // The order of the child sprites matters: the first shows the goods, the second the sign. A
    // piece with fewer than two makes `at` throw.
    SpriteView &good = *views.at(0), &sign = *views.at(1);
    good.SetEnabled(alert.type != ResourceType::None);
    sign.SetEnabled(alert.type != ResourceType::None);
    good.sprite = ShipModule::Current().Cargo()._available->ExtractResourceSprite(alert.type);
    // Whatever is not scarce gets the surplus sign; with no resource to report, both sprites are
    // already disabled.
    sign.sprite = alert.alert == ResourceAlertType::Scarce ? _spriteForScarce : _spriteForSurplus;
}

void ResourcesInPortManager::InitializePortNames() {
    for (const NewPort* piece : FindComponents<NewPort>())
        piece->_namePort->SetLiteralText(piece->_port->_portMapData._name);
}

}  // namespace Velmora
