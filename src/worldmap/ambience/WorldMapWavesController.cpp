/*
 * Shows the waves of the port where the ship is docked, with each sprite running its own endless
 * loop of fading in, staying, fading out and resting. UpdateWavesState ends the earlier loops and
 * hides their sprites before it looks for the current port's group, so a port without a group
 * shows no waves. Times are drawn anew for each sprite and round, which keeps the waves out of
 * step.
 */
#include "worldmap/ambience/WorldMapWavesController.h"

#include "engine/platform/Random.h"
#include "engine/render/SpriteView.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {

void WorldMapWavesController::UpdateWavesState() {
    DeactivateCurrentWaves();
    // Hidden sprites are included because fading out and DeactivateCurrentWaves both leave waves
    // switched off. The first matching group ends the search.
    for (const WaveLocationGroup* group : Owner().GetAllInChildren<WaveLocationGroup>())
        if (group->_location == ShipModule::Current().PortDocked)
            return ActivateWaves(group->Owner().GetAllInChildren<SpriteView>(Hidden::Include));
}

void WorldMapWavesController::DeactivateCurrentWaves() {
    // The loops must stop before the sprites are hidden, or a later fade-in would switch one on
    // again.
    StopRoutines();
    for (const Ref<SpriteView>& wave : _activatedWaves) wave->Owner().SetActive(false);
    _activatedWaves.clear();
}

void WorldMapWavesController::ActivateWaves(const std::vector<SpriteView*>& waves) {
    for (SpriteView* wave : waves) {
        Start(ActivateWaveRoutine(wave));
        _activatedWaves.emplace_back(wave);
    }
}

Routine WorldMapWavesController::ActivateWaveRoutine(Ref<SpriteView> wave) {
    while (true) {
        const float duration = Random::Range(_minDuration, _maxDuration);
        const float pause = Random::Range(_minBreak, _maxBreak);
        // The fades go by frames, so on a slow device one may still be running when the next is due.
        const Task fadeIn = Start(FadeInSprite(wave));
        co_await Seconds(duration);
        fadeIn.Stop();
        const Task fadeOut = Start(FadeOutSprite(wave));
        co_await Seconds(pause);
        fadeOut.Stop();
    }
}

Routine WorldMapWavesController::FadeInSprite(Ref<SpriteView> wave) {
    wave->Owner().SetActive(true);
    wave->SetAlpha(0);
    // Alpha climbs by 0.02 a step, so a full fade takes about 50 steps, or at least 0.1 seconds at
    // 0.002 seconds each.
    while (wave->color.a < 1) {
        wave->SetAlpha(Clamp01(wave->color.a + _kFadeAmmountPerInvoke));
        co_await Seconds(_kFadeInvokeRate);
    }
}

// Goes on from whatever alpha the wave has, so a fade-in that was cut short turns round without a
// jump.
Routine WorldMapWavesController::FadeOutSprite(Ref<SpriteView> wave) {
    while (wave->color.a > 0) {
        wave->SetAlpha(Clamp01(wave->color.a - _kFadeAmmountPerInvoke));
        co_await Seconds(_kFadeInvokeRate);
    }
    wave->Owner().SetActive(false);
}

}  // namespace Velmora
