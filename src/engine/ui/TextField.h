#pragma once

#include "engine/ui/Control.h"

namespace Velmora::Engine {

class Label;

/// One line that the player types. A tap gives it the keyboard; Return or a touch elsewhere takes that away.
class TextField final : public Control {
public:
    TextField() { sink = 0; }

    /// The field that has the keyboard, or null.
    static TextField* Focused();

    const std::string& Text() const { return _text; }
    /// Leaves out control characters and what is over the limit, and reports a change.
    void SetText(const std::string& text);
    void Focus();
    void Unfocus();

    void OnClick(const Pointer&) override { Focus(); }

    VELMORA_FIELDS_WITH(Control, _text, maxLength, _label, _placeholder, onFocus, onValueChanged, onEndEdit, onSubmit)
    VELMORA_HANDLERS_WITH(Control, SetText, Focus)

    /// In characters.
    int maxLength = 24;
    Event<> onFocus;
    Event<const std::string&> onValueChanged, onEndEdit;
    /// Return was pressed. Follows `onEndEdit`.
    Event<const std::string&> onSubmit;

private:
    void OnEnable() override { ShowState(); }
    void OnDisable() override { Unfocus(); }
    void OnUpdate() override;
    void ShowState();

    std::string _text;
    Ref<Label> _label;
    /// Shown while the field is empty and idle.
    Ref<Object> _placeholder;
};

}  // namespace Velmora::Engine
