#pragma once

#include "foundation/base/BuildScriptTemplate.h"
#include "ship/rules/ports/SO_Port.h"

namespace Velmora {

struct WorldMapPortsBalance {
    VELMORA_FIELDS(_portsData)

    std::vector<PortBalanceData> _portsData;
};

/// All the ports, in the order that the balance file and the save file follow.
class SO_WorldMapPortsBalance final : public BuildScriptTemplate<WorldMapPortsBalance> {
public:
    /// Reads the balance file and makes every port what a new game finds.
    void LoadFromJson() override;
    void SaveToJson() override;
    void OverwriteSOWithBalanceData();
    /// Takes the ports' balance halves back into `balance`.
    void LoadDataFromBalance();

    /// Gives a port a state for each quest on its board that has none, as after the board has grown.
    void CompleteQuestStates();

    /// Null if no port has that id.
    SO_Port* GetPortById(PortNames portName) const;

    VELMORA_FIELDS_WITH(BuildScriptTemplate, _startingPort, _townResources, _portsListData)

    PortNames _startingPort = PortNames::None;
    SO_TownResources* _townResources = nullptr;
    std::vector<SO_Port*> _portsListData;

private:
    // A slot is checked against the ports' ids before it is loaded, so they are needed from the start.
    void OnLoad() override { LoadFromJson(); }
};

}  // namespace Velmora
