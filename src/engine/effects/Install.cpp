/*
 * Adds the component types to `types` and puts `Effect::AdvanceAll` on the effects phase; of these
 * types it moves the particle system and the two trails, as the others do not derive from
 * `Effect`.
 */
#include "engine/Modules.h"
#include "engine/effects/FeedbackSequence.h"
#include "engine/effects/Flock.h"
#include "engine/effects/Highlight.h"
#include "engine/effects/HitFeedback.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailView.h"
#include "engine/effects/WeaponTrail.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Wiring.h"

namespace Velmora::Engine {

void InstallEffects(Types& types) {
    types.Add<FeedbackSequence, Flock, Highlight, HitFeedback, ParticleSystem, TrailView, WeaponTrail>();
    Global<FrameLoop>().On(Phase::Effects, Effect::AdvanceAll);
}

}  // namespace Velmora::Engine
