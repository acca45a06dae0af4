#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// A sound emitter. The game runs silent, so a source keeps only the playback state (what
// sounds, where it stands, what is held) that the game's timing depends on.
//
// - Playback advances in the source's frame hook by Time::DeltaTime() x |pitch|, so it stands
//   still at time scale 0, at pitch 0, while the source is paused and while the listener is.
//   A sound started or resumed during a frame first advances on the next frame, whatever the
//   order of the components.
// - Play() starts `clip` from 0; changing `clip` later takes effect at the next Play(). The main
//   clip stops at its end (time() back to 0) unless `loop`; a zero-length clip ends on its first
//   advance, looped or not.
// - One-shots play alongside the main clip at the source's pitch, each to its own end, never
//   looping. isPlaying() is true while the main clip or any one-shot still sounds.
// - A paused source counts as not playing; its one-shots pause and resume with it. Play()
//   clears the pause. Pausing a silent source does nothing.
// - Switching the source or its object off stops everything; while off it refuses to play
//   (with a warning). A source disabled at creation ignores `playOnAwake`.
// - `volume`, `mute` and `outputGroup` are kept for a sounding build; they change no timing.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = false;  // plays `clip` at creation
    bool mute = false;
    std::string outputGroup;   // mixer group name, informational

    // Without a clip nothing happens, and that is not an error.
    void Play();
    // Leaves `clip` and the main playback alone. No clip is a warning.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
    void Stop();  // the main clip and every one-shot
    void Pause();
    void UnPause();

    bool isPlaying() const;
    bool isPaused() const { return paused; }
    float time() const { return position; }  // in the main clip
    // The last clip started by Play or PlayOneShot.
    const AudioClip* LastPlayedClip() const { return lastPlayed.get(); }
    // Every sound started by any source since the process began.
    static std::uint64_t PlayCount();

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        float volumeScale = 1.0f;
        float position = 0.0f;
        std::uint64_t heldFrame = 0;  // the frame it started or resumed in: no advance then
    };

    bool CanSound() const;
    void Refuse(const char* what) const;
    void HoldThisFrame();

    std::shared_ptr<const AudioClip> current;  // what Play() started
    std::shared_ptr<const AudioClip> lastPlayed;
    std::vector<OneShot> oneShots;
    float position = 0.0f;
    bool playing = false;  // the main clip
    bool paused = false;
    std::uint64_t heldFrame = 0;
};

} // namespace engine
