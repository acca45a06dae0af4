#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class Image;
class Transform;
}

namespace content {

// The widgets the scenes' screens are laid out with. Widgets are placed on the screen by
// their own anchor and size, whatever their parent; a child is drawn over its parent.

engine::Text& Label(engine::Transform& parent, const char* name, engine::Vector2 anchor, engine::Vector2 size,
                    int fontSize, engine::Text::Alignment alignment = engine::Text::Alignment::Center);
// A player-facing caption, in the current language.
engine::Text& LocalizedLabel(engine::Transform& parent, const char* name, const char* key, engine::Vector2 anchor,
                             engine::Vector2 size, int fontSize,
                             engine::Text::Alignment alignment = engine::Text::Alignment::Center);
// A button with a localized caption on a child object named "Label".
engine::Button& CaptionedButton(engine::Transform& parent, const char* name, const char* key, engine::Vector2 anchor,
                                engine::Vector2 size);
engine::Image& Panel(engine::Transform& parent, const char* name, engine::Vector2 anchor, engine::Vector2 size,
                     engine::Color color);

} // namespace content
