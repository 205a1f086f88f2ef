#include "engine/Modules.h"
#include "engine/scene/Wiring.h"

namespace Velmora::Engine {

void InstallNavigation(Types&) {}

}  // namespace Velmora::Engine
