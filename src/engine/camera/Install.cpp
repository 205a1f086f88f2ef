#include "engine/Modules.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Wiring.h"

namespace Velmora::Engine {

void InstallCamera(Types& types) {
    types.Add<Camera>();
}

}  // namespace Velmora::Engine
