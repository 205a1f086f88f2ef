/*
 * Fills one Types registry by running the areas' installers on it in turn. main doesn't call
 * InstallGame itself but hands it to Game; a new area's installer needs a call here to take part.
 */
#include "app/GameTypes.h"

namespace Velmora {

void InstallGame(Types& types) {
    InstallFoundation(types);
    InstallSound(types);
    InstallDeveloperComponents(types);
    InstallCommonWidgets(types);
    InstallSaves(types);
    InstallServiceScreens(types);
    InstallTitle(types);
    InstallShipRules(types);
    InstallItemRules(types);
    InstallQuestRules(types);
    InstallTavern(types);
    InstallShipMenu(types);
    InstallGuideScreens(types);
    InstallPlatforming(types);
    InstallLevels(types);
    InstallTownHub(types);
    InstallSea(types);
    InstallMapScreens(types);
    InstallFighters(types);
    InstallCombatScreens(types);
    InstallSideScreens(types);
}

}  // namespace Velmora
