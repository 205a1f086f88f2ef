/*
 * Holds one line of typed text and decides which field has the keyboard. The focused field
 * rebuilds its text on each update and passes it through SetText, where the filtering, the label
 * refresh and the change event happen. Focus is shared through `kFocused`, so taking it first ends
 * the previous field's edit.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Globals.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Label.h"

namespace Velmora::Engine {
namespace {

const PerGame<Ref<TextField>> kFocused;

}  // namespace

TextField* TextField::Focused() {
    return *kFocused;
}

void TextField::SetText(const std::string& text) {
    std::u32string codes = DecodeUtf8(text);
    std::erase_if(codes, [](char32_t code) { return code < ' ' || code == 0x7F; });
    // The limit counts code points, not bytes, so the cut never splits a UTF-8 sequence.
    const std::string kept = EncodeUtf8(codes.substr(0, maxLength));
    if (std::exchange(_text, kept) == kept) return;
    ShowState();
    onValueChanged.Raise(kept);
}

void TextField::Focus() {
    if (Focused() == this) return;
    // This has to come first, because the old field's Unfocus turns text input off.
    if (Focused()) Focused()->Unfocus();
    *kFocused = this;
    Screen::SetTextInput(true);
    ShowState();
    onFocus.Raise();
}

void TextField::Unfocus() {
    if (Focused() != this) return;
    *kFocused = nullptr;
    Screen::SetTextInput(false);
    ShowState();
    onEndEdit.Raise(_text);
}

void TextField::OnUpdate() {
    if (Focused() != this) return;
    std::u32string codes = DecodeUtf8(_text + Input::TypedText());
    if (Input::WasKeyTyped("Backspace") && !codes.empty()) codes.pop_back();
    SetText(EncodeUtf8(codes));
    if (!Input::WasKeyPressed("Return")) return;
    Unfocus();
    onSubmit.Raise(_text);
}

void TextField::ShowState() {
    _label->SetLiteralText(_text);
    _label->showsCaret = Focused() == this;
    if (_placeholder) _placeholder->SetActive(_text.empty() && Focused() != this);
}

}  // namespace Velmora::Engine
