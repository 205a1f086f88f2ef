#pragma once

#include "foundation/base/Singleton.h"

namespace Velmora::Engine {
class Label;
}

namespace Velmora {

class NewPort;
class TravelAlertsUI;

/// Keeps the ship's figures on the map up to date. A layout leaves out the labels that it has no use for.
class WorldMapUIManager final : public Singleton<WorldMapUIManager> {
public:
    /// A touch on a port piece: opens its menu, or closes the one that is open.
    void CurrentPortUI(NewPort& port);

    VELMORA_FIELDS(_time, _gold, _attackStats, _defStats, _hpShipStats, _crewStats, _travelUI)

    Ref<TravelAlertsUI> _travelUI;
    /// A port's menu, or the market that it opened, is on the chart.
    bool _isPortMenuActivated = false;

private:
    void OnUpdate() override;

    Ref<Label> _time, _gold, _attackStats, _defStats, _hpShipStats, _crewStats;
};

}  // namespace Velmora
