/*
 * Turns slider positions into mixer decibels and keeps the raw positions in Prefs, from which the
 * sliders are set again at the next start.
 */
#include "ui/ConfigurationManager.h"

#include <cmath>

#include "engine/Prefs.h"

void ConfigurationManager::OnFirstFrame() { LoadStoredVolumes(musicSlider.Get(), sfxSlider.Get()); }

void ConfigurationManager::ChangeMusicVolume(float value) { ApplyVolume(audioMixer.get(), MusicVolumeKey, value); }

void ConfigurationManager::ChangeSFXVolume(float value) { ApplyVolume(audioMixer.get(), SFXVolumeKey, value); }

void ConfigurationManager::ApplyVolume(engine::AudioMixer* mixer, const char* parameter, float value) {
    // A slider at 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB.
    const float decibels = value > 0.0f ? 20.0f * std::log10(value) : SilentDecibels;
    if (mixer) mixer->SetFloat(parameter, decibels);
    // The slider value is stored, not the decibels, and also when there is no mixer.
    engine::Prefs::SetFloat(parameter, value);
}

void ConfigurationManager::LoadStoredVolumes(engine::Slider* music, engine::Slider* sfx) {
    // With nothing stored yet the slider goes to 1, full volume.
    if (music) music->SetValue(engine::Prefs::GetFloat(MusicVolumeKey, 1.0f));
    if (sfx) sfx->SetValue(engine::Prefs::GetFloat(SFXVolumeKey, 1.0f));
}

void ConfigurationManager::WireOperations(engine::Wiring& wiring) {
    wiring.Add("ChangeMusicVolume", this, &ConfigurationManager::ChangeMusicVolume);
    wiring.Add("ChangeSFXVolume", this, &ConfigurationManager::ChangeSFXVolume);
}
