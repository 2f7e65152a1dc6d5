/*
 * Edits a text from the bytes typed while the field has focus. Typed changes go through SetText,
 * which refreshes the label before it raises onValueChanged, and editing closes through
 * EndEditing, whatever the cause.
 */
#include "engine/ui/widgets/input_field.h"

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/types/fields.h"
#include "engine/ui/text/text.h"

namespace glitzway::engine {
namespace {

bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

void DropLastCharacter(std::string& text) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("text", _text);
    fields("label", _label);
    fields("placeholder", _placeholder);
    fields("characterLimit", _characterLimit);
    fields("onValueChanged", onValueChanged);
    fields("onEndEdit", onEndEdit);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    EndEditing();
}

void InputField::Update() {
    if (!_isFocused) return;
    // A press on the field has already stamped this frame in OnPointer, so another number means a
    // press elsewhere. The pointer must therefore be dispatched before this update.
    if (Input::pointerDown() && _lastPressFrame != Time::frameCount()) return EndEditing();
    if (!Input::typedText().empty()) Type(Input::typedText());
}

void InputField::OnPointer(EventTriggerType type, const PointerEventData& pointer) {
    if (type == EventTriggerType::PointerDown) _lastPressFrame = Time::frameCount();
    Selectable::OnPointer(type, pointer);
}

void InputField::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    Show();
    onValueChanged(_text);
}

void InputField::Focus() {
    _isFocused = true;
    // Counts as a press, so that focus given by code in the frame of a press elsewhere is not lost
    // in Update.
    _lastPressFrame = Time::frameCount();
    Show();
}

void InputField::Type(std::string_view typed) {
    const std::size_t returnAt = typed.find(Input::kReturn);
    // Works on a copy, so a whole batch of typing raises onValueChanged at most once.
    std::string text = _text;
    for (char byte : typed.substr(0, returnAt)) {
        if (byte == Input::kBackspace) {
            DropLastCharacter(text);
        } else {
            text += byte;
        }
    }
    // Counts characters and not bytes: a two-byte "é" uses up one of the limit.
    while (_characterLimit > 0 && std::ranges::count_if(text, StartsCharacter) > _characterLimit)
        DropLastCharacter(text);
    SetText(text);
    // Bytes after Return are dropped, and the change is raised before the end of editing.
    if (returnAt != typed.npos) EndEditing();
}

void InputField::EndEditing() {
    // Clears the flag first, so a listener that disables the field cannot raise onEndEdit twice.
    if (!std::exchange(_isFocused, false)) return;
    Show();
    onEndEdit(_text);
}

void InputField::Show() {
    engine::SetActive(_placeholder, _text.empty() && !_isFocused);
    if (!_label) return;
    _label->SetText(_text);
    _label->ShowCaret(_isFocused);
}

}  // namespace glitzway::engine
