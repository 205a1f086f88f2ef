#pragma once

#include <vector>

#include "foundation/base/ObjectData.h"
#include "ship/rules/ports/PortNames.h"
#include "ship/rules/trade/ResourceType.h"

namespace Velmora {

/// One good in a port's live market.
struct ResourceTownSaveData {
    VELMORA_FIELDS(_rarity, _type, _stock, _daysLeftUntillProduction)

    ResourceRarity _rarity = ResourceRarity::None;
    ResourceType _type = ResourceType::None;
    int _stock = 0;
    int _daysLeftUntillProduction = 0;
};

/// A town's own trade: past the threshold stock, each day has a chance in percent of moving the amount.
struct AiTradeAction {
    VELMORA_FIELDS(_threshold, _chanceToPerformAction, _ammount)

    int _threshold = 0;
    int _chanceToPerformAction = 0;
    int _ammount = 0;
};

struct ResourceTownBalanceData {
    VELMORA_FIELDS(_resourceType, _resourceRarity, _localPriceDifferencePercentage, _productionOfCurrentResource,
                   _daysBeforeProduction, _aiBuy, _aiSell)

    ResourceType _resourceType = ResourceType::None;
    ResourceRarity _resourceRarity = ResourceRarity::None;
    int _localPriceDifferencePercentage = 0;
    int _productionOfCurrentResource = 0;
    int _daysBeforeProduction = 0;
    AiTradeAction _aiBuy;   ///< Consumes stock above its threshold.
    AiTradeAction _aiSell;  ///< Brings in stock below its threshold.
};

/// A town's rules for one good, and the stock with which a new game finds it.
using ResourceProperties = ObjectData<ResourceTownSaveData, ResourceTownBalanceData>;

/// What a town's record says about all its goods of one rarity.
struct RarityRules {
    int scarceThreshold = 0;
    int surplusThreshold = 0;
    int maxPrice = 0;  ///< Percent of the local price, at stock 0.
    int minPrice = 0;  ///< At stock 100.
};

/// One town's trading rules.
struct TownResource {
    // Production happens only if it leaves the stock strictly between these.
    static constexpr int kZeroThreshold = 0;
    static constexpr int kAHundredThreshold = 100;

    /// All zero for `None`.
    RarityRules RulesFor(ResourceRarity rarity) const;

    VELMORA_FIELDS(_townId, _resourcesList, _commonResourceScarceAlertThreshold, _commonResourceSurplusAlertThreshold,
                   _rareResourceScarceAlertThreshold, _rareResourceSurplusAlertThreshold,
                   _exoticResourceScarceAlertThreshold, _exoticResourceSurplusAlertThreshold, _commonResourceMaxPrice,
                   _commonResourceMinPrice, _rareResourceMaxPrice, _rareResourceMinPrice, _exoticResourceMaxPrice,
                   _exoticResourceMinPrice)

    PortNames _townId = PortNames::None;
    std::vector<ResourceProperties> _resourcesList;
    int _commonResourceScarceAlertThreshold = 0;
    int _commonResourceSurplusAlertThreshold = 0;
    int _rareResourceScarceAlertThreshold = 0;
    int _rareResourceSurplusAlertThreshold = 0;
    int _exoticResourceScarceAlertThreshold = 0;
    int _exoticResourceSurplusAlertThreshold = 0;
    int _commonResourceMaxPrice = 0;
    int _commonResourceMinPrice = 0;
    int _rareResourceMaxPrice = 0;
    int _rareResourceMinPrice = 0;
    int _exoticResourceMaxPrice = 0;
    int _exoticResourceMinPrice = 0;
};

struct GlobalResource {
    VELMORA_FIELDS(_resourceType, _goldAmountPerTon)

    ResourceType _resourceType = ResourceType::None;
    int _goldAmountPerTon = 0;
};

struct GlobalResources {
    /// 0 for a good that is not listed.
    int GetResourceTypeGlobalPrice(ResourceType resourceType) const;

    VELMORA_FIELDS(_globalResources, _maximumCapacityForEachResource)

    std::vector<GlobalResource> _globalResources;
    int _maximumCapacityForEachResource = 100;
};

}  // namespace Velmora
