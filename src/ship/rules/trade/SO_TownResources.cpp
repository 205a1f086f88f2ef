/*
 * Expands the compact market description into one full trading record per town, and finds records
 * by port. On loading, each town first gets the default rules for all goods, and then those named
 * under a role are replaced by that role's rules.
 */
#include "ship/rules/trade/SO_TownResources.h"

#include <algorithm>

namespace Velmora {

// The pointer leads into the vector of towns, so adding or removing a town can invalidate it.
const TownResource* SO_TownResources::GetTownResourceById(PortNames portName) const {
    const auto found = std::ranges::find(balance.townResources, portName, &TownResource::_townId);
    return found == balance.townResources.end() ? nullptr : &*found;
}

int SO_TownResources::GetResourceTypeGlobalPrice(ResourceType resourceType) const {
    return balance._globalResourcesSO.GetResourceTypeGlobalPrice(resourceType);
}

TownResource& SO_TownResources::AddNewTown() {
    TownResource& town = balance.townResources.emplace_back(_townDefaults);
    // Appends behind anything `_townDefaults` lists itself; `OnLoad` finds goods by position and
    // so needs that list to be empty.
    for (const ResourceType good : kGoods) town._resourcesList.push_back(Describe(good, _ordinaryGood));
    return town;
}

void SO_TownResources::RemoveTown(int targetIndex) {
    // The index must be that of an existing record.
    balance.townResources.erase(balance.townResources.begin() + targetIndex);
}

void SO_TownResources::OnLoad() {
    for (const auto& [port, goodsByRole] : _markets) {
        TownResource& town = AddNewTown();
        town._townId = port;
        for (const auto& [role, goods] : goodsByRole) {
            if (!_roles.contains(role))
                throw Error("{}: {} uses the unknown role \"{}\"", AssetName(), EnumName(port), role);
            // `kGoods` starts at `Wood`, which is 1, so `Iron`, 5, is at index 4. A good named
            // under two roles keeps the later one in the map's alphabetical order.
            for (const ResourceType good : goods)
                town._resourcesList.at(static_cast<size_t>(good) - 1) = Describe(good, _roles.at(role));
        }
    }
}

// Takes the role by value, so the shared template is not altered. Type and rarity go into both
// halves; a good missing from `_rarities` keeps the role's own rarity.
ResourceProperties SO_TownResources::Describe(ResourceType good, ResourceProperties role) const {
    role._save._type = role._balance._resourceType = good;
    if (_rarities.contains(good)) role._save._rarity = role._balance._resourceRarity = _rarities.at(good);
    return role;
}

}  // namespace Velmora
