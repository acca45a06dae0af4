/*
 * Ties an audio source to a localization key and passes refresh requests to the shared controller.
 * The first frame only finds the source; it neither requests a clip nor plays one. Without a
 * controller the update calls assign nothing, and without a source PlayAudio does nothing.
 */
#include "JsonMultiLanguage/AudioSourceMultiLanguage.h"

#include "JsonMultiLanguage/MultiLanguageController.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"

void AudioSourceMultiLanguage::OnFirstFrame() { SetTextComponent(); }

void AudioSourceMultiLanguage::UpdateLanguage() {
    engine::Log::Info("task manager : KEYYYY " + key);
    if (MultiLanguageController* controller = MultiLanguageController::Instance())
        controller->UpdateAllLanguageComponents();
}

void AudioSourceMultiLanguage::SetTextComponent() {
    // A source that is already set is kept.
    if (!audio) audio = GetComponent<engine::AudioSource>();
}

void AudioSourceMultiLanguage::PlayAudio() {
    if (engine::AudioSource* source = audio.Get()) source->Play();
}

void AudioSourceMultiLanguage::UpdateSpesificAudio() {
    if (MultiLanguageController* controller = MultiLanguageController::Instance())
        controller->UpdateSpecificLanguageAudio(*this);
}

void AudioSourceMultiLanguage::WireOperations(engine::Wiring& wiring) {
    // The wired names are plain strings, so renaming a method does not change them.
    wiring.Add("UpdateLanguage", this, &AudioSourceMultiLanguage::UpdateLanguage);
    wiring.Add("SetTextComponent", this, &AudioSourceMultiLanguage::SetTextComponent);
    wiring.Add("PlayAudio", this, &AudioSourceMultiLanguage::PlayAudio);
    wiring.Add("UpdateSpesificAudio", this, &AudioSourceMultiLanguage::UpdateSpesificAudio);
}
