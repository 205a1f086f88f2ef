/*
 * Checks the content that other code relies on without asking. `AddStartChecks` registers three
 * named checks, which go through the assets of their types and log an error for each fault they
 * compare for, so that one run can report several.
 */
#include "foundation/save/StartChecks.h"

#include <algorithm>

#include "engine/scene/ContentChecks.h"
#include "foundation/flow/DataSceneManager.h"
#include "foundation/save/PlayerProgress.h"
#include "foundation/services/PlayServices.h"
#include "ship/rules/ports/SO_WorldMapPortsBalance.h"

namespace Velmora {
namespace {

void CheckNewGame() {
    const ShipModule& module = ShipModule::Current();
    for (const SO_NewUser* user : Assets::All<SO_NewUser>()) {
        const ShipData& ship = user->_playerNew;
        ship.Validate(module);
        if (ship._dockedPort != module._worldMapPorts->_startingPort)
            LogError("{} is not docked at the starting port", user->AssetName());
        // Both the goods and their order must match `kGoods`: a missing good, a repeated one or
        // two that have changed places all fail.
        if (!std::ranges::equal(ship._averagePricesForUser._avgList, kGoods, {}, &AveragePriceData::_type))
            LogError("{} needs an average price for each good", user->AssetName());
    }
}

template <class Id>
void RequireOneReferenceEach(Id SceneReference_SO::* field) {
    // Counts the assets whose `field` holds the id, so that a missing reference and a doubled one
    // are both logged. None stands for no place or quest and needs no asset.
    for (const Id id : EnumValues<Id>())
        if (id != Id::None && std::ranges::count(Assets::All<SceneReference_SO>(), id, field) != 1)
            LogError("{} needs exactly one scene reference", EnumName(id));
}

void CheckSceneReferences() {
    RequireOneReferenceEach(&SceneReference_SO::_townID);
    RequireOneReferenceEach(&SceneReference_SO::_questID);
}

void CheckAchievements() {
    for (const AchievementCatalogue* catalogue : Assets::All<AchievementCatalogue>()) {
        // The catalogue holds its ids as text, so they are compared with the names of the
        // constants.
        for (const AchievementId id : EnumValues<AchievementId>())
            if (std::ranges::count(catalogue->_achievements, EnumName(id), &Achievement::id) != 1)
                LogError("{} must be listed exactly once", EnumName(id));
        for (const Achievement& entry : catalogue->_achievements)
            if (entry.name.empty() || entry.description.empty() || !entry.icon || entry.steps < 1)
                LogError("{} needs a name, a description, an icon and a step", entry.id);
    }
}

}  // namespace

void AddStartChecks(ContentChecks& checks) {
    checks.Add("new game", CheckNewGame);
    checks.Add("scene references", CheckSceneReferences);
    checks.Add("achievements", CheckAchievements);
}

}  // namespace Velmora
