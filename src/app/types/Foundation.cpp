/*
 * Registers two general classes from foundation/base, as the first step of InstallGame.
 */
#include "app/GameTypes.h"
#include "engine/scene/Wiring.h"
#include "foundation/base/AnimatorBoolDeactivate.h"
#include "foundation/base/Stats.h"

namespace Velmora {

void InstallFoundation(Types& types) {
    types.Add<AnimatorBoolDeactivate, StatVariable>();
}

}  // namespace Velmora
