#include "app/GameTypes.h"
#include "engine/scene/Wiring.h"

namespace Velmora {

void InstallCommonWidgets(Types&) {}

}  // namespace Velmora
