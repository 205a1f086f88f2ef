#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class ParticleSystem;
}

namespace Velmora {

/// Sparks under the finger that draws a combo. They lie in the world, a little way in front of the camera.
class ComboDrawParticles final : public Component {
public:
    VELMORA_FIELDS(_particleSystem, _distance)

private:
    void OnEnable() override;
    void OnUpdate() override;

    Ref<ParticleSystem> _particleSystem;
    float _distance = 4;
};

}  // namespace Velmora
