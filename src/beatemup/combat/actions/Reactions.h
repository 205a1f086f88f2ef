#pragma once

// What happens to any fighter who is hit or killed.
namespace Velmora {

class CombatController;

struct TakeDamageReaction {
    /// Cuts off whatever the fighter was doing. A hit during the reaction starts it again.
    static void TakeDamageEnter(CombatController& controller);
    static void TakeDamageFinished(CombatController& controller);
};

struct DeathReaction {
    /// The fall matches the height of the killing blow.
    static void StartDeathAnimation(CombatController& controller);
};

}  // namespace Velmora
