/*
 * Adds the gesture module's three types to the registry passed in; nothing here runs per frame.
 */
#include "engine/Modules.h"
#include "engine/data/Types.h"
#include "engine/gesture/DrawArea.h"
#include "engine/gesture/GesturePattern.h"
#include "engine/gesture/PatternDrawer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Wiring.h"

namespace Velmora::Engine {

void InstallGesture(Types& types) {
    types.Add<GesturePattern, DrawArea, PatternDrawer>();
}

}  // namespace Velmora::Engine
