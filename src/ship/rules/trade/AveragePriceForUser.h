#pragma once

#include <vector>

#include "engine/data/Fields.h"
#include "ship/rules/trade/ResourceType.h"

namespace Velmora {

struct AveragePriceData {
    VELMORA_FIELDS(_type, _value)

    ResourceType _type = ResourceType::None;
    int _value = 0;
};

/// What the player has paid, per unit, for each good in the hold. A good without an entry has no average.
struct AveragePriceForUser {
    static constexpr float oneResourceAtATimeThreshold = 0.25f;
    /// As the amount given to `UpdateAveragePrice`, this resets the average.
    static constexpr int kSetAvgPriceToZeroCode = 911;

    /// Call after a purchase, once the goods have left the docked port's market and are in the hold.
    void UpdateAveragePrice(ResourceType type, int ammount);
    float CalculateAverage(ResourceType type, int ammount, int currentShipStock) const;
    int GetValueForSelectedType(ResourceType type) const;
    /// Gives the new value, 0.
    int ResetValue(ResourceType type);

    VELMORA_FIELDS(_avgList)

    std::vector<AveragePriceData> _avgList;
};

}  // namespace Velmora
