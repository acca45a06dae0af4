/*
 * Holds an enemy's voice, its clips for hits and for talk, and the timer that
 * AiBase::DialogManager runs between two lines.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

// A crowd enemy's voice and its clips.
struct AISounds {
    engine::Ref<engine::AudioSource> AIAudioSource;
    std::vector<std::shared_ptr<const engine::AudioClip>> HitClips;
    std::vector<std::shared_ptr<const engine::AudioClip>> DialogClips;
    engine::Vector2 TimeToDialogRange{6.0f, 10.0f};  // seconds
    float TimeToDialog = 0.0f;                       // drawn at the first frame
    // Counts only in the states that talk and returns to 0 once past TimeToDialog.
    float currentTimeToDialog = 0.0f;

    float CurrentTimeToDialog() const { return currentTimeToDialog; }
    void SetCurrentTimeToDialog(float value) { currentTimeToDialog = value; }
};
