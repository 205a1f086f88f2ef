#include "app/GameTypes.h"
#include "engine/scene/Wiring.h"

namespace Velmora {

void InstallItemRules(Types&) {}

}  // namespace Velmora
