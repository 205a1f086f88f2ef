/*
 * Carries a lever's pull to the thing it works: Lever::Interact picks the next state and sends it
 * to the target, and a Door turns that into an animator flag and a collider switched on or off.
 */
#include "beatemup/level/objects/Lever.h"

#include "beatemup/level/objects/InteractableHandler.h"
#include "engine/animation/Animator.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

namespace Velmora {

using enum InteractableElementState;

void StateReciver::ReciveState(InteractableElementState nextState) {
    LogInfo("New state recived {}", EnumName(nextState));
}

void Door::ReciveState(InteractableElementState nextState) {
    StateReciver::ReciveState(nextState);
    Ref(Owner().Get<Animator>())->SetBool("isOpen", nextState == Open);
    Ref(Owner().Get<Collider>())->SetEnabled(nextState == Close);
}

void Lever::Interact(InteractableHandler* controller) {
    const bool isSingle = _switchBehaviour == SwitchBehaviour::Single;
    if (isSingle && _wasInteracted) return;
    _wasInteracted = true;
    if (controller) controller->ReachOut();
    // A single lever sends Open whatever it held before. A flip-flop alternates: starting at Open,
    // its first use sends Close and its second Open.
    _currentState = isSingle || _currentState == Close ? Open : Close;
    _target->ReciveState(_currentState);
    _onSwitched.Raise();
}

}  // namespace Velmora
