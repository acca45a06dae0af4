#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A scene's background playlist: shuffled once at the first frame, then played clip after
// clip, wrapping round, while not paused. An empty playlist plays nothing.
class BackgroundMusicManager : public engine::Component {
public:
    engine::Ref<engine::AudioSource> backgroundAudioSource;
    std::vector<std::shared_ptr<const engine::AudioClip>> backgroundAudioClips;
    int currentIndex = 0;  // the clip last started
    bool pause = false;    // no next clip starts while set

    void OnFirstFrame() override;
    void OnFrame() override;

    // Pauses the music where it stands, or resumes it from there.
    void PauseManager(bool status);

private:
    void PlayCurrent();
};
