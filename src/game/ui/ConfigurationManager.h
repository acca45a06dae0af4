#pragma once

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

// The two volume sliders of a scene: at the first frame they take the stored volumes, and
// their handlers set the mixer and store the value.
class ConfigurationManager : public engine::Component {
public:
    static constexpr const char* MusicVolumeKey = "MusicVolume";
    static constexpr const char* SFXVolumeKey = "SFXVolume";
    // The mixer's level for a slider at 0 or below (or not a number), instead of -infinity.
    static constexpr float SilentDecibels = -80.0f;

    std::shared_ptr<engine::AudioMixer> audioMixer;
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Slider> sfxSlider;

    void OnFirstFrame() override;

    void ChangeMusicVolume(float value);
    void ChangeSFXVolume(float value);

    // What both volume handlers of the options do: the mixer's parameter (and the stored key of
    // the same name) = 20 x log10(value) dB, the value stored as given, without a save.
    static void ApplyVolume(engine::AudioMixer* mixer, const char* parameter, float value);
    // The stored volumes into the two sliders; a slider whose value changes calls its handler.
    static void LoadStoredVolumes(engine::Slider* music, engine::Slider* sfx);

protected:
    void WireOperations(engine::Wiring& wiring) override;
};
