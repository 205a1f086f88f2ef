#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Animator;
}

namespace Velmora {

/// Every few seconds has the title's captain do something else.
class LoginPlayRandomIdle final : public Component {
public:
    VELMORA_FIELDS(_minRand, _maxRand, _randomIdleStates)

private:
    /// As a share of the length of the state that is left.
    static constexpr float kIdleTransitionDuration = 0.25f;

    void OnStart() override;
    void OnUpdate() override;

    int _minRand = 0;
    int _maxRand = 0;
    Ref<Animator> _animator;
    float _currentTimer = 0;
    std::vector<std::string> _randomIdleStates{"Login idle 1", "Login idle 3", "Login idle 4"};
};

}  // namespace Velmora
