/*
 * Connects animation to the engine: it registers the components, runs them in the frame loop's
 * animation phase, and adds a content check that loads the clips and graphs.
 */
#include "engine/Modules.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimationFile.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Attachment.h"
#include "engine/animation/Bones.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/ContentChecks.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/LiveSet.h"
#include "engine/scene/Wiring.h"

namespace Velmora::Engine {
namespace {

template <class T>
void LoadAll(std::string_view section) {
    for (const std::string& name : AnimationFile::ListAll(section)) {
        try {
            Resource<T>(name);
        } catch (const Error& error) {
            // Logging and going on lets one run report several broken entries. Exceptions other
            // than `Error` pass through.
            LogError("{}", error.what());
        }
    }
}

}  // namespace

void InstallAnimation(Types& types) {
    types.Add<Animator, AnimationEventReceiver, Attachment, Bones, ClipPlayer>();
    Global<FrameLoop>().On(Phase::Animation, [] {
        // Animators take their turn first, so clip players write after them.
        LiveSet<Animator>::ForEach([](Animator& animator) { animator.Animate(); });
        LiveSet<ClipPlayer>::ForEach([](ClipPlayer& player) { player.Animate(); });
    });
    Global<ContentChecks>().Add("animation clips and graphs load", [] {
        // Clips come first, so a broken one is reported by itself before the graphs that use it
        // are tried.
        LoadAll<MotionClip>("clips");
        LoadAll<AnimationGraph>("graphs");
    });
}

}  // namespace Velmora::Engine
