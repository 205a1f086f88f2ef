#include "engine/Modules.h"
#include "engine/scene/Wiring.h"

namespace Velmora::Engine {

void InstallPhysics(Types&) {}

}  // namespace Velmora::Engine
