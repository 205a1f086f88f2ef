/*
 * Handles the two buttons of a panel that names the destination port. Confirming stores an
 * accepted name, then goes through declining as well, so both ways mark the port as visited and
 * hide the panel.
 */
#include "worldmap/ports/ChangeTownName.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/SO_Port.h"
#include "worldmap/sailing/NavMeshManager.h"
#include "worldmap/sailing/ResourcesInPortManager.h"

namespace Velmora {

void ChangeTownName::OnCreate() {
    _confirmButton->onClick.Add(this, &ChangeTownName::ConfirmChangeName);
    _declineButton->onClick.Add(this, &ChangeTownName::DeclineChangeName);
}

void ChangeTownName::ConfirmChangeName() {
    SO_Port* port = _navMeshManager->DestinationPort();
    const std::string& name = _inputFieldTownName->Text();
    if (port && ShipModule::Current().CheckInputTownRename(name)) {
        _textTownName->SetLiteralText(name);
        // The port has to hold the new name before LoadNamePorts runs and the data is saved below.
        port->_portMapData._name = name;
    }
    DeclineChangeName();
    _portManager->LoadNamePorts();
    ShipModule::SaveData();
}

void ChangeTownName::DeclineChangeName() {
    if (SO_Port* port = _navMeshManager->DestinationPort()) port->_portMapData._save._visited = true;
    Owner().SetActive(false);
}

}  // namespace Velmora
