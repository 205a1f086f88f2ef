#pragma once

#include "engine/core/Event.h"
#include "engine/data/Asset.h"

namespace Velmora {

/// Where the town's buildings report taps, and the one flag that says whether a tap may open a menu.
class BuildingClickActions final : public Asset {
public:
    bool CanInteract() const { return canInteract; }
    /// Raises `onInteractStateChange` even if the flag stays as it was.
    void SetCanInteract(bool value) {
        canInteract = value;
        onInteractStateChange.Raise();
    }

    Event<> onInteractStateChange;
    Event<> onTavernClick;
    Event<> onMarketClick;
    Event<> onDockClick;
    Event<> onShipClick;
    Event<> onCommercialQuestNPCClick;

private:
    bool canInteract = false;
};

}  // namespace Velmora
