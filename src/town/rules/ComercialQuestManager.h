#pragma once

#include <vector>

#include "engine/data/Asset.h"
#include "town/rules/ComercialQuestData.h"

namespace Velmora {

enum class ResourceRarity;
class PortMapData;
class ShipModule;

/// How much a port asks for.
class RandomQuestData final : public Asset {
public:
    /// A random amount if the port is short of the good, otherwise its stock and some more.
    int HandleCommercialQuestWantedQuantity(int amount, ResourceRarity resourceRarity) const;

    VELMORA_FIELDS(_procentualAdded)

    int _procentualAdded = 0;
};

/// Goods that ports may ask for once that many pieces of the map are open.
struct UnlockedResourceZone {
    VELMORA_FIELDS(_zoneCount, _resources)

    int _zoneCount = 0;
    std::vector<ResourceType> _resources;
};

/// Keeps the contracts. A port has at most one, offered or accepted, and rests for some weeks after it ends.
class ComercialQuestManager {
public:
    static constexpr int kCommercialQuestTimeoutMin = 14;
    static constexpr int kCommercialQuestTimeoutMax = 35;  // not included

    /// Has the port that the ship is in make an offer today, if it may. True if it did.
    bool AttemptToGenerateQuest(const ShipModule& ship);
    /// A contract for that good at the port's stock and price. It joins no list.
    ComercialQuestData GenerateComercialQuest(const PortMapData& port, ResourceType resourceType, int startDate) const;
    /// Ends one accepted contract whose last day has passed, so call it until it gives false. Offers never expire.
    bool UpdateQuestTimers(int currentDay);

    // The player's three answers. Each saves the game, and the first two drop the offers of all ports.
    void AcceptQuest(ComercialQuestData quest);
    void DeclineQuest(ShipModule& ship);
    /// Hands over the goods and takes the pay. False if the hold has too few, or the contract is not an accepted one.
    bool AttemptToComplete(ComercialQuestData quest, ShipModule& ship);

    bool CheckIfTownHasQuest(PortNames portName) const { return ActiveQuestOf(portName) || OfferOf(portName); }
    bool CheckIfTownHasQuest(PortNames portName, ResourceType type) const {
        return GetComercialQuest(portName, type) || GetComercialQuestInactive(portName, type);
    }
    bool CheckIfTownHasQuestThatIsNotAccepted(PortNames portName) const { return OfferOf(portName); }
    bool CheckIfTownHastAcceptedQuest(PortNames portName) const { return ActiveQuestOf(portName); }

    // Null if there is none. The pointers last only until a list changes: keep a copy.
    const ComercialQuestData* ActiveQuestOf(PortNames portName) const;
    const ComercialQuestData* OfferOf(PortNames portName) const;
    const ComercialQuestData* GetComercialQuest(PortNames portName, ResourceType type) const;
    const ComercialQuestData* GetComercialQuestInactive(PortNames portName, ResourceType type) const;

    /// Throws an `Error` for a saved list that no game could have written.
    static void Validate(const std::vector<ComercialQuestData>& quests);

    VELMORA_FIELDS(_data, _unlockedResourceZones)

    RandomQuestData* _data = nullptr;
    /// A good that several reached zones list is drawn that much more often.
    std::vector<UnlockedResourceZone> _unlockedResourceZones;
    std::vector<ComercialQuestData> _questToAccept;
    std::vector<ComercialQuestData> _activeQuests;

private:
    std::vector<ResourceType> ResourcePool() const;
};

}  // namespace Velmora
