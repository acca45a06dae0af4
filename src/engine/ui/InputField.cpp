/*
 * Edits UTF-8 text by whole characters and keeps one focused field shared by all instances. Type
 * and Backspace do not check the focus, so the caller picks the field.
 */
#include "engine/ui/InputField.h"

namespace engine {

namespace {

// UTF-8 bytes after a character's first have the form 10xxxxxx.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; }

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) count += IsContinuation(c) ? 0 : 1;
    return count;
}

} // namespace

std::string InputField::ShownText() const {
    if (contentType == ContentType::Password) return std::string(CountCharacters(text), '*');
    return text;
}

bool InputField::Focus() {
    if (!interactable || !IsActiveAndEnabled()) return false;
    if (focused.Get() == this) return true;
    EndEdit();
    focused.Reset(this);
    return true;
}

bool InputField::IsFocused() const { return focused.Get() == this; }

InputField* InputField::Focused() { return focused.Get(); }

void InputField::EndEdit() {
    InputField* field = focused.Get();
    // Cleared before the event, so a listener already sees no field focused.
    focused.Reset(nullptr);
    if (field) field->onEndEdit.Invoke(field->text);
}

void InputField::Type(std::string_view typed) {
    if (!interactable || typed.empty()) return;
    std::size_t count = CountCharacters(text);
    std::size_t taken = 0;
    // Whole characters only: a limit never cuts one in two.
    while (taken < typed.size()) {
        std::size_t next = taken + 1;
        while (next < typed.size() && IsContinuation(typed[next])) ++next;
        // With limit 3 and text "ab", typing "éx" takes the two bytes of "é" and stops before "x".
        if (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) break;
        ++count;
        taken = next;
    }
    if (taken == 0) return;
    text.append(typed.substr(0, taken));
    onValueChanged.Invoke(text);
}

void InputField::Backspace() {
    if (!interactable || text.empty()) return;
    std::size_t end = text.size() - 1;
    while (end > 0 && IsContinuation(text[end])) --end;
    text.erase(end);
    onValueChanged.Invoke(text);
}

void InputField::OnDisable() {
    // Focus is dropped here without raising onEndEdit.
    if (IsFocused()) focused.Reset(nullptr);
}

} // namespace engine
