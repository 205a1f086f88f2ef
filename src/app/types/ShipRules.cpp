/*
 * Registers the data for the ship's parts, the ports and the traded resources, then adds the
 * checks on ship content.
 */
#include "app/GameTypes.h"
#include "beatemup/combat/rules/ComboCardDatabase.h"
#include "beatemup/level/rules/QuestData.h"
#include "beatemup/level/rules/QuestManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ContentChecks.h"
#include "engine/scene/EventChannel.h"
#include "engine/scene/Template.h"
#include "engine/scene/Wiring.h"
#include "foundation/services/PopupWrapper.h"
#include "items/rules/BlueprintDataBase.h"
#include "ship/rules/ShipChecks.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/cosmetics/CosmeticItems.h"
#include "ship/rules/ports/SO_WorldMapPortsBalance.h"
#include "ship/rules/trade/SO_Resources.h"
#include "ship/rules/trade/SO_TownResources.h"
#include "town/rules/GuideQuestData.h"

namespace Velmora {

void InstallShipRules(Types& types) {
    types.Add<ShipScriptableObject, SO_Sails, SO_Hull, SO_Cannons, SO_CrowNest, SO_Hold>();
    // SO_Port is registered here for the map as well: InstallMapScreens includes its header but
    // has no entry for it.
    types.Add<SO_Port, SO_WorldMapPortsBalance, SO_TownResources, SO_Resources>();
    AddShipChecks(Global<ContentChecks>());
}

}  // namespace Velmora
