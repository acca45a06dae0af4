#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace content {

// A scene event at a moment of the scene: `delay` seconds of game time after its first frame it
// raises `onCue`, once. The scene wires what it calls.
class SceneCue : public engine::Component {
public:
    float delay = 0.0f;
    engine::Event<> onCue;

    void OnFirstFrame() override;

private:
    engine::Routine RaiseAfterDelay();
};

} // namespace content
