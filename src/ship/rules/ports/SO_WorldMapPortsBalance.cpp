/*
 * Carries port balance between the JSON-backed `balance` and the port assets, matched by position.
 * Loading reads the file, resets each port from its record and then completes the quest states;
 * saving first gathers the records back from the ports.
 */
#include "ship/rules/ports/SO_WorldMapPortsBalance.h"

namespace Velmora {

void SO_WorldMapPortsBalance::LoadFromJson() {
    BuildScriptTemplate::LoadFromJson();
    OverwriteSOWithBalanceData();
}

void SO_WorldMapPortsBalance::SaveToJson() {
    LoadDataFromBalance();
    BuildScriptTemplate::SaveToJson();
}

void SO_WorldMapPortsBalance::OverwriteSOWithBalanceData() {
    // Spare records are ignored, but with too few the index below would run past the end.
    if (balance._portsData.size() < _portsListData.size()) throw Error("{} lacks the balance of some ports", fileName);
    for (size_t i = 0; i < _portsListData.size(); ++i) {
        PortMapData& port = _portsListData[i]->_portMapData;
        port.Reset(balance._portsData[i], *_townResources);
        // Has to follow `Reset`, since `ID()` reads the balance half.
        port._save._visited = port.ID() == _startingPort;
    }
    CompleteQuestStates();
}

void SO_WorldMapPortsBalance::LoadDataFromBalance() {
    balance._portsData.clear();
    for (const SO_Port* port : _portsListData) balance._portsData.push_back(port->_portMapData._balance);
}

void SO_WorldMapPortsBalance::CompleteQuestStates() {
    for (SO_Port* port : _portsListData) {
        std::vector<QuestProgression>& states = port->_portMapData.QuestProgress()._questsProgress;
        // Only ever grows the list: known states stay, and the added ones start as `Uncompleted`.
        if (states.size() < port->_availableQuests.size()) states.resize(port->_availableQuests.size());
    }
}

SO_Port* SO_WorldMapPortsBalance::GetPortById(PortNames portName) const {
    for (SO_Port* port : _portsListData)
        if (port->_portMapData.ID() == portName) return port;
    return nullptr;
}

}  // namespace Velmora
