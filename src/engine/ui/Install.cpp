#include "engine/Modules.h"
#include "engine/scene/Wiring.h"

namespace Velmora::Engine {

void InstallUi(Types&) {}

}  // namespace Velmora::Engine
