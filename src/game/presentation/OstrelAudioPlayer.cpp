/*
 * Runs one endless routine that waits, plays a random line with its subtitle, and clears the
 * subtitle when the clip's length has passed.
 */
#include "presentation/OstrelAudioPlayer.h"

#include "engine/Random.h"

namespace {
constexpr float MinSilence = 10.0f;
constexpr float MaxSilence = 20.0f;
} // namespace

void OstrelAudioPlayer::OnFirstFrame() {
    if (!ostrelDialogs.empty()) StartRoutine(PlayOstrelDialog());
}

engine::Routine OstrelAudioPlayer::PlayOstrelDialog() {
    for (;;) {
        co_await engine::Seconds(engine::Random::Range(MinSilence, MaxSilence));
        if (ostrelDialogs.empty()) co_return;

        // Copied, because the routine is suspended while the line plays and the list could change
        // meanwhile.
        const OstrelDialog line =
            ostrelDialogs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ostrelDialogs.size())))];
        if (audioSource) audioSource->PlayOneShot(line.clip);
        ShowSubtitle(line.dialog);

        // A line without a clip waits zero seconds.
        co_await engine::Seconds(line.clip ? line.clip->length : 0.0f);
        ShowSubtitle({});
    }
}

void OstrelAudioPlayer::ShowSubtitle(const std::string& text) {
    if (ostrelText) ostrelText->text = text;
}
