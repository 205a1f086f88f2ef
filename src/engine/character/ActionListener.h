#pragma once

#include "engine/character/CharacterInput.h"
#include "engine/physics/Collider.h"

namespace Velmora::Engine {

class ActionTrigger;

/// A part of a character that takes over from its motor for a while.
class ActionListener : public Component {
public:
    VELMORA_FIELDS(_onDoAction)

    Event<ActionTrigger*> _onDoAction;

protected:
    void OnCreate() override;
    /// Carries the character along its path to `x`, between two normalised times of the state that is playing.
    void MatchTarget(float x, float startTime, float endTime) const;

    Ref<CharacterMotor> _motor;
};

/// Plays the action of an `ActionTrigger`. It finds by itself those that are tagged "Action", by standing in them.
class TriggerActionListener : public ActionListener, public ContactListener {
public:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    VELMORA_FIELDS_WITH(ActionListener, _actionInput, _onEndAction)

    Ref<ActionTrigger> _triggerAction;

protected:
    /// Does nothing during another action, or if the trigger has been used.
    void DoAction();

private:
    void OnUpdate() override;
    void TriggerAnimation(const ActionTrigger& trigger) const;
    void EndAction();

    InputBinding _actionInput{"A"};
    Event<> _onEndAction;
    Task _ending;
};

}  // namespace Velmora::Engine
