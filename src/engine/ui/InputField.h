#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A one-line text entry. A finger's tap focuses it; the window then types into the focused
// field (text, backspace, Enter to end the edit). A password field shows one '*' per
// character of its text and nothing else of it. Tests set `text` or type as the window does.
class InputField : public Graphic {
public:
    enum class ContentType { Standard, Password };

    std::string text;
    std::string placeholder;  // shown while the text is empty
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // characters; 0 means no limit
    int fontSize = 24;
    bool interactable = true;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    // What the screen shows of the text.
    std::string ShownText() const;

    // A finger's tap: focuses the field when it is interactable, enabled and shown.
    bool Focus();
    bool IsFocused() const;
    // The focused field, or null.
    static InputField* Focused();
    // Ends the edit of the focused field (onEndEdit), leaving none focused.
    static void EndEdit();

    // What the window types: UTF-8 text appended (up to the limit), or the last character taken off.
    void Type(std::string_view typed);
    void Backspace();

    void OnDisable() override;

private:
    static inline Ref<InputField> focused;
};

} // namespace engine
