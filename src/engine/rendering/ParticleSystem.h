#pragma once

#include "engine/core/Component.h"

namespace engine {

// A particle effect. Runs keep only whether it plays: nothing is emitted, simulated or drawn,
// and it plays until stopped.
class ParticleSystem : public Component {
public:
    void Play() { playing = true; }
    void Stop() { playing = false; }
    bool isPlaying() const { return playing; }

private:
    bool playing = false;
};

} // namespace engine
