/*
 * Turns a direction into a velocity, an animator value and a combat action. Execute works out the
 * signed speed and replaces it with 0 if CanPerformAction finds the way closed, so a refused step
 * also stops a fighter who was walking. The player's overload stores the direction of the input
 * first and then takes the same path.
 */
#include "beatemup/combat/actions/MoveAction.h"

#include "beatemup/combat/fighter/PlayerCombatController.h"
#include "engine/physics/Body.h"

namespace Velmora {

void MoveAction::Execute(CombatController& controller) {
    const float speed = controller._selfModule->_movementSpeed_inGame * SignOf(_moveDirection);
    Move(CanPerformAction(controller) ? speed : 0, controller);
}

bool MoveAction::CanPerformAction(const CombatController& controller) const {
    const CharacterModule& self = *controller._selfModule;
    // A raised guard does not prevent walking, even where the module itself says that he cannot
    // act.
    if (self._combatAction != CombatActions::ParryHold && !self.CanPerformAction()) return false;

    const BattleModule& battle = *controller._battleModule;
    const float x = self._position.x;
    const float opponent = controller._targetModule->_position.x;
    const bool hasRoomLeft = x >= battle._borders.at(Direction::Left) - self._leftBorderOffset;
    const bool hasRoomRight = x <= battle._borders.at(Direction::Right) - self._rightBorderOffset;
    // Advancing is limited by the opponent and the border ahead, retreating just by the border
    // behind. Facing right with the opponent at 5 and a minimum distance of 1, he may advance
    // while x is below 4.
    const bool advances = _moveDirection == controller._flipCharacter._facingDirection;
    if (controller._flipCharacter.IsFacingRight())
        return advances ? x < opponent - battle._minDistanceBetweenFighters && hasRoomRight : hasRoomLeft;
    return advances ? x > opponent + battle._minDistanceBetweenFighters && hasRoomLeft : hasRoomRight;
}

void MoveAction::Move(float speed, CombatController& controller) {
    CharacterModule& self = *controller._selfModule;
    controller._body->velocity = kRight * speed;
    // The product of the signs is relative to his facing: walking left while facing left gives 1,
    // backing away gives -1. A crippled fighter gets half of that.
    const float forward = SignOf(DirectionOf(speed)) * SignOf(controller._flipCharacter._facingDirection);
    controller._animatorVelocity = self._isCrippled ? forward / 2 : forward;
    // Without this test, walking would overwrite a state that bars acting, such as a held guard.
    if (self.CharacterModule::CanPerformAction())
        self._combatAction = speed != 0 ? CombatActions::Move : CombatActions::Idle;
}

void MoveHorizontalAction::Execute(PlayerCombatController& controller, float input) {
    if (controller.PlayerModule()._gameSection != GameViewSection::Combat) return;
    _moveDirection = DirectionOf(input);
    Execute(controller);
}

}  // namespace Velmora
