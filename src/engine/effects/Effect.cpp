/*
 * Moves each live effect on, adding the step to its clock before calling its `Advance`, so that
 * births and ages taken there already count the present step.
 */
#include "engine/effects/Effect.h"

#include "engine/platform/Time.h"
#include "engine/scene/LiveSet.h"

namespace Velmora::Engine {

void Effect::AdvanceAll() {
    LiveSet<Effect>::ForEach([](Effect& effect) {
        const float seconds = effect.unscaledTime ? Time::RealDelta() : Time::Delta();
        effect._now += seconds;
        effect.Advance(seconds);
    });
}

void Effect::OnEnable() {
    Visual::OnEnable();
    LiveSet<Effect>::Join(this);
}

void Effect::OnDisable() {
    Visual::OnDisable();
    LiveSet<Effect>::Leave(this);
}

}  // namespace Velmora::Engine
