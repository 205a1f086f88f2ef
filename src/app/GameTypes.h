#pragma once

#include "engine/core/Namespace.h"

namespace Velmora::Engine {
class Types;
}

namespace Velmora {

/// Makes the game's classes known to the loader, and adds its content checks.
void InstallGame(Types& types);

// The list is kept in app/types/, a file for each area, so that no one file has to include the whole game.
void InstallFoundation(Types& types);
void InstallSound(Types& types);
void InstallDeveloperComponents(Types& types);
void InstallCommonWidgets(Types& types);
void InstallSaves(Types& types);
void InstallServiceScreens(Types& types);
void InstallTitle(Types& types);
void InstallShipRules(Types& types);
void InstallItemRules(Types& types);
void InstallQuestRules(Types& types);
void InstallTavern(Types& types);
void InstallShipMenu(Types& types);
void InstallGuideScreens(Types& types);
void InstallPlatforming(Types& types);
void InstallLevels(Types& types);
void InstallTownHub(Types& types);
void InstallSea(Types& types);
void InstallMapScreens(Types& types);
void InstallFighters(Types& types);
void InstallCombatScreens(Types& types);
/// Screens that the game never opens, reached only from the developer tool.
void InstallSideScreens(Types& types);

}  // namespace Velmora
