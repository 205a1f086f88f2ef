/*
 * Registers the data behind quests, combo cards, guide quests and fog, then adds the quest checks.
 */
#include "app/GameTypes.h"
#include "beatemup/combat/rules/BeatemupGlobalStats.h"
#include "beatemup/combat/rules/ComboAction.h"
#include "beatemup/combat/rules/ComboCardDatabase.h"
#include "beatemup/level/rules/LevelReward.h"
#include "beatemup/level/rules/QuestData.h"
#include "beatemup/level/rules/QuestManager.h"
#include "engine/gesture/GesturePattern.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ContentChecks.h"
#include "engine/scene/Wiring.h"
#include "foundation/flow/DataSceneManager.h"
#include "items/rules/Blueprint.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/cosmetics/CosmeticItems.h"
#include "ship/rules/ports/SO_Port.h"
#include "town/rules/BuildingClickActions.h"
#include "town/rules/GuideQuestData.h"
#include "town/rules/QuestChecks.h"
#include "town/rules/TutorialOverlayWrapper.h"
#include "worldmap/rules/SO_Fog.h"
#include "worldmap/rules/SO_FogBalance.h"

namespace Velmora {

void InstallQuestRules(Types& types) {
    types.Add<BeatemupGlobalStats, GunshotCard, CriticalCard, ComboCardDatabase, ComboCardsBalanceData>();
    types.Add<QuestManager, QuestData, LevelReward, StoryMission, RandomQuestData>();
    // Each kind of guide quest is its own class beside BaseGuideQuestData, so a new kind needs an
    // entry here.
    types.Add<BaseGuideQuestData, TradeGuideQuestData, TravelGuideQuestData, CraftGuideQuestData, CombatGuideQuestData,
              UpgradeGuideQuestData>();
    types.Add<SO_Fog, SO_FogPiece, SO_FogBalance>();
    // Several screen areas, the town hub among them, include the headers of these two but leave
    // the registering to this line. Removing it would take the classes from those areas too.
    types.Add<BuildingClickActions, TutorialOverlayWrapper>();
    AddQuestChecks(Global<ContentChecks>());
}

}  // namespace Velmora
