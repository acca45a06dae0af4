#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The marker over a quest target (an enemy or a pickup), `height` above its object's origin:
// a small yellow ball that faces the camera, switched off until the target counts for the
// running quest.
engine::GameObject& BuildQuestMarker(engine::GameObject& target, float height);

} // namespace content
