/*
 * Prices a blueprint and crafts it: the gold is taken first, then the blueprint is exchanged for
 * its item, and last a popup is raised if one is set.
 */
#include "items/rules/Forge.h"

#include "foundation/services/PopupWrapper.h"
#include "items/rules/Blueprint.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {

namespace {

std::string_view ColorOf(ItemRarity rarity) {
    // Any rarity other than common and rare gets the last colour.
    if (rarity == ItemRarity::Common) return "#bfe817";
    return rarity == ItemRarity::Rare ? "#1673ff" : "#ad13fc";
}

}  // namespace

int Forge::PriceOf(const Blueprint& blueprint, const ShipModule& ship) {
    const int cost = blueprint._balance._cost;
    // At 5 percent a point, 4 points of charisma take 40 off a cost of 200, leaving 160.
    return cost - ship._equipmentManager.BonusCraftingGold(cost);
}

bool Forge::AttemptToCraft(const Blueprint* blueprint, ShipModule& ship) const {
    if (!blueprint) return false;
    // `Blueprint::Forge` takes no payment, so a failed one has to return before it runs.
    if (!ship.ConsumeGold(PriceOf(*blueprint, ship))) {
        LogInfo("Not Enought Gold For: {}", blueprint->_balance._name);
        return false;
    }
    blueprint->Forge(ship._inventory);
    const Item& item = *blueprint->GetItem();
    if (_popupWrapper)
        _popupWrapper->OnMenuActivation.Raise(
            fmt::format("<color={}>[{}]</color> has been added to inventory.", ColorOf(item.Rarity()), item.Name()),
            item.Icon().icon);
    return true;
}

}  // namespace Velmora
