#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/data/Curve.h"
#include "ship/rules/parts/ShipParts.h"

namespace Velmora {

class ShipComponents;

struct ShipUpgrades {
    void SaveValues(const ShipComponents& components);
    const ShipPartSaveData& Of(ShipComponentType type) const;

    VELMORA_FIELDS(_cannonSave, _hullSave, _holdSave, _sailSave, _crowNestSave)

    ShipPartSaveData _cannonSave;
    ShipPartSaveData _hullSave;
    ShipPartSaveData _holdSave;
    ShipPartSaveData _sailSave;
    ShipPartSaveData _crowNestSave;
};

/// The five parts, what it costs to repair them, and how well a crew of some size works them.
class ShipComponents {
public:
    struct CrewThreshold {
        VELMORA_FIELDS(_crewThresholdValue, _crewThersholdEffect, _thresholdColor)

        int _crewThresholdValue = 0;   ///< Percent of a full crew.
        int _crewThersholdEffect = 0;  ///< Percent of the ship's figures.
        Color _thresholdColor;
    };

    /// In the order of `ShipComponentType`.
    std::array<IShipPart*, 5> Parts() { return {&_cannon, &_sail, &_hull, &_crowNest, &_hold}; }
    std::array<const IShipPart*, 5> Parts() const { return {&_cannon, &_sail, &_hull, &_crowNest, &_hold}; }
    IShipPart& Part(ShipComponentType type) { return *Parts().at(static_cast<size_t>(type)); }
    const IShipPart& Part(ShipComponentType type) const { return *Parts().at(static_cast<size_t>(type)); }

    void LoadData(const ShipUpgrades& savedUpgrades);
    void RepairAllParts();
    /// `shipHealth` is what the ship has left, from 0 to 1.
    int GetGoldToRepairAll(float shipHealth) const;
    int GetThresholdEffectOfCrew(int currentCrew, int maxCrew) const;
    Color GetThresholdColorOfCrew(int currentCrew, int maxCrew) const;

    VELMORA_FIELDS(_repairCostInitial, _levelCostCurve, _cannon, _sail, _hold, _hull, _crowNest, _crewThresholds)

    int _repairCostInitial = 0;
    /// From the share of all upgrades bought to a factor of the repair price.
    Curve _levelCostCurve;
    Cannon _cannon;
    Sail _sail;
    Hold _hold;
    Hull _hull;
    CrowNest _crowNest;
    /// The first that the crew reaches applies, or else the last.
    std::vector<CrewThreshold> _crewThresholds;

private:
    const CrewThreshold& ThresholdOf(int currentCrew, int maxCrew) const;
};

}  // namespace Velmora
