/*
 * Holds a port's stock of goods and prices it for trade. `Reset` must come first, as it sets the
 * trade table and builds the stock list from the town's rules; `LoadSaveData` may then replace
 * that list with a saved one. A price starts from the world price, is shifted by the town's local
 * difference, and is scaled by a percentage that falls as stock rises. Trades change the stock
 * through `ChangeStock`, so later prices follow from it. The same stock and rarity also decide
 * which good the port raises an alert for.
 */
#include "ship/rules/ports/PortMapData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "ship/rules/trade/SO_TownResources.h"

namespace Velmora {

void PortMapData::Reset(const PortBalanceData& balance, const SO_TownResources& trade) {
    _balance = balance;
    // Just the address is kept, so the table must outlive its use here. It has to be set before
    // `TradeRules` is called below.
    _trade = &trade;
    _save = {};
    // The stock list takes the order of the town's rules, which `GetLocalPriceForSpecificResource`
    // depends on.
    for (const ResourceProperties& good : TradeRules()._resourcesList)
        _save._townResources.push_back({good._balance._resourceRarity, good._balance._resourceType, good._save._stock});
}

PortSaveData PortMapData::CreateSaveData() const {
    PortSaveData save = _save;
    save._id = ID();
    // Population and quest progress are read from `_balance`, so whatever `_save` holds for them
    // is overwritten in the copy.
    save._townPopulation._currentPopulation = _balance._townPopulation._currentPopulation;
    save._townQuestProgress = _balance._townQuestProgress;
    return save;
}

void PortMapData::LoadSaveData(PortSaveData save) {
    Population()._currentPopulation = save._townPopulation._currentPopulation;
    QuestProgress() = save._townQuestProgress;
    // A save without stock keeps the list that `Reset` built. This must come before the move,
    // which replaces that list.
    if (save._townResources.empty()) save._townResources = _save._townResources;
    _save = std::move(save);
}

const TownResource* PortMapData::CurrentPortResourcesBalanceData() const {
    return _trade ? _trade->GetTownResourceById(ID()) : nullptr;
}

// For callers that cannot go on without the record: it throws where
// `CurrentPortResourcesBalanceData` gives null.
const TownResource& PortMapData::TradeRules() const {
    const TownResource* const rules = CurrentPortResourcesBalanceData();
    if (!rules) throw Error("the port {} has no trade record", EnumName(ID()));
    return *rules;
}

const GlobalResources& PortMapData::WorldPrices() const {
    if (!_trade) throw Error("the port \"{}\" is not in the port table", _name);
    return _trade->balance._globalResourcesSO;
}

// The pointer leads into the stock list itself, so it holds until that list is replaced or
// resized.
const ResourceTownSaveData* PortMapData::Find(ResourceType type) const {
    const auto found = std::ranges::find(_save._townResources, type, &ResourceTownSaveData::_type);
    return found == _save._townResources.end() ? nullptr : &*found;
}

int PortMapData::MaxCapacity() const {
    return WorldPrices()._maximumCapacityForEachResource;
}

int PortMapData::GetStockOfSpecificResource(ResourceType type) const {
    const ResourceTownSaveData* const good = Find(type);
    return good ? good->_stock : 0;
}

ResourceRarity PortMapData::GetResourceRarity(ResourceType type) const {
    const ResourceTownSaveData* const good = Find(type);
    return good ? good->_rarity : ResourceRarity::None;
}

bool PortMapData::IsResourceProduced(ResourceType type) const {
    // Production is read from the town's rules, not from the stock, so a good that has sold out
    // still counts as produced.
    for (const ResourceProperties& good : TradeRules()._resourcesList)
        if (good._balance._resourceType == type) return good._balance._productionOfCurrentResource > 0;
    return false;
}

int PortMapData::GetLeftSpaceForResource(ResourceType type) const {
    const ResourceTownSaveData* const good = Find(type);
    return good ? MaxCapacity() - good->_stock : 0;
}

float PortMapData::GetLocalPriceForSpecificResource(ResourceType type) const {
    const ResourceTownSaveData* const good = Find(type);
    if (!good) return 0;
    // One position serves the stock list, the town's rules and the world prices, so all three must
    // list the goods in the same order. A different order would price one good as another.
    const auto position = static_cast<size_t>(good - _save._townResources.data());
    const int difference = TradeRules()._resourcesList.at(position)._balance._localPriceDifferencePercentage;
    const auto worldPrice = static_cast<float>(WorldPrices()._globalResources.at(position)._goldAmountPerTon);
    // A difference of -20 on a world price of 50 gives -10 + 50 = 40.
    return static_cast<float>(difference) / 100.0f * worldPrice + worldPrice;
}

// The percentage slides from `maxPrice` at no stock towards `minPrice` as stock grows. Suppose a
// maximum of 150, a minimum of 50, a capacity of 200 and a divisor of 100: a common good with
// stock 50 scales to 100, and 150 - 100 * 100 / 200 gives 100 percent. An exotic good uses half
// the capacity as its scale, along with its own divisor.
int PortMapData::GeCurrentResourceFinalPercentagePrice(const ResourceTownSaveData& currentResource, int stock) const {
    const RarityRules rules = TradeRules().RulesFor(currentResource._rarity);
    const bool isExotic = currentResource._rarity == ResourceRarity::Exotic;
    const int divisor = isExotic ? kExoticResourcePercentageThreshold : kCommonAndRareResourcePercentageThreshold;
    const int scale = isExotic ? MaxCapacity() / 2 : MaxCapacity();
    // Divide before multiplying: prices depend on where single precision rounds.
    const int scaledStock =
        Truncate(static_cast<float>(stock) / static_cast<float>(divisor) * static_cast<float>(scale));
    return rules.maxPrice - (rules.maxPrice - rules.minPrice) * scaledStock / MaxCapacity();
}

// `resourceFromTown` is the stock level to price at, not an amount to trade, and the result is for
// one unit.
float PortMapData::CalculatePriceForCurrentAmmountOfResource(int resourceFromTown,
                                                             const ResourceTownSaveData& resource) const {
    const auto percentage = static_cast<float>(GeCurrentResourceFinalPercentagePrice(resource, resourceFromTown));
    return percentage / 100.0f * GetLocalPriceForSpecificResource(resource._type);
}

float PortMapData::GetPriceForCurrentCapacityInPort(ResourceType type) const {
    const ResourceTownSaveData* const good = Find(type);
    return good ? CalculatePriceForCurrentAmmountOfResource(good->_stock, *good) : 0;
}

float PortMapData::ShowPriceForNextPreviewAmmount(ResourceType type, int newAmount, bool isBuying) const {
    const ResourceTownSaveData* const good = Find(type);
    if (!good) return 0;
    // This is the price of one unit once the trade is done, not the cost of the trade.
    const int stock = isBuying ? good->_stock - newAmount : good->_stock + newAmount;
    // A trade that takes the last unit is priced as if one were left; one that takes more than the
    // stock shows 0.
    return stock < 0 ? 0 : CalculatePriceForCurrentAmmountOfResource(std::max(stock, 1), *good);
}

float PortMapData::GetTradePrice(ResourceType type, int amount, bool isBuying) const {
    const ResourceTownSaveData* const good = Find(type);
    float total = 0;
    // Each unit moves the price for the next. From a stock of 10, buying 3 is priced at 10, 9 and
    // 8, and selling 3 at 11, 12 and 13. Buying those back goes through 13, 12 and 11, the same
    // levels. An unknown good costs 0.
    for (int unit = 0; good && unit < amount; ++unit)
        total += CalculatePriceForCurrentAmmountOfResource(good->_stock + (isBuying ? -unit : unit + 1), *good);
    return total;
}

int PortMapData::GetResourceAbleToBuyBasedOnGold(ResourceType type, int targetGold) const {
    const ResourceTownSaveData* const good = Find(type);
    if (!good) return 0;
    // The loop below ends when the cost reaches the gold, so a price of 0 would keep it from
    // ending.
    if (CalculatePriceForCurrentAmmountOfResource(good->_stock + 1, *good) <= 0) {
        LogWarning("Price for a resource is very small or 0, check PortMapData");
        return 0;
    }
    int units = 0;
    for (float cost = 0; cost < static_cast<float>(targetGold); ++units)
        cost += CalculatePriceForCurrentAmmountOfResource(good->_stock - units, *good);
    return units - 1;
}

bool PortMapData::UnloadResourceFromTown(ResourceType type, int ammount) {
    return ChangeStock(type, -ammount);
}

bool PortMapData::LoadResourceToShip(ResourceType type, int ammount) {
    // The goods go into the town's stock, so the room checked is the port's: with a capacity of
    // 100 and a stock of 90, 10 are taken and 11 refused. An unlisted good has no room and is
    // refused for any positive amount.
    return ammount <= GetLeftSpaceForResource(type) && ChangeStock(type, ammount);
}

// The change is signed and applied as given, so limits are for the callers to settle first. False
// means that the port does not list the good.
bool PortMapData::ChangeStock(ResourceType type, int change) {
    const auto found = std::ranges::find(_save._townResources, type, &ResourceTownSaveData::_type);
    if (found == _save._townResources.end()) return false;
    found->_stock += change;
    return true;
}

ResourceAlert PortMapData::GetTheResourceWithTheHighestDegreeOfAlert() const {
    const ResourceTownSaveData scarce = MostPressing(ResourceAlertType::Scarce);
    const ResourceTownSaveData surplus = MostPressing(ResourceAlertType::Surplus);
    // The rarer good wins. At equal rarity the stock nearer its extreme does: if the constant is
    // 100, a scarce stock of 5 beats a surplus of 90, as 5 < 10, but loses to one of 97, as 5 is
    // not below 3. An exact tie goes to the surplus.
    const bool scarcityWins = scarce._rarity == surplus._rarity
                                  ? scarce._stock < TownResource::kAHundredThreshold - surplus._stock
                                  : scarce._rarity > surplus._rarity;
    if (scarcityWins) return {scarce._type, ResourceAlertType::Scarce};
    return {surplus._type, ResourceAlertType::Surplus};
}

// The last listed of the rarest goods that are past their threshold.
ResourceTownSaveData PortMapData::MostPressing(ResourceAlertType kind) const {
    const bool isScarce = kind == ResourceAlertType::Scarce;
    ResourceTownSaveData pick;
    for (const ResourceTownSaveData& good : _save._townResources) {
        // Rarities are compared by their enum order. A good as rare as the pick is not skipped,
        // which is why the last listed one wins.
        if (good._rarity == ResourceRarity::None || good._rarity < pick._rarity) continue;
        const RarityRules rules = TradeRules().RulesFor(good._rarity);
        // Both thresholds are inclusive: a stock exactly at the limit already counts.
        if (isScarce ? good._stock <= rules.scarceThreshold : good._stock >= rules.surplusThreshold) pick = good;
    }
    return pick;
}

}  // namespace Velmora
