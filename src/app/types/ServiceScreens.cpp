/*
 * Registers the level loader and the screens for achievements and the leaderboard. PlayServices
 * and AchievementCatalogue aren't in this list: InstallSaves adds them, and InstallGame runs it
 * just before.
 */
#include "app/GameTypes.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/achievements/AchievementList.h"
#include "foundation/achievements/AchievementNotice.h"
#include "foundation/achievements/AchievementView.h"
#include "foundation/achievements/Leaderboard.h"
#include "foundation/flow/DataSceneManager.h"
#include "foundation/flow/LoadingTooltipDatas.h"
#include "foundation/loading/LevelLoader.h"
#include "foundation/services/PlayServices.h"

namespace Velmora {

void InstallServiceScreens(Types& types) {
    types.Add<LevelLoader, AchievementList, AchievementNotice, AchievementView, Leaderboard>();
}

}  // namespace Velmora
