#include "engine/Modules.h"
#include "engine/data/Types.h"
#include "engine/gesture/GesturePattern.h"

namespace Velmora::Engine {

void InstallGesture(Types& types) {
    types.Add<GesturePattern>();
}

}  // namespace Velmora::Engine
