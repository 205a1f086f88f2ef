#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

// Widgets that stand in for a gamepad. The game reads them by name through `Input`.
namespace Velmora::Engine {

/// Holds a virtual button for as long as its widget is pressed.
class VirtualButton final : public Component, public PointerHandler {
public:
    void SetDownState();
    void SetUpState();
    void OnPointerDown(const Pointer&) override { SetDownState(); }
    void OnPointerUp(const Pointer&) override { SetUpState(); }

    VELMORA_FIELDS(_name)

private:
    void OnDisable() override { SetUpState(); }

    std::string _name;
    bool _isDown = false;
};

/// One side of a pad that deflects a virtual axis. The two sides share a parent; the one pressed last wins, and a
/// thumb may slide from one to the other without lifting.
class AxisButton final : public Component, public PointerHandler {
public:
    void OnPointerDown(const Pointer&) override { Deflect(_value); }
    void OnPointerUp(const Pointer&) override { Release(); }
    bool TakesDrag(const Pointer&) const override { return true; }
    void OnDrag(const Pointer& pointer) override;

    VELMORA_FIELDS(_axis, _value)

private:
    void OnDisable() override { Release(); }
    void Deflect(float value);
    void Release();

    std::string _axis = "Horizontal";
    float _value = 1;
    /// What its finger asks for now; 0 without one.
    float _deflection = 0;
};

}  // namespace Velmora::Engine
