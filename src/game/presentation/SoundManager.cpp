/*
 * Keeps one player across scene loads and gives its source a new random clip whenever a frame
 * finds it silent.
 */
#include "presentation/SoundManager.h"

#include "engine/Random.h"
#include "engine/core/Engine.h"

void SoundManager::OnCreate() {
    if (instance && instance.Get() != this) {
        engine::Destroy(gameObject());
        // Returning before the registration leaves `instance` on the player that came first.
        return;
    }
    instance.Reset(this);
    engine::DontDestroyOnLoad(gameObject());
}

void SoundManager::OnFrame() {
    if (audioClips.empty() || !audioSource || audioSource->isPlaying()) return;
    audioSource->Stop();
    // The same clip may come twice in a row.
    audioSource->clip = audioClips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(audioClips.size())))];
    audioSource->Play();
}
