#pragma once

#include "engine/core/Namespace.h"

namespace Velmora::Engine {
struct ContentChecks;
}

namespace Velmora {

/// The rules that the chart, its ports and its fog must keep.
void AddSeaChecks(ContentChecks& checks);

}  // namespace Velmora
