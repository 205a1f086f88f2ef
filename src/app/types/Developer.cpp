/*
 * Registers the developer components. InstallGame calls it without a condition, so the ordinary
 * game knows them too.
 */
#include "app/GameTypes.h"
#include "engine/scene/Wiring.h"
#include "foundation/developer/AppControls.h"
#include "foundation/developer/RaycastingExamples.h"

namespace Velmora {

void InstallDeveloperComponents(Types& types) {
    types.Add<AppControls, RaycastingExamples>();
}

}  // namespace Velmora
