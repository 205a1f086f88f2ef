/*
 * Keeps a toggle's state, its looks and its group in step. Changes go through Switch, which stores
 * the state, refreshes the looks, switches the rest of the group off and then reports.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Label.h"

namespace Velmora::Engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    // Searches from the scene's root, since `group` can name a group that is not above the toggle.
    std::vector<Toggle*> toggles = Owner().SceneRoot().GetAllInChildren<Toggle>(Hidden::Include);
    std::erase_if(toggles,
                  [this](const Toggle* toggle) { return toggle->Group() != this || toggle->Owner().IsDoomed(); });
    return toggles;
}

void ToggleGroup::SwitchAllOff() {
    for (Toggle* toggle : Toggles()) toggle->SetOn(false);
}

ToggleGroup* Toggle::Group() const {
    return group ? group.Get() : Owner().GetInParents<ToggleGroup>();
}

void Toggle::Adjust(WidgetState& state) const {
    Control::Adjust(state);
    if (_isOn && onSprite) state.sprite = onSprite;
}

void Toggle::OnClick(const Pointer&) {
    onUsed.Raise();
    if (_isOn && Group() && !Group()->allowSwitchOff) return Report();
    SetOn(!_isOn);
}

void Toggle::Switch(bool isOn, bool reports) {
    if (std::exchange(_isOn, isOn) == isOn) return;
    ShowState();
    if (isOn && Group())
        for (Toggle* other : Group()->Toggles())
            if (other != this) other->Switch(false, reports);
    if (reports) Report();
}

void Toggle::Report() {
    // The copy keeps both events about the same state, even if a handler of the first switches the
    // toggle.
    const bool isOn = _isOn;
    onValueChanged.Raise(isOn);
    if (isOn) onSwitchedOn.Raise();
}

void Toggle::ShowState() {
    if (_mark) _mark->SetActive(_isOn);
    if (_caption) _caption->color = _isOn ? _onColor : _offColor;
}

}  // namespace Velmora::Engine
