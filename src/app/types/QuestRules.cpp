#include "app/GameTypes.h"
#include "beatemup/combat/rules/BeatemupGlobalStats.h"
#include "beatemup/combat/rules/ComboCardDatabase.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Wiring.h"
#include "town/rules/BuildingClickActions.h"
#include "town/rules/TutorialOverlayWrapper.h"

namespace Velmora {

void InstallQuestRules(Types& types) {
    types.Add<BeatemupGlobalStats, GunshotCard, CriticalCard, ComboCardDatabase, ComboCardsBalanceData>();
    types.Add<BuildingClickActions, TutorialOverlayWrapper>();
}

}  // namespace Velmora
