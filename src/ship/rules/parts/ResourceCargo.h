#pragma once

#include <vector>

#include "ship/rules/parts/PartData.h"
#include "ship/rules/trade/ResourceType.h"

namespace Velmora {

class SO_Resources;

struct CargoSaveData {
    VELMORA_FIELDS(_type, _slotOrder, _currentAmmount, _slotIntact)

    ResourceType _type = ResourceType::None;
    int _slotOrder = 0;
    int _currentAmmount = 0;
    /// A lost container counts for nothing until the hold is repaired.
    bool _slotIntact = true;
};

/// One container, which holds one kind of good at a time.
struct ResourceSlot {
    int AvailableSlotSpace() const { return _maxCapacity - _cargoSaveData._currentAmmount; }
    /// Intact, and given over to that good; with `None`, intact and empty.
    bool Holds(ResourceType type) const { return _cargoSaveData._slotIntact && _cargoSaveData._type == type; }
    // Each gives the part of the request that is left for other containers.
    int LoadResInSlot(int attemptAmmount);
    int UnloadResFromSlot(int attemptAmmount);

    CargoSaveData _cargoSaveData;
    int _maxCapacity = 0;
};

struct ShipResources {
    void SaveValues(const std::vector<ResourceSlot>& resourceSlots);

    VELMORA_FIELDS(_cargoSave)

    std::vector<CargoSaveData> _cargoSave;
};

/// What the hold carries.
class ResourceCargo {
public:
    /// Tops up the good's containers before it opens empty ones. All or nothing.
    bool LoadResources(ResourceType resourceType, int ammount);
    /// Takes from the last container first. All or nothing.
    bool UnloadResources(ResourceType resourceType, int ammount);

    int GetAvailableSpaceForType(ResourceType resourceType) const;
    int AvaibleResourcesOfType(ResourceType resourceType) const;
    int GetTototalSpace() const;
    int GetTotalOcupiedSpace() const;
    std::vector<ResourceType> GetTypesOfAvailableResources() const;

    void EnableSlot(int index) { _slot.at(index)._cargoSaveData._slotIntact = true; }
    /// Saved containers that the level has no room for are dropped; missing ones are empty.
    void LoadData(const ShipResources& savedResources, const HoldData& level);
    /// Adds the containers that the level brings, and gives all of them its capacity.
    void SetNumberOfSlots(const HoldData& level);

    VELMORA_FIELDS(_available)

    std::vector<ResourceSlot> _slot;
    /// The catalogue of goods.
    SO_Resources* _available = nullptr;

private:
    int SumIntact(const auto& figure) const;
};

}  // namespace Velmora
