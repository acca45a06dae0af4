/*
 * Keeps a chosen index in step with a caption, and builds a temporary list of item buttons to pick
 * it from. Both setters go through Set, which clamps, stores and redraws the caption; only
 * SetValue then raises the event. Show creates the items and hooks the scrollbar, whose moves run
 * LayOutItems again; a click on an item sets the value and then calls Hide, which undoes what Show
 * set up.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/SelectionService.h"

namespace engine {

int Dropdown::Clamp(int index) const {
    // With no options the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (options.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

bool Dropdown::Set(int index) {
    const int clamped = Clamp(index);
    // The comparison uses the clamped index: with 3 options and entry 2 current, asking for 7
    // changes nothing and raises no event.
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
    // True means the choice was accepted, even when that option was already current.
    return true;
}

bool Dropdown::Show() {
    if (IsExpanded() || !interactable || !IsActiveAndEnabled()) return false;
    GameObject& listObject = GameObject::Create("Dropdown List", &transform());
    list.Reset(&listObject);
    items.clear();
    // The listeners hold this reference, not a bare this, and check it on each call, since the
    // dropdown may be gone by then.
    const Ref<Dropdown> self(*this);
    for (std::size_t i = 0; i < options.size(); ++i) {
        const int index = static_cast<int>(i);
        GameObject& item = GameObject::Create("Item " + std::to_string(i) + ": " + options[i].text, &listObject.transform());
        Button& button = item.AddComponent<Button>();
        button.anchor = anchor;
        button.size = size;
        button.color = color;
        Text& label = GameObject::Create("Item Label", &item.transform()).AddComponent<Text>();
        label.text = options[i].text;
        label.anchor = anchor;
        label.size = size;
        if (captionText) label.fontSize = captionText->fontSize;
        button.onPointerDown.AddListener([self, index] {
            if (Dropdown* d = self.Get()) d->SelectItem(index);
        });
        button.onClick.AddListener([self, index] {
            if (Dropdown* d = self.Get()) {
                // The value is set first, so onValueChanged listeners run while the list is still
                // open.
                d->SetValue(index);
                d->Hide();
            }
        });
        items.emplace_back(item);
    }
    if (Scrollbar* bar = scrollbar.Get()) {
        bar->gameObject().SetActive(true);
        scrollListener = bar->onValueChanged.AddListener([self](float) {
            if (Dropdown* d = self.Get()) d->LayOutItems();
        });
    }
    LayOutItems();
    onShow.Invoke();
    // An onShow listener may have closed the list again. Without options SelectItem finds no item,
    // yet Show still returns true.
    if (IsExpanded()) SelectItem(current);
    return true;
}

void Dropdown::Hide() {
    if (Scrollbar* bar = scrollbar.Get()) {
        bar->onValueChanged.RemoveListener(scrollListener);
        bar->gameObject().SetActive(false);
    }
    scrollListener = 0;
    items.clear();
    if (GameObject* listObject = list.Get()) engine::Destroy(*listObject);
    list.Reset(nullptr);
}

GameObject* Dropdown::Item(int index) const {
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<std::size_t>(index)].Get();
}

bool Dropdown::SelectItem(int index) {
    GameObject* item = Item(index);
    if (!item) return false;
    if (SelectionService* selection = SelectionService::Current()) selection->SetSelectedGameObject(item);
    onItemSelect.Invoke(*item);
    return true;
}

void Dropdown::LayOutItems() {
    const int count = static_cast<int>(items.size());
    const int shown = std::max(1, visibleItems);
    const Scrollbar* bar = scrollbar.Get();
    const float position = bar ? bar->value() : 1.0f;
    // The scroll position picks the first visible entry. With 10 items and 6 shown, position 1
    // gives 0, 0.5 gives 2 and 0 gives 4. Without a scrollbar the list stays at its top.
    const int first = static_cast<int>(std::lround((1.0f - position) * static_cast<float>(std::max(0, count - shown))));
    for (int i = 0; i < count; ++i) {
        GameObject* item = items[static_cast<std::size_t>(i)].Get();
        if (!item) continue;
        const int row = i - first;
        const bool visible = row >= 0 && row < shown;
        item->SetActive(visible);
        if (!visible) continue;
        // Row 0 sits one height below the dropdown: at y 0 and height 30, the rows are at -30, -60
        // and so on.
        const Vector2 at = {anchoredPosition.x, anchoredPosition.y - static_cast<float>(row + 1) * size.y};
        for (Graphic* graphic : item->GetComponentsInChildren<Graphic>()) graphic->anchoredPosition = at;
    }
}

} // namespace engine
