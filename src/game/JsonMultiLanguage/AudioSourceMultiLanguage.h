#pragma once

#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// An audio source whose clip is the localized one of `key`. Only the controller's refreshes
// assign it, and assigning never starts it.
class AudioSourceMultiLanguage : public engine::Component {
public:
    std::string key;
    engine::Ref<engine::AudioSource> audio;

    const std::string& Key() const { return key; }
    void SetKey(std::string value) { key = std::move(value); }
    engine::AudioSource* Audio() const { return audio.Get(); }
    void SetAudio(engine::AudioSource* value) { audio = value; }

    void OnFirstFrame() override;
    // The controller's full refresh (no table reload).
    void UpdateLanguage();
    // Takes the audio source of its own object when none is set.
    void SetTextComponent();
    // Plays the audio source with the clip assigned to it.
    void PlayAudio();
    // The controller assigns this component's clip only.
    void UpdateSpesificAudio();

protected:
    void WireOperations(engine::Wiring& wiring) override;
};
