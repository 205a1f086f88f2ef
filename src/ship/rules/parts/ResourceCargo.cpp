/*
 * Keeps the hold's goods in containers and moves amounts in and out of them. A request is first
 * checked against the total for its good, then passed from container to container, each returning
 * what it could not take or give. The totals all go through `SumIntact`, which leaves out lost
 * containers. Capacity comes from `SetNumberOfSlots`, so that must run, alone or through
 * `LoadData`, before anything fits.
 */
#include "ship/rules/parts/ResourceCargo.h"

#include <algorithm>

namespace Velmora {

int ResourceSlot::LoadResInSlot(int attemptAmmount) {
    const int loaded = std::min(attemptAmmount, AvailableSlotSpace());
    _cargoSaveData._currentAmmount += loaded;
    return attemptAmmount - loaded;
}

int ResourceSlot::UnloadResFromSlot(int attemptAmmount) {
    const int unloaded = std::min(attemptAmmount, _cargoSaveData._currentAmmount);
    _cargoSaveData._currentAmmount -= unloaded;
    // An emptied container gives up its type, or it could not take another kind of good later.
    if (_cargoSaveData._currentAmmount == 0) _cargoSaveData._type = ResourceType::None;
    return attemptAmmount - unloaded;
}

void ShipResources::SaveValues(const std::vector<ResourceSlot>& resourceSlots) {
    _cargoSave.clear();
    for (const ResourceSlot& slot : resourceSlots) _cargoSave.push_back(slot._cargoSaveData);
}

int ResourceCargo::SumIntact(const auto& figure) const {
    int sum = 0;
    for (const ResourceSlot& slot : _slot)
        if (slot._cargoSaveData._slotIntact) sum += figure(slot);
    return sum;
}

bool ResourceCargo::LoadResources(ResourceType resourceType, int ammount) {
    // Checking the total first is what makes the load all or nothing, since the loops below change
    // containers as they go.
    if (GetAvailableSpaceForType(resourceType) < ammount) return false;
    // With room for 20 in each, loading 20 when one container holds 15 of the good puts 5 there in
    // the first pass and 15 into an empty one in the second.
    for (const ResourceType held : {resourceType, ResourceType::None}) {
        for (ResourceSlot& slot : _slot) {
            // Without the amount test, empty containers would be marked with the good although
            // nothing went into them.
            if (ammount <= 0 || !slot.Holds(held)) continue;
            ammount = slot.LoadResInSlot(ammount);
            slot._cargoSaveData._type = resourceType;
        }
    }
    return true;
}

bool ResourceCargo::UnloadResources(ResourceType resourceType, int ammount) {
    if (AvaibleResourcesOfType(resourceType) < ammount) return false;
    for (auto slot = _slot.rbegin(); slot != _slot.rend() && ammount > 0; ++slot)
        if (slot->Holds(resourceType)) ammount = slot->UnloadResFromSlot(ammount);
    return true;
}

int ResourceCargo::GetAvailableSpaceForType(ResourceType resourceType) const {
    return SumIntact([resourceType](const ResourceSlot& slot) {
        // Free room in a container that holds another good does not count, as goods are not mixed.
        return slot.Holds(resourceType) || slot.Holds(ResourceType::None) ? slot.AvailableSlotSpace() : 0;
    });
}

int ResourceCargo::AvaibleResourcesOfType(ResourceType resourceType) const {
    return SumIntact([resourceType](const ResourceSlot& slot) {
        return slot.Holds(resourceType) ? slot._cargoSaveData._currentAmmount : 0;
    });
}

int ResourceCargo::GetTototalSpace() const {
    return SumIntact([](const ResourceSlot& slot) { return slot._maxCapacity; });
}

int ResourceCargo::GetTotalOcupiedSpace() const {
    return SumIntact([](const ResourceSlot& slot) { return slot._cargoSaveData._currentAmmount; });
}

std::vector<ResourceType> ResourceCargo::GetTypesOfAvailableResources() const {
    std::vector<ResourceType> types;
    for (const ResourceType good : kGoods)
        if (AvaibleResourcesOfType(good) > 0) types.push_back(good);
    return types;
}

void ResourceCargo::LoadData(const ShipResources& savedResources, const HoldData& level) {
    // Starting from no containers lets `SetNumberOfSlots` build exactly the level's number, each
    // with its capacity, before the saved cargo is laid over them.
    _slot.clear();
    SetNumberOfSlots(level);
    for (size_t i = 0; i < std::min(_slot.size(), savedResources._cargoSave.size()); ++i) {
        CargoSaveData& cargo = _slot[i]._cargoSaveData = savedResources._cargoSave[i];
        // The balance may have been lowered since the game was saved.
        cargo._currentAmmount = std::min(cargo._currentAmmount, level.containerCapacity);
    }
}

void ResourceCargo::SetNumberOfSlots(const HoldData& level) {
    // Containers are added but not removed, so cargo stays where it is: going from 2 to 4 adds
    // positions 2 and 3.
    for (auto position = static_cast<int>(_slot.size()); position < level.nrContainere; ++position)
        _slot.push_back({._cargoSaveData = {._slotOrder = position}});
    for (ResourceSlot& slot : _slot) slot._maxCapacity = level.containerCapacity;
}

}  // namespace Velmora
