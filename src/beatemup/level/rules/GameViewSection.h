#pragma once

namespace Velmora {

/// What the player is doing in a level.
enum class GameViewSection { None, Platformer, Combat };

}  // namespace Velmora
