#include "town/hub/BuildingClick.h"

#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/PortMapData.h"
#include "town/rules/BuildingClickActions.h"
#include "town/rules/TutorialOverlayWrapper.h"

namespace Velmora {

void BuildingClick::OnWorldPress() {
    const BuildingClickActions& hub = *_buildingClickActions;
    switch (_menuToGoTo) {
        // 108 asks for the market of the tour's second port, which may be reached ashore as well as from the chart.
        case marketClickId: return Report(hub.onMarketClick, {91, 108});
        case tavernClickId: *_canActivateCommercialQuestUI = true; return Report(hub.onTavernClick, {11, 71});
        case dockClickId: return Report(hub.onDockClick, {81});
        case shipClickId: return Report(hub.onShipClick, {21, 31, 41, 51, 61});
        case commercialQuestNPCClickId:
            if (*_canActivateCommercialQuestUI &&
                ShipModule::Current().DockedPort()._save._portNewCommercialQuestCooldown <= 0)
                hub.onCommercialQuestNPCClick.Raise();
            return;
        default: return;  // Content may give a building an id that leads nowhere yet.
    }
}

void BuildingClick::Report(const Event<>& click, std::initializer_list<int> checkpoints) const {
    click.Raise();
    if (!_wrapper) return;
    for (const int checkpoint : checkpoints) _wrapper->_onCheckpointCompleted.Raise(checkpoint);
}

}  // namespace Velmora
