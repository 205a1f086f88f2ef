/*
 * Compares x positions to choose between collecting and refusing: a chest at x 5 opens for a
 * player at 3 or 5, but not at 7.
 */
#include "beatemup/level/objects/ChestInteractable.h"

#include "beatemup/level/objects/InteractableHandler.h"
#include "beatemup/level/player/TriggerActions.h"

namespace Velmora {

void ChestInteractable::Interact(InteractableHandler* controller) {
    if (!controller || !_vItemCollection_Velmora) return;
    if (Owner().Position().x < controller->Owner().Position().x)
        controller->ActivateInteractMessage(kCantOpenMessage, InteractableHandler::kInteractMessageDuration);
    else
        controller->_vGenericAction->Collect(*_vItemCollection_Velmora);
}

}  // namespace Velmora
