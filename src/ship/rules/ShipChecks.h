#pragma once

#include "engine/core/Namespace.h"

namespace Velmora::Engine {
struct ContentChecks;
}

namespace Velmora {

/// What the ship's and the ports' rules take for granted in their content.
void AddShipChecks(ContentChecks& checks);

}  // namespace Velmora
