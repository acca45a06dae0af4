#pragma once

namespace engine {
class GameObject;
class Transform;
}

namespace content {

// The menu's log-in: the log-in component, its panel (the e-mail log-in form, the registration
// form and the method buttons, the anonymous one first), the player's name ("IntroUsernameText")
// and the version text. As authored the panel is shown and `menu` hidden; after a log-in the
// panel goes and the menu comes.
void BuildLoginPanel(engine::Transform& canvas, engine::GameObject& menu);

} // namespace content
