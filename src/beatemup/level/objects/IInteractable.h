#pragma once

namespace Velmora {

class InteractableHandler;

/// A component that the player can use.
class IInteractable {
public:
    /// `controller` is null when something other than the player has run into it.
    virtual void Interact(InteractableHandler* controller) = 0;

protected:
    ~IInteractable() = default;
};

}  // namespace Velmora
