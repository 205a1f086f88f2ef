#include "app/GameTypes.h"
#include "engine/scene/Wiring.h"

namespace Velmora {

void InstallQuestRules(Types&) {}

}  // namespace Velmora
