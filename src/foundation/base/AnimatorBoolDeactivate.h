#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"

namespace Velmora {

/// Clears a bool of the state machine when the state that carries this ends.
class AnimatorBoolDeactivate final : public StateBehaviour {
public:
    void OnExit(Animator& animator) override {
        if (!_boolName.empty()) animator.SetBool(_boolName, false);
    }

    VELMORA_FIELDS(_boolName)

private:
    std::string _boolName;
};

}  // namespace Velmora
