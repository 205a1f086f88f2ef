#pragma once

#include "beatemup/level/objects/IInteractable.h"
#include "engine/scene/Component.h"

namespace Velmora {

enum class InteractableElementState { Open, Close };
enum class SwitchBehaviour { FlipFlop, Single };

/// Something that a lever works.
class StateReciver : public Component {
public:
    virtual void ReciveState(InteractableElementState nextState);

    VELMORA_HANDLERS_WITH(Component, ReciveState)
};

/// Blocks the way with its collider unless it is open. Its animator is told "isOpen".
class Door final : public StateReciver {
public:
    void ReciveState(InteractableElementState nextState) override;
};

class Lever final : public Component, public IInteractable {
public:
    void Interact(InteractableHandler* controller) override;

    VELMORA_FIELDS(_target, _currentState, _switchBehaviour, _onSwitched)

private:
    Ref<StateReciver> _target;
    /// What it last sent. A flip-flop sends the other one next.
    InteractableElementState _currentState = InteractableElementState::Open;
    SwitchBehaviour _switchBehaviour = SwitchBehaviour::FlipFlop;
    /// For its handle and its sound.
    Event<> _onSwitched;
    bool _wasInteracted = false;
};

}  // namespace Velmora
