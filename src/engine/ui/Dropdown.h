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

class GameObject;
class Scrollbar;

// A pick list. The scene fills its options and wires onValueChanged; a finger (or a test)
// chooses an option. The caption shows the text of the current option.
//
// The open list: Show() makes one item control per option under an object "Dropdown List" of
// the dropdown's own: a Button named "Item <i>: <text>" with its caption, stacked below the
// dropdown, `visibleItems` at a time, the scrollbar's position (1 the top entry, 0 the last)
// picking which. Opening raises onShow, then gives the chosen entry's item the selection. An
// item that gets the selection (SelectItem; a finger going down on it) becomes the scene's
// selected object and raises onItemSelect with that control; a click on an item chooses its
// entry and closes the list. Hiding, or switching the dropdown off, removes the items.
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
    // The list's scrollbar (scene data, may be missing): shown while the list is open.
    Ref<Scrollbar> scrollbar;
    int visibleItems = 6;
    Event<> onShow;
    Event<GameObject&> onItemSelect;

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

    // Opens the list when the dropdown is interactable, enabled and shown; false otherwise or
    // when it is open already.
    bool Show();
    void Hide();
    bool IsExpanded() const { return list.Get() != nullptr; }
    // The item control of an entry while the list is open, else null.
    GameObject* Item(int index) const;
    // Gives an entry's item control the selection; false when the list has no such item.
    bool SelectItem(int index);

    void OnDisable() override { Hide(); }

private:
    void LayOutItems();

    int Clamp(int index) const;
    bool Set(int index);  // false when the value stays

    int current = 0;
    Ref<GameObject> list;
    std::vector<Ref<GameObject>> items;
    int scrollListener = 0;
};

} // namespace engine
