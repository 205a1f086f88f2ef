#include "engine/Modules.h"
#include "engine/scene/Wiring.h"

namespace Velmora::Engine {

void InstallAudio(Types&) {}

}  // namespace Velmora::Engine
