#pragma once

#include "ship/rules/ShipData.h"
#include "ship/rules/ports/PortRecords.h"
#include "worldmap/rules/FogData.h"

namespace Velmora {

class SO_Fog;

/// The ports in the order of the port table. A port without a record stays as the balance made it.
struct WorldMapProgress {
    void SaveProgress(const SO_WorldMapPortsBalance& map);
    void Validate(const SO_WorldMapPortsBalance& map) const;
    void LoadProgress(SO_WorldMapPortsBalance& map) const;

    VELMORA_FIELDS(_ports)

    std::vector<PortSaveData> _ports;
};

/// The pieces of fog in their database's order. A piece without a record stays as the balance made it.
struct FogMapProgress {
    void SaveProgress(const SO_Fog& fog);
    void Validate(const SO_Fog& fog) const;
    void LoadProgress(SO_Fog& fog) const;

    VELMORA_FIELDS(_tutorialFinish, _fogDatas)

    bool _tutorialFinish = false;
    std::vector<FogData> _fogDatas;
};

/// Everything in one save slot. Each `Validate` throws an `Error` for a record that cannot be loaded.
struct PlayerProgress {
    VELMORA_FIELDS(_playerName, _shipProgress, _mapProgress, _fogProgress)

    std::string _playerName;
    ShipData _shipProgress;
    WorldMapProgress _mapProgress;
    FogMapProgress _fogProgress;
};

/// The state with which every new game starts.
struct SO_NewUser final : Asset {
    VELMORA_FIELDS(_playerNew)

    ShipData _playerNew;
};

}  // namespace Velmora
