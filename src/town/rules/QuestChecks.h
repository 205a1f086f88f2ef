#pragma once

#include "engine/core/Namespace.h"

namespace Velmora::Engine {
struct ContentChecks;
}

namespace Velmora {

/// What the fog, the levels, the story, contracts and guide quests take for granted in their content.
void AddQuestChecks(ContentChecks& checks);

}  // namespace Velmora
