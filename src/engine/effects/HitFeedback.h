#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {

class ParticleSystem;

/// What makes a blow felt: a spark, a flash, a recoil and a shake of the camera. Any of them may be left out.
class HitFeedback final : public Component {
public:
    /// `intensity` multiplies the flash, the recoil and the shake.
    void Play(float intensity = 1);

    VELMORA_FIELDS(_spark, _body, _flash, _recoil, _shake, _seconds, _onPlay)
    VELMORA_HANDLERS_WITH(Component, Play)

private:
    void OnUpdate() override;
    void OnDisable() override;
    void Show(float strength);

    Ref<ParticleSystem> _spark;
    /// The models in and below it flash, and it is what recoils.
    Ref<Object> _body;
    float _flash = 0.7f;
    /// How far the body is knocked, in its parent's space, before it comes back.
    Vec3 _recoil{0};
    float _shake = 0.07f;
    float _seconds = 0.2f;
    Event<> _onPlay;

    float _intensity = 0;
    float _timeLeft = 0;
    Vec3 _offset{0};
};

}  // namespace Velmora::Engine
