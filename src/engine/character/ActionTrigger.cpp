/*
 * Raises the press events once, after a delay; later presses find the flag set and do nothing.
 */
#include "engine/character/ActionTrigger.h"

namespace Velmora::Engine {

void ActionTrigger::Press(Object* user) {
    if (!std::exchange(_wasPressed, true)) Start(PressAfterDelay(user));
}

Routine ActionTrigger::PressAfterDelay(Ref<Object> user) {
    co_await Seconds(_pressActionDelay);
    _onPressAction.Raise();
    if (user) _onPressActionWithTarget.Raise(user);
}

}  // namespace Velmora::Engine
