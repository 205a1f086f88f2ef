/*
 * Opens a list of toggles on a click and keeps the chosen index and its caption in step. The rows
 * are made from the options at each opening and destroyed on closing, so changed options show at
 * the next opening. SetValue and SetOptions both go through SetValueSilently, which limits the
 * index.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace Velmora::Engine {

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    SetValueSilently(0);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueSilently(index);
    if (_value != before) onValueChanged.Raise(_value);
}

void Dropdown::SetValueSilently(int index) {
    // With three options, 7 becomes 2. With none the upper limit is -1, and the outer max makes it
    // 0.
    _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    _caption->SetText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::Close() {
    _list->SetActive(false);
    _rows->DestroyChildren();
}

void Dropdown::OnClick(const Pointer&) {
    if (_list->IsActive()) return Close();
    onUsed.Raise();
    for (int index = 0; const std::string& option : _options) {
        Object& row = Instantiate(_rowTemplate, _rows);
        Ref(row.GetInChildren<Label>())->SetText(option);
        const Ref toggle(row.Get<Toggle>());
        toggle->SetOnSilently(index == _value);
        toggle->onUsed.Add(this, [this, index] {
            Close();
            SetValue(index);
        });
        ++index;
    }
    _list->SetActive(true);
}

}  // namespace Velmora::Engine
