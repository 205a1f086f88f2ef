#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Velmora::Engine {

/// Something that a character does once, with an animation: see `TriggerActionListener`.
class ActionTrigger : public Component {
public:
    /// Raises its events in their own time. `user` may be null.
    void Press(Object* user);

    VELMORA_FIELDS(_playAnimation, _matchTarget, _startMatchTarget, _endMatchTarget, _pressActionDelay, _endDelay,
                   _onPressAction, _onPressActionWithTarget, _onPlayerExit)

    /// A state of the character's graph, or empty.
    std::string _playAnimation;
    /// Where the character is brought to stand, between two normalised times of that state.
    Ref<Object> _matchTarget;
    float _startMatchTarget = 0;
    float _endMatchTarget = 0.2f;
    /// Seconds from the start of the action to the press events, and to its end.
    float _pressActionDelay = 0;
    float _endDelay = 1;
    bool _wasPressed = false;

    Event<> _onPressAction;
    Event<Object*> _onPressActionWithTarget;
    Event<> _onPlayerExit;

protected:
    virtual Routine PressAfterDelay(Ref<Object> user);
};

/// An action that yields something.
class CollectTrigger : public ActionTrigger {
public:
    VELMORA_FIELDS_WITH(ActionTrigger, _onFinishAction)

    Event<> _onFinishAction;
};

}  // namespace Velmora::Engine
