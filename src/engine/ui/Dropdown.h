#pragma once

#include "engine/ui/Control.h"

namespace Velmora::Engine {

class Label;
class Template;

/// One choice from a list that opens on a tap.
class Dropdown final : public Control {
public:
    const std::vector<std::string>& Options() const { return _options; }
    /// Goes back to the first option without reporting it.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    /// Reports a change.
    void SetValue(int index);
    void SetValueSilently(int index);
    void Close();

    void OnClick(const Pointer& pointer) override;

    VELMORA_FIELDS_WITH(Control, _options, _value, _caption, _list, _rows, _rowTemplate, onValueChanged)
    VELMORA_HANDLERS_WITH(Control, SetValue, Close)

    Event<int> onValueChanged;

private:
    void OnEnable() override { SetValueSilently(_value); }
    void OnDisable() override { Close(); }

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Label> _caption;
    /// Active while it is open.
    Ref<Object> _list;
    /// Gets a copy of the template, a toggle with a label inside, for each option.
    Ref<Object> _rows;
    const Template* _rowTemplate = nullptr;
};

}  // namespace Velmora::Engine
