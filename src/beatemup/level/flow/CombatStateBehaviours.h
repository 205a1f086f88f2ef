#pragma once

#include "engine/animation/StateBehaviour.h"

// What the animation states at either end of a fight do.
namespace Velmora {

/// The player cannot act until her sword is drawn.
class SetCombatStarted final : public StateBehaviour {
    void OnEnter(Animator& animator) override;
    void OnExit(Animator& animator) override;
};

/// Once her sword is put away, the level goes back to platforming.
class SetCombatEnd final : public StateBehaviour {
    void OnEnter(Animator& animator) override;
    void OnExit(Animator& animator) override;
};

class EnemySetCombatStarted final : public StateBehaviour {
    void OnExit(Animator& animator) override;
};

}  // namespace Velmora
