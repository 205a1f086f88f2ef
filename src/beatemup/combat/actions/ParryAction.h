#pragma once

#include "beatemup/combat/actions/Action.h"

namespace Velmora {

/// Raises the guard, which stops attacks at any height for as long as it is held.
class ParryAction : public Action {
public:
    void Execute(CombatController& controller) override;

    /// An attack has landed on the guard: plays the parry that meets it.
    static void ParryTarget(CombatController& controller);
    /// Back to the guard, if it is still held.
    static void ParryTargetReset(CombatController& controller);
    static void ParryHoldRelease(CombatController& controller);

protected:
    static void RaiseGuard(CombatController& controller);
};

/// The enemies' guard, which goes up whatever they were doing.
class AIParryAction final : public ParryAction {
public:
    void Execute(CombatController& controller) override { RaiseGuard(controller); }
};

class AIParryExit final : public ParryAction {
public:
    void Execute(CombatController& controller) override;
};

}  // namespace Velmora
