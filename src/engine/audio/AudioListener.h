#pragma once

namespace engine {

// The process-wide ear. Volume is the master level that the options' mute sets to 0 and back
// to 1; a paused listener holds every source where it is (their playing state is kept).
class AudioListener {
public:
    static float Volume();
    static void SetVolume(float volume);  // clamped to 0..1; a non-number counts as 0
    static bool Paused();
    static void SetPaused(bool paused);
};

} // namespace engine
