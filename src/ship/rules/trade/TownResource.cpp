/*
 * Answers two lookups in the trading rules, a town's figures for a rarity and the world price of a
 * good, with zeros where nothing matches.
 */
#include "ship/rules/trade/TownResource.h"

#include <algorithm>

namespace Velmora {

RarityRules TownResource::RulesFor(ResourceRarity rarity) const {
    switch (rarity) {
        // The values follow the member order of `RarityRules`: scarce, surplus, highest price,
        // lowest price. All are ints, so a swapped pair would still compile.
        case ResourceRarity::Common:
            return {_commonResourceScarceAlertThreshold, _commonResourceSurplusAlertThreshold, _commonResourceMaxPrice,
                    _commonResourceMinPrice};
        case ResourceRarity::Rare:
            return {_rareResourceScarceAlertThreshold, _rareResourceSurplusAlertThreshold, _rareResourceMaxPrice,
                    _rareResourceMinPrice};
        case ResourceRarity::Exotic:
            return {_exoticResourceScarceAlertThreshold, _exoticResourceSurplusAlertThreshold, _exoticResourceMaxPrice,
                    _exoticResourceMinPrice};
        case ResourceRarity::None: break;
    }
    return {};
}

int GlobalResources::GetResourceTypeGlobalPrice(ResourceType resourceType) const {
    // If a good is listed twice, the first entry counts.
    const auto found = std::ranges::find(_globalResources, resourceType, &GlobalResource::_resourceType);
    return found == _globalResources.end() ? 0 : found->_goldAmountPerTon;
}

}  // namespace Velmora
