/*
 * Routes the player's sounds to a voice source and an effects source, choosing at random where a
 * sound has several clips. Volume and pitch set for one effect stay on the source for the next
 * sound, while a timer in OnFrame starts the idle lines.
 */
#include "player/PlayerSounds.h"

#include "engine/Random.h"
#include "engine/core/Time.h"

// The upper bound is exclusive: three clips give index 0, 1 or 2. An empty list gives null, which
// PlayOnce ignores.
PlayerSounds::Clip PlayerSounds::Pick(const std::vector<Clip>& clips) {
    if (clips.empty()) return nullptr;
    return clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
}

void PlayerSounds::PlayOnce(engine::AudioSource* source, const Clip& clip) {
    if (source && clip) source->PlayOneShot(clip);
}

// Volume and pitch change even when the clip is null. A coin right after a step therefore plays at
// 0.3.
void PlayerSounds::PlayEffect(const Clip& clip, float volume) {
    engine::AudioSource* sfx = sfxAudioSource.Get();
    if (!sfx) return;
    sfx->volume = volume;
    sfx->pitch = engine::Random::Range(sfxPitchRange.x, sfxPitchRange.y);
    PlayOnce(sfx, clip);
}

void PlayerSounds::PlayAttackClip() { PlayEffect(Pick(attackAudioClips), 1.0f); }

void PlayerSounds::PlayStepClip() { PlayEffect(Pick(stepAudioClips), 0.3f); }

void PlayerSounds::PlayJumpClip() { PlayEffect(jumpAudioClip, 1.0f); }

void PlayerSounds::PlayRollClip() { PlayEffect(rollAudioClip, 1.0f); }

void PlayerSounds::PlayHitClip() {
    // The hurt voice keeps the form's voice pitch; it is the effects that get a new one.
    if (sfxAudioSource) sfxAudioSource->pitch = engine::Random::Range(sfxPitchRange.x, sfxPitchRange.y);
    PlayOnce(voiceAudioSource.Get(), Pick(hitAudioClips));
}

void PlayerSounds::PlayDieClip() { PlayOnce(voiceAudioSource.Get(), Pick(dieAudioClips)); }

void PlayerSounds::PlayDanceClip() {
    // Dance requests made while a voice sounds are dropped, not queued.
    if (!voiceAudioSource || voiceAudioSource->isPlaying()) return;
    PlayOnce(voiceAudioSource.Get(), Pick(danceAudioClips));
}

void PlayerSounds::PlayCoinClip(Clip coinAudioClip) { PlayOnce(sfxAudioSource.Get(), coinAudioClip); }

void PlayerSounds::OnFirstFrame() {
    randomTime = engine::Random::Range(timeToDialog.x, timeToDialog.y);
}

void PlayerSounds::OnFrame() {
    currentTime += engine::Time::DeltaTime();
    // A busy voice holds the line back until the first frame it is free.
    if (!(currentTime > randomTime) || !voiceAudioSource || voiceAudioSource->isPlaying()) return;
    // The clock and the next wait are renewed before the empty-list check, so an empty list is
    // looked at again only after another full wait.
    currentTime = 0.0f;
    randomTime = engine::Random::Range(timeToDialog.x, timeToDialog.y);
    if (voiceAudioClips.empty()) return;
    dialogIndex = engine::Random::Range(0, static_cast<int>(voiceAudioClips.size()));
    PlayOnce(voiceAudioSource.Get(), voiceAudioClips[static_cast<std::size_t>(dialogIndex)]);
}
