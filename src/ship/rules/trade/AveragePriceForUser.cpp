/*
 * Keeps a whole-number average purchase price for each good in `_avgList`. After a purchase the
 * old average, weighted by the units held before, is merged with the cost of the new units, which
 * is worked out from the docked port's market.
 */
#include "ship/rules/trade/AveragePriceForUser.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/SO_Port.h"

namespace Velmora {

void AveragePriceForUser::UpdateAveragePrice(ResourceType type, int ammount) {
    if (ammount == 0) return;
    const int held = ShipModule::Current().Cargo().AvaibleResourcesOfType(type);
    const int average = ammount == kSetAvgPriceToZeroCode ? 0 : RoundHalfEven(CalculateAverage(type, ammount, held));
    // A good without an entry is passed over, and none is added for it.
    for (AveragePriceData& entry : _avgList)
        if (entry._type == type) entry._value = average;
}

float AveragePriceForUser::CalculateAverage(ResourceType type, int ammount, int currentShipStock) const {
    // Also keeps the divisions below from dividing by zero.
    if (currentShipStock <= 0) return 0;
    const PortMapData& port = ShipModule::Current().DockedPort();
    const auto priceAbove = [&](int units) { return port.ShowPriceForNextPreviewAmmount(type, units, false); };
    const auto held = static_cast<float>(currentShipStock);
    // The hold already contains the purchase. With 10 held after buying 4 at an old average of 20,
    // the old worth is 6 * 20 = 120; if the four cost 90 in all, the new average is 210 / 10 = 21.
    const float oldWorth = static_cast<float>(GetValueForSelectedType(type)) * (held - static_cast<float>(ammount));

    // The added quarter tips a single unit's average upwards: 20.3 becomes 20.55 and rounds to 21.
    if (ammount == 1)
        return static_cast<float>(RoundHalfEven((priceAbove(1) + oldWorth) / held + oneResourceAtATimeThreshold));
    int paid = 0;
    for (int unit = 0; unit < ammount; ++unit) paid += RoundHalfEven(priceAbove(unit));
    return static_cast<float>(RoundHalfEven((static_cast<float>(paid) + oldWorth) / held));
}

int AveragePriceForUser::GetValueForSelectedType(ResourceType type) const {
    const auto found = std::ranges::find(_avgList, type, &AveragePriceData::_type);
    return found == _avgList.end() ? 0 : found->_value;
}

int AveragePriceForUser::ResetValue(ResourceType type) {
    UpdateAveragePrice(type, kSetAvgPriceToZeroCode);
    return 0;
}

}  // namespace Velmora
