#pragma once

namespace engine {
class Transform;
}

namespace content {

// The modal message panel every menu and game scene holds: its state machine, title, text
// and the close, yes and no buttons, each of which takes the panel out again.
void BuildMessagePanel(engine::Transform& canvas);

} // namespace content
