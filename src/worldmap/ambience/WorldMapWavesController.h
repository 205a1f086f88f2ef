#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "ship/rules/ports/PortNames.h"

namespace Velmora::Engine {
class SpriteView;
}

namespace Velmora {

/// The sprites below it are one port's waves.
class WaveLocationGroup final : public Component {
public:
    VELMORA_FIELDS(_location)

    PortNames _location = PortNames::None;
};

/// Makes waves come and go round the port where the ship lies. The groups are below it.
class WorldMapWavesController final : public Component {
public:
    void UpdateWavesState();

    VELMORA_FIELDS(_minDuration, _maxDuration, _minBreak, _maxBreak)

private:
    static constexpr float _kFadeInvokeRate = 0.002f;
    static constexpr float _kFadeAmmountPerInvoke = 0.02f;

    void OnStart() override { UpdateWavesState(); }
    void DeactivateCurrentWaves();
    void ActivateWaves(const std::vector<SpriteView*>& waves);
    Routine ActivateWaveRoutine(Ref<SpriteView> wave);
    static Routine FadeInSprite(Ref<SpriteView> wave);
    static Routine FadeOutSprite(Ref<SpriteView> wave);

    /// The seconds for which a wave is shown, and then hidden.
    float _minDuration = 0;
    float _maxDuration = 0;
    float _minBreak = 0;
    float _maxBreak = 0;
    std::vector<Ref<SpriteView>> _activatedWaves;
};

}  // namespace Velmora
