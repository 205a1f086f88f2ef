#pragma once

#include "engine/core/Namespace.h"

namespace Velmora::Engine {
struct ContentChecks;
}

namespace Velmora {

/// What starting a game, changing scenes and the achievements take for granted in their content.
void AddStartChecks(ContentChecks& checks);

}  // namespace Velmora
