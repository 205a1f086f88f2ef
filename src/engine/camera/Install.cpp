/*
 * Registers the camera components and hooks their movement into the frame loop's camera phase.
 */
#include "engine/Modules.h"
#include "engine/camera/CameraDriver.h"
#include "engine/camera/DollyTrack.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/platform/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/LiveSet.h"
#include "engine/scene/Wiring.h"

namespace Velmora::Engine {

void InstallCamera(Types& types) {
    types.Add<Camera, CameraDriver, DollyTrack, VirtualCamera>();
    Global<FrameLoop>().On(Phase::Cameras, [] {
        // Virtual cameras go first, so that a driver copies the shot of this frame and not the
        // last one.
        LiveSet<VirtualCamera>::ForEach([](VirtualCamera& camera) { camera.Advance(Time::Delta()); });
        LiveSet<CameraDriver>::ForEach([](CameraDriver& driver) { driver.Advance(Time::Delta()); });
    });
}

}  // namespace Velmora::Engine
