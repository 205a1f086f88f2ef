/*
 * Lets level objects fire trigger actions from code, and reports when a collect trigger's action
 * has finished or the player has left it.
 */
#include "beatemup/level/player/TriggerActions.h"

#include "foundation/base/AnimationNames.h"
#include "foundation/base/Tags.h"

namespace Velmora {

void vGenericAction_Velmora::Collect(CollectTrigger& trigger) {
    _triggerAction = &trigger;
    TriggerAction();
    // Checked after firing, since the trigger marks itself as pressed only then; a chest that did
    // not go off leaves her controls alone.
    if (trigger._wasPressed && trigger._playAnimation == PlayAnimations::Chest_Open)
        Owner().Get<CharacterInput>()->_lockInput = true;
}

void vItemCollection_Velmora::StartActionInstant(Object* triggerObject) {
    // Cleared before Press, so that PressAfterDelay finds no delay. It stays zero for later
    // presses too.
    _pressActionDelay = 0;
    Activated = true;
    Press(triggerObject);
}

void vItemCollection_Velmora::OnTriggerExit(Collider& other) {
    if (other.Owner().HasTag(Tags::Player)) _onPlayerExit.Raise();
}

Routine vItemCollection_Velmora::PressAfterDelay(Ref<Object> user) {
    co_await CollectTrigger::PressAfterDelay(user);
    co_await Seconds(_pressActionDelay);
    _onFinishAction.Raise();
}

}  // namespace Velmora
