#pragma once

#include "ship/rules/ports/PortRecords.h"

namespace Velmora {

class SO_TownResources;

enum class ResourceAlertType { None, Scarce, Surplus };

/// The good that a port's marker points out. `type` is `None` when there is nothing to show.
struct ResourceAlert {
    ResourceType type = ResourceType::None;
    ResourceAlertType alert = ResourceAlertType::None;
};

/// One port in play. Its population and quest states live in `_balance`; its market, whether it was visited and its
/// counters live in `_save`.
class PortMapData : public ObjectData<PortSaveData, PortBalanceData> {
public:
    static constexpr int kCommonAndRareResourcePercentageThreshold = 100;
    static constexpr int kExoticResourcePercentageThreshold = 50;

    PortNames ID() const { return _balance._id; }
    TownPopulation& Population() { return _balance._townPopulation; }
    TownQuestProgress& QuestProgress() { return _balance._townQuestProgress; }

    /// Makes it the port that a new game finds, with a market seeded from its own town record. The name stays.
    void Reset(const PortBalanceData& balance, const SO_TownResources& trade);
    PortSaveData CreateSaveData() const;
    /// A record without a market keeps the fresh one.
    void LoadSaveData(PortSaveData save);

    /// Null if the trade asset has no record for this port.
    const TownResource* CurrentPortResourcesBalanceData() const;
    /// The same record, for code that cannot do without it.
    const TownResource& TradeRules() const;

    // A good that the market does not list gives 0, `None` or false.
    int MaxCapacity() const;
    int GetStockOfSpecificResource(ResourceType type) const;
    ResourceRarity GetResourceRarity(ResourceType type) const;
    bool IsResourceProduced(ResourceType type) const;
    int GetLeftSpaceForResource(ResourceType type) const;

    float GetLocalPriceForSpecificResource(ResourceType type) const;
    int GeCurrentResourceFinalPercentagePrice(const ResourceTownSaveData& currentResource, int stock) const;
    /// The unit price if the stock were `resourceFromTown`.
    float CalculatePriceForCurrentAmmountOfResource(int resourceFromTown, const ResourceTownSaveData& resource) const;
    float GetPriceForCurrentCapacityInPort(ResourceType type) const;
    /// The unit price after a trade of `newAmount`.
    float ShowPriceForNextPreviewAmmount(ResourceType type, int newAmount, bool isBuying) const;
    float GetTradePrice(ResourceType type, int amount, bool isBuying) const;
    /// The most units that cost strictly less than the gold, whatever the stock; -1 with no gold.
    int GetResourceAbleToBuyBasedOnGold(ResourceType type, int targetGold) const;

    /// The player buys. The caller keeps the amount within the stock.
    bool UnloadResourceFromTown(ResourceType type, int ammount);
    /// The player sells. False if the market has no room.
    bool LoadResourceToShip(ResourceType type, int ammount);

    ResourceAlert GetTheResourceWithTheHighestDegreeOfAlert() const;

    VELMORA_FIELDS(_name, _portType)

    /// In neither half, so a rename lasts until the game ends, whichever slot is played.
    std::string _name = "Undiscovered";
    TownPortType _portType = TownPortType::None;

private:
    const ResourceTownSaveData* Find(ResourceType type) const;
    bool ChangeStock(ResourceType type, int change);
    ResourceTownSaveData MostPressing(ResourceAlertType kind) const;
    const GlobalResources& WorldPrices() const;

    const SO_TownResources* _trade = nullptr;
};

}  // namespace Velmora
