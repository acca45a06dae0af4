/*
 * Plays a shuffled list in a loop by polling the source each frame. OnFirstFrame fixes the order
 * and starts a clip, then OnFrame moves the index on whenever the source falls silent and the
 * pause flag is clear.
 */
#include "presentation/BackgroundMusicManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <utility>

#include "engine/Random.h"

namespace {

using Clip = std::shared_ptr<const engine::AudioClip>;

// Sorts the clips by a key each, drawn from a generator seeded from the game's random source,
// so a run with the same seed hears the same order. Equal keys keep their list order.
void ShuffleByKeys(std::vector<Clip>& clips) {
    std::mt19937 generator(static_cast<std::uint32_t>(engine::Random::Range(0, std::numeric_limits<int>::max())));
    std::vector<std::pair<std::int32_t, Clip>> keyed;
    keyed.reserve(clips.size());
    // Dropping one bit leaves 31, so the key fits a signed integer without going negative. The
    // clips are moved out here and moved back in key order below.
    for (Clip& clip : clips) keyed.emplace_back(static_cast<std::int32_t>(generator() >> 1), std::move(clip));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < clips.size(); ++i) clips[i] = std::move(keyed[i].second);
}

} // namespace

void BackgroundMusicManager::OnFirstFrame() {
    if (backgroundAudioClips.empty()) return;
    ShuffleByKeys(backgroundAudioClips);
    const int count = static_cast<int>(backgroundAudioClips.size());
    // A start index set beforehand is kept if it fits the list.
    if (currentIndex < 0 || currentIndex >= count) currentIndex = 0;
    PlayCurrent();
}

void BackgroundMusicManager::OnFrame() {
    if (backgroundAudioClips.empty() || !backgroundAudioSource) return;
    // The flag is tested as well as the source, so silence during a pause does not start the next
    // clip.
    if (backgroundAudioSource->isPlaying() || pause) return;
    const int last = static_cast<int>(backgroundAudioClips.size()) - 1;
    // Three clips run 0, 1, 2, 0; a single clip repeats.
    currentIndex = currentIndex < last ? currentIndex + 1 : 0;
    PlayCurrent();
}

void BackgroundMusicManager::PauseManager(bool status) {
    // Recorded before the source check, so the pause holds even with no source assigned.
    pause = status;
    if (!backgroundAudioSource) return;
    if (status)
        backgroundAudioSource->Pause();
    else
        backgroundAudioSource->UnPause();
}

// Both callers return early on an empty list, which this indexing relies on.
void BackgroundMusicManager::PlayCurrent() {
    if (backgroundAudioSource)
        backgroundAudioSource->PlayOneShot(backgroundAudioClips[static_cast<std::size_t>(currentIndex)]);
}
