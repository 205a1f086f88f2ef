#include "engine/Modules.h"
#include "engine/scene/Wiring.h"

namespace Velmora::Engine {

void InstallAnimation(Types&) {}

}  // namespace Velmora::Engine
