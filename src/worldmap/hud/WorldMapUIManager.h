#pragma once

#include "foundation/base/Singleton.h"

namespace Velmora::Engine {
class Label;
}

namespace Velmora {

class TravelAlertsUI;

/// Keeps the ship's figures on the map up to date. A layout leaves out the labels that it has no use for.
class WorldMapUIManager final : public Singleton<WorldMapUIManager> {
public:
    VELMORA_FIELDS(_time, _gold, _attackStats, _defStats, _hpShipStats, _crewStats, _travelUI)

    Ref<TravelAlertsUI> _travelUI;
    bool _isPortMenuActivated = false;

private:
    void OnUpdate() override;

    Ref<Label> _time, _gold, _attackStats, _defStats, _hpShipStats, _crewStats;
};

}  // namespace Velmora
