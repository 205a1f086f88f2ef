#pragma once

#include <map>

#include "foundation/base/BuildScriptTemplate.h"
#include "ship/rules/trade/TownResource.h"

namespace Velmora {

struct ResourceData {
    VELMORA_FIELDS(_globalResourcesSO, townResources)

    GlobalResources _globalResourcesSO;
    std::vector<TownResource> townResources;
};

/// The world's prices and every town's trading rules.
///
/// Content need not spell out ten goods for each town. Under `_markets` a town names the goods that play a role there,
/// such as "grows" or "lacks", and its record is made from `_townDefaults` and those `_roles`.
class SO_TownResources final : public BuildScriptTemplate<ResourceData> {
public:
    /// Null if the town has no record.
    const TownResource* GetTownResourceById(PortNames portName) const;
    int GetResourceTypeGlobalPrice(ResourceType resourceType) const;

    /// Appends a record with the default rules for every good.
    TownResource& AddNewTown();
    void RemoveTown(int targetIndex);

    VELMORA_FIELDS_WITH(BuildScriptTemplate, _rarities, _townDefaults, _ordinaryGood, _roles, _markets)

private:
    using GoodsByRole = std::map<std::string, std::vector<ResourceType>>;

    void OnLoad() override;
    ResourceProperties Describe(ResourceType good, ResourceProperties role) const;

    std::map<ResourceType, ResourceRarity> _rarities;
    TownResource _townDefaults;
    ResourceProperties _ordinaryGood;
    std::map<std::string, ResourceProperties> _roles;
    std::map<PortNames, GoodsByRole> _markets;
};

}  // namespace Velmora
