#pragma once

#include "beatemup/combat/actions/Action.h"
#include "beatemup/combat/rules/Direction.h"

namespace Velmora {

class PlayerCombatController;

/// Walks one way, as far as the opponent and the arena's borders allow.
class MoveAction : public Action {
public:
    void Execute(CombatController& controller) override;

    VELMORA_FIELDS(_moveDirection)

protected:
    static void Move(float speed, CombatController& controller);

    Direction _moveDirection = Direction::None;

private:
    bool CanPerformAction(const CombatController& controller) const;
};

/// The player's walk, which follows the move control.
class MoveHorizontalAction final : public MoveAction {
public:
    using MoveAction::Execute;
    void Execute(PlayerCombatController& controller, float input);
};

class MoveStopAction final : public MoveAction {
public:
    void Execute(CombatController& controller) override { Move(0, controller); }
};

}  // namespace Velmora
