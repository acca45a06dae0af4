#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

// The player's voice and effect sounds on two sources: idle voice lines at random intervals,
// hurt, death and dance voices on the voice; swings, steps, jump and roll at a slightly random
// pitch, and the pickup sounds, on the effects. Every clip plays once, over what already sounds.
class PlayerSounds : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    engine::Ref<engine::AudioSource> voiceAudioSource;
    std::vector<Clip> voiceAudioClips;  // idle lines
    std::vector<Clip> hitAudioClips;
    std::vector<Clip> dieAudioClips;
    std::vector<Clip> danceAudioClips;
    engine::Vector2 timeToDialog{15.0f, 30.0f};   // seconds between idle lines, both ends included
    engine::Vector2 sfxPitchRange{0.95f, 1.05f};
    engine::Ref<engine::AudioSource> sfxAudioSource;
    std::vector<Clip> stepAudioClips;
    Clip rollAudioClip;
    Clip jumpAudioClip;
    std::vector<Clip> attackAudioClips;

    void PlayAttackClip();
    void PlayStepClip();
    void PlayJumpClip();
    void PlayRollClip();
    void PlayHitClip();
    void PlayDieClip();
    // Only while the voice is silent.
    void PlayDanceClip();
    // At the volume and pitch the last effect left on the effects source.
    void PlayCoinClip(Clip coinAudioClip);

    int DialogIndex() const { return dialogIndex; }  // the last idle line played

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void PlayEffect(const Clip& clip, float volume);
    static void PlayOnce(engine::AudioSource* source, const Clip& clip);
    static Clip Pick(const std::vector<Clip>& clips);

    float currentTime = 0.0f;  // since the last idle line
    float randomTime = 0.0f;   // when the next one is due
    int dialogIndex = 0;
};
