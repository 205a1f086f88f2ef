/*
 * Saves, loads and repairs the ship's parts together, and works out the price of repair and the
 * effect of the crew's size. Parts are reached by type through arrays in enum order. The crew's
 * effect and its colour come from the same threshold lookup, so they cannot disagree.
 */
#include "ship/rules/parts/ShipComponents.h"

#include <algorithm>
#include <cmath>

namespace Velmora {

void ShipUpgrades::SaveValues(const ShipComponents& components) {
    _cannonSave = components._cannon.status;
    _hullSave = components._hull.status;
    _holdSave = components._hold.status;
    _sailSave = components._sail.status;
    _crowNestSave = components._crowNest.status;
}

const ShipPartSaveData& ShipUpgrades::Of(ShipComponentType type) const {
    // The list follows the enum, not the order of the fields. The array is temporary but holds
    // pointers, so the returned reference is to the member itself.
    return *std::array{&_cannonSave, &_sailSave, &_hullSave, &_crowNestSave, &_holdSave}.at(static_cast<size_t>(type));
}

void ShipComponents::LoadData(const ShipUpgrades& savedUpgrades) {
    for (const ShipComponentType type : EnumValues<ShipComponentType>()) Part(type).LoadData(savedUpgrades.Of(type));
}

void ShipComponents::RepairAllParts() {
    for (IShipPart* part : Parts()) part->Repair();
}

int ShipComponents::GetGoldToRepairAll(float shipHealth) const {
    int levelSum = 0;
    int levelSpan = 0;
    for (const IShipPart* part : Parts()) {
        levelSum += part->GetLevel();
        levelSpan += part->LevelCount() - 1;
    }
    // Levels summing to 10 out of 20 read the curve at 0.5. If that gives 2, a ship at 0.75 health
    // with an initial cost of 100 pays 0.25 * 2 * 100 = 50. With no upgrades the sum counts as 1,
    // so the curve is not read at 0.
    const float factor =
        _levelCostCurve.Evaluate(static_cast<float>(std::max(levelSum, 1)) / static_cast<float>(levelSpan));
    return Truncate(std::ceil((1 - shipHealth) * factor * static_cast<float>(_repairCostInitial)));
}

int ShipComponents::GetThresholdEffectOfCrew(int currentCrew, int maxCrew) const {
    return ThresholdOf(currentCrew, maxCrew)._crewThersholdEffect;
}

Color ShipComponents::GetThresholdColorOfCrew(int currentCrew, int maxCrew) const {
    return ThresholdOf(currentCrew, maxCrew)._thresholdColor;
}

const ShipComponents::CrewThreshold& ShipComponents::ThresholdOf(int currentCrew, int maxCrew) const {
    const float percent = static_cast<float>(currentCrew) / static_cast<float>(maxCrew) * 100.0f;
    // The first match wins, so thresholds must run from high to low, or a low one would hide those
    // after it.
    for (const CrewThreshold& threshold : _crewThresholds)
        if (percent >= static_cast<float>(threshold._crewThresholdValue)) return threshold;
    return _crewThresholds.at(_crewThresholds.size() - 1);
}

}  // namespace Velmora
