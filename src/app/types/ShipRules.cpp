#include "app/GameTypes.h"
#include "engine/scene/Wiring.h"

namespace Velmora {

void InstallShipRules(Types&) {}

}  // namespace Velmora
