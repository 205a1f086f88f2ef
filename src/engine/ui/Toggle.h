#pragma once

#include "engine/ui/Control.h"

namespace Velmora::Engine {

class Label;
class Toggle;

/// Of its toggles at most one is on. A toggle without a group of its own belongs to the nearest one above it.
class ToggleGroup final : public Component {
public:
    /// Includes hidden ones.
    std::vector<Toggle*> Toggles() const;
    void SwitchAllOff();

    VELMORA_FIELDS(allowSwitchOff)
    VELMORA_HANDLERS_WITH(Component, SwitchAllOff)

    /// A tap on the toggle that is on switches it off. Otherwise it stays on, and reports that again.
    bool allowSwitchOff = false;
};

class Toggle final : public Control {
public:
    bool IsOn() const { return _isOn; }
    /// Reports a change. The toggle that this switches off reports first.
    void SetOn(bool isOn) { Switch(isOn, true); }
    void SetOnSilently(bool isOn) { Switch(isOn, false); }
    ToggleGroup* Group() const;

    void Adjust(WidgetState& state) const override;
    void OnClick(const Pointer& pointer) override;

    VELMORA_FIELDS_WITH(Control, _isOn, group, onSprite, _mark, _caption, _onColor, _offColor, onValueChanged,
                        onSwitchedOn)
    VELMORA_HANDLERS_WITH(Control, SetOn, SetOnSilently)

    Ref<ToggleGroup> group;
    /// Shown by the image on the same object while it is on.
    const Sprite* onSprite = nullptr;
    Event<bool> onValueChanged;
    Event<> onSwitchedOn;

private:
    void OnEnable() override { ShowState(); }
    void Switch(bool isOn, bool reports);
    void Report();
    void ShowState();

    bool _isOn = false;
    /// Active while it is on.
    Ref<Object> _mark;
    /// Takes one of the two colours.
    Ref<Label> _caption;
    Color _onColor, _offColor;
};

}  // namespace Velmora::Engine
