#include "app/GameTypes.h"
#include "engine/scene/Wiring.h"
#include "foundation/widgets/ControlSound.h"

namespace Velmora {

void InstallCommonWidgets(Types& types) {
    types.Add<ControlSound>();
    types.AddShorthand("clickSound", {"ControlSound", "sound"});
}

}  // namespace Velmora
