#include "engine/Modules.h"
#include "engine/scene/Wiring.h"

namespace Velmora::Engine {

void InstallEffects(Types&) {}

}  // namespace Velmora::Engine
