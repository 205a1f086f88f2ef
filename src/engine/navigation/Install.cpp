/*
 * Registers NavAgent and, in the navigation phase, advances each live agent by the frame's time;
 * disabled agents have left the live set and stay put.
 */
#include "engine/Modules.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/LiveSet.h"
#include "engine/scene/Wiring.h"

namespace Velmora::Engine {

void InstallNavigation(Types& types) {
    types.Add<NavAgent>();
    Global<FrameLoop>().On(Phase::Navigation,
                           [] { LiveSet<NavAgent>::ForEach([](NavAgent& agent) { agent.Advance(Time::Delta()); }); });
}

}  // namespace Velmora::Engine
