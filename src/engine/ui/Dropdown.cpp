#include "engine/ui/Dropdown.h"

#include <algorithm>

namespace engine {

int Dropdown::Clamp(int index) const {
    if (options.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

bool Dropdown::Set(int index) {
    const int clamped = Clamp(index);
    if (clamped == current) return false;
    current = clamped;
    RefreshShownValue();
    return true;
}

void Dropdown::SetValue(int index) {
    if (Set(index)) onValueChanged.Invoke(current);
}

void Dropdown::SetValueWithoutNotify(int index) { Set(index); }

void Dropdown::RefreshShownValue() {
    Text* caption = captionText.Get();
    if (!caption) return;
    // The options may have shrunk since the value was set.
    const bool shown = current >= 0 && current < static_cast<int>(options.size());
    caption->text = shown ? options[static_cast<std::size_t>(current)].text : std::string();
}

bool Dropdown::Choose(int index) {
    if (!interactable || !IsActiveAndEnabled()) return false;
    SetValue(index);
    return true;
}

} // namespace engine
