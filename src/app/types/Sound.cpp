#include "app/GameTypes.h"
#include "engine/scene/Wiring.h"

namespace Velmora {

void InstallSound(Types&) {}

}  // namespace Velmora
