#pragma once

#include "engine/platform/GameOptions.h"

namespace CLI {
class App;
}

namespace Velmora {

/// Adds --data-dir and --size, which the game and the developer tool share.
void AddCommonOptions(CLI::App& app, GameOptions& options);

}  // namespace Velmora
