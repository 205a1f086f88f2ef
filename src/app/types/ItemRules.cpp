/*
 * Registers items, their blueprints, their balance tables and the ship's cosmetic items, then adds
 * the checks on item content.
 */
#include "app/GameTypes.h"
#include "engine/render/Model.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ContentChecks.h"
#include "engine/scene/Wiring.h"
#include "items/rules/BalanceTables.h"
#include "items/rules/BlueprintDataBase.h"
#include "items/rules/ItemChecks.h"
#include "ship/rules/cosmetics/CosmeticItems.h"

namespace Velmora {

void InstallItemRules(Types& types) {
    types.Add<HatItem, SuitItem, SwordItem, GunItem, SO_Hats, SO_Suits, SO_Swords, SO_Guns>();
    types.Add<Luck, Charisma, Seamanship, BonusBleed, BonusSlow, BonusStun>();
    // One kind of equipment spans two lists: a hat has HatItem and SO_Hats above, and
    // Blueprint_Hat here.
    types.Add<Blueprint_Hat, Blueprint_Suit, Blueprint_Sword, Blueprint_Gun, BlueprintDataBase>();
    types.Add<SO_ItemBalance, SO_BlueprintBalance_Equipment>();
    types.Add<AestheticColorItem, SailCrestItem, FigurineItem, RailingItem>();
    types.Add<SO_AestheticColors, SO_SailCrest, SO_Figurine, SO_Railings>();
    // The checks go into a global, not into types.
    AddItemChecks(Global<ContentChecks>());
}

}  // namespace Velmora
