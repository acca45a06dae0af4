/*
 * Creates widgets as new child objects and returns the component, so callers can adjust it
 * further. The builders stack: CaptionedButton uses LocalizedLabel, which uses Label.
 */
#include "content/ui/WidgetBuilders.h"

#include "JsonMultiLanguage/UiTextMultiLanguage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace content {

using namespace engine;

Text& Label(Transform& parent, const char* name, Vector2 anchor, Vector2 size, int fontSize,
            Text::Alignment alignment) {
    Text& text = GameObject::Create(name, &parent).AddComponent<Text>();
    text.anchor = anchor;
    text.size = size;
    text.fontSize = fontSize;
    text.alignment = alignment;
    return text;
}

// Only the key is stored here, not a text. The UiTextMultiLanguage on the same object holds a Ref
// to the label it serves.
Text& LocalizedLabel(Transform& parent, const char* name, const char* key, Vector2 anchor, Vector2 size,
                     int fontSize, Text::Alignment alignment) {
    Text& text = Label(parent, name, anchor, size, fontSize, alignment);
    UiTextMultiLanguage& localized = text.gameObject().AddComponent<UiTextMultiLanguage>();
    localized.text = Ref<Text>(text);
    localized.textKey = key;
    return text;
}

Button& CaptionedButton(Transform& parent, const char* name, const char* key, Vector2 anchor, Vector2 size) {
    Button& button = GameObject::Create(name, &parent).AddComponent<Button>();
    button.anchor = anchor;
    button.size = size;
    // The caption repeats the button's anchor and size because children are placed on the screen,
    // not within their parent. Buttons 110 units or taller get font size 26, lower ones 30, so a
    // height of 70 gives 30.
    LocalizedLabel(button.transform(), "Label", key, anchor, size, size.y >= 110.0f ? 26 : 30);
    return button;
}

Image& Panel(Transform& parent, const char* name, Vector2 anchor, Vector2 size, Color color) {
    Image& image = GameObject::Create(name, &parent).AddComponent<Image>();
    image.anchor = anchor;
    image.size = size;
    image.color = color;
    return image;
}

} // namespace content
