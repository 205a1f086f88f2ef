#include "engine/Modules.h"
#include "engine/scene/Wiring.h"

namespace Velmora::Engine {

void InstallRender(Types&) {}

}  // namespace Velmora::Engine
