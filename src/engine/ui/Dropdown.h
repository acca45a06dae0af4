#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

// A pick list. The scene fills its options and wires onValueChanged; a finger (or a test)
// chooses an option. The caption shows the text of the current option.
class Dropdown : public Graphic {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<const Sprite> image;
    };

    std::vector<OptionData> options;
    Ref<Text> captionText;
    bool interactable = true;
    Event<int> onValueChanged;

    int value() const { return current; }
    // Clamped to the options (0 without any). A change refreshes the caption and raises
    // onValueChanged with the new value.
    void SetValue(int index);
    // The same without raising onValueChanged.
    void SetValueWithoutNotify(int index);
    // Writes the current option's text into the caption (empty when there is no such option).
    void RefreshShownValue();

    // What a finger does: sets the value when the list is interactable, enabled and shown.
    // Returns whether it did.
    bool Choose(int index);

private:
    int Clamp(int index) const;
    bool Set(int index);  // false when the value stays

    int current = 0;
};

} // namespace engine
