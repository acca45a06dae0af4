/*
 * Tracks playback as positions in seconds, without producing sound. Play and PlayOneShot start
 * sounds, and OnFrame moves them forward and ends those that reach their length. The main clip and
 * the one-shots share the pause flag, while each keeps its own position and held frame. That stamp
 * of the current frame number keeps OnFrame from advancing a sound in the frame it began or
 * resumed.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <utility>

#include "engine/Log.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
std::uint64_t playCount = 0;
} // namespace

std::uint64_t AudioSource::PlayCount() { return playCount; }

// Not IsActiveAndEnabled(): that turns true only after the creation hook, where
// playOnAwake already plays.
bool AudioSource::CanSound() const { return enabled() && gameObject().activeInHierarchy(); }

void AudioSource::Refuse(const char* what) const {
    Log::Warning(std::string("AudioSource on '") + name() + "': " + what);
}

void AudioSource::HoldThisFrame() {
    const std::uint64_t frame = Time::FrameCount();
    heldFrame = frame;
    for (OneShot& s : oneShots) s.heldFrame = frame;
}

void AudioSource::Play() {
    if (!clip) return;
    if (!CanSound()) {
        Refuse("cannot play while it or its object is switched off");
        return;
    }
    // Playback holds its own reference, so OnFrame measures against this clip even if the public
    // one is reassigned meanwhile.
    current = clip;
    lastPlayed = clip;
    position = 0.0f;
    playing = true;
    paused = false;
    HoldThisFrame();
    ++playCount;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        Refuse("PlayOneShot was given no clip");
        return;
    }
    if (!CanSound()) {
        Refuse("cannot play while it or its object is switched off");
        return;
    }
    lastPlayed = oneShot;
    oneShots.push_back(OneShot{std::move(oneShot), volumeScale, 0.0f, Time::FrameCount()});
    ++playCount;
}

void AudioSource::Stop() {
    current.reset();
    oneShots.clear();
    position = 0.0f;
    playing = false;
    paused = false;
}

void AudioSource::Pause() {
    // A silent source never becomes paused here, so a later PlayOneShot on it is not held back.
    if (isPlaying()) paused = true;
}

void AudioSource::UnPause() {
    if (!paused) return;
    paused = false;
    HoldThisFrame();
}

bool AudioSource::isPlaying() const { return !paused && (playing || !oneShots.empty()); }

void AudioSource::OnCreate() {
    if (playOnAwake && CanSound()) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnFrame() {
    if (paused || AudioListener::Paused()) return;
    const float step = Time::DeltaTime() * std::abs(pitch);
    if (!(step > 0.0f)) return;  // time scale 0, pitch 0 or a non-number pitch
    const std::uint64_t frame = Time::FrameCount();

    if (playing && heldFrame != frame) {
        position += step;
        if (position >= current->length) {
            // fmod by a zero length would give NaN, so such a clip ends even when looping.
            if (loop && current->length > 0.0f) {
                // Keeps the overshoot: with length 2, position 1.9 and step 0.3, 2.2 wraps to 0.2.
                // A step longer than the clip wraps correctly too.
                position = std::fmod(position, current->length);
            } else {
                playing = false;
                position = 0.0f;
            }
        }
    }
    std::erase_if(oneShots, [&](OneShot& s) {
        if (s.heldFrame == frame) return false;
        s.position += step;
        return s.position >= s.clip->length;
    });
}

} // namespace engine
