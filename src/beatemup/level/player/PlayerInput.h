#pragma once

#include "engine/core/Math.h"

namespace Velmora {

/// Reads the on-screen controls and taps on the world. While deactivated it reads nothing.
class PlayerInput {
public:
    float HorizontalInput() const;
    /// The jump button went down in this frame.
    bool JumpInput() const;
    /// The interact button was released in this frame. Asking also records a tap on the world.
    bool InteractInput();
    /// The last tap on the world, or the first finger while several are down.
    Vec2 MousePosition() const;

    void Activate() { _deactivate = false; }
    void Deactivate() { _deactivate = true; }

private:
    void RegisterWorldTap();

    Vec2 _registeredTouch{0};
    bool _deactivate = false;
};

}  // namespace Velmora
