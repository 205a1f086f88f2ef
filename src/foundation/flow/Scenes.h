#pragma once

namespace Velmora {

/// `Town` and `Beatemup` each stand for several scenes: the current port and the current quest say which.
enum class Scenes { None, Preload, Login, Town, World, CapitanQuarter, Forge, Beatemup, Story, TutorialOverlay };

enum class TownID { None, TownPirate1, TownPirate2, TownColony1, TownColony2 };

}  // namespace Velmora
