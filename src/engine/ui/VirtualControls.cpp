/*
 * Turns presses and drags into named button and axis values in `Input`, and takes them back on
 * release or disable.
 */
#include "engine/ui/VirtualControls.h"

#include "engine/platform/Input.h"

namespace Velmora::Engine {

void VirtualButton::SetDownState() {
    _isDown = true;
    Input::SetButton(_name, true);
}

void VirtualButton::SetUpState() {
    if (std::exchange(_isDown, false)) Input::SetButton(_name, false);
}

void AxisButton::OnDrag(const Pointer& pointer) {
    if (_deflection != 0) Deflect(std::copysign(_value, pointer.position.x - Owner().Parent()->Position().x));
}

void AxisButton::Deflect(float value) {
    _deflection = value;
    Input::SetAxis(_axis, value);
}

void AxisButton::Release() {
    if (std::exchange(_deflection, 0) == 0) return;
    float remaining = 0;
    // Its own deflection is already 0 here. With sides of -1 and 1 both held, releasing the -1
    // side leaves the axis at 1.
    for (const AxisButton* side : Owner().Parent()->GetAllInChildren<AxisButton>()) remaining += side->_deflection;
    Input::SetAxis(_axis, remaining);
}

}  // namespace Velmora::Engine
