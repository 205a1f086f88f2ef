/*
 * Registers the physics components and hooks taps, the simulation step and the showing of bodies
 * into the frame loop, each under its own phase.
 */
#include "engine/Modules.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WorldTaps.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Wiring.h"

namespace Velmora::Engine {

void InstallPhysics(Types& types) {
    types.Add<Body, Collider, TapTarget>();
    FrameLoop& frame = Global<FrameLoop>();
    frame.On(Phase::WorldTaps, [] { Global<WorldTaps>().Update(); });
    frame.On(Phase::Physics, [] { Global<PhysicsWorld>().Step(); });
    frame.On(Phase::AfterPhysics, PhysicsWorld::ShowBodies);
}

}  // namespace Velmora::Engine
