#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "JsonMultiLanguage/CSVReader.h"
#include "JsonMultiLanguage/Languages.h"
#include "JsonMultiLanguage/LocalizationKeys.h"
#include "JsonMultiLanguage/LocalizationTag.h"
#include "engine/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class AudioSourceMultiLanguage;

// The scene's localization: the table "Data" read for the current language, lookups of texts,
// pictures and clips by key, and the refresh of every localized component. The first controller
// created while none is registered becomes the instance; a later one stays without a role.
// The language is not stored: each scene's controller starts from its scene's value.
class MultiLanguageController : public engine::Component {
public:
    // Raised after every full refresh.
    engine::Event<> OnUpdated;
    // Applied, in order, to every looked-up text.
    std::vector<LocalizationTag> tags;

    // The registered live controller, or null.
    static MultiLanguageController* Instance() { return instance.Get(); }

    Languages CurrentLanguage() const { return currentLanguage; }
    // Only sets the value; a language change then runs ReadFile() and UpdateAllLanguageComponents().
    void SetCurrentLanguage(Languages language) { currentLanguage = language; }

    // Reloads the table for the current language. On failure (logged) the previous table stays
    // and false is returned: the caller then refreshes nothing.
    bool ReadFile();

    // The text of a key with the tags applied: "NULL" (and a warning) when the key is absent,
    // "ERROR_LOCALIZATION" when its cell is empty.
    std::string LocalizeText(const std::string& key) const;
    std::string LocalizeText(LocalizationKeys key) const;
    // The raw cell of a key, none when absent.
    std::optional<std::string> LocalizeKey(const std::string& key) const;
    // Applies the tags; an absent text gives "NULL" and a warning.
    std::string FormatText(std::optional<std::string_view> str) const;

    // "Sounds/" + key + the language suffix, else "Sounds/404Audio", else none.
    std::shared_ptr<const engine::AudioClip> LocalizeSound(const std::string& key) const;
    std::shared_ptr<const engine::AudioClip> GetAudioClip(const std::string& key) const { return LocalizeSound(key); }
    // A new sprite over "Sprites/" + key + the language suffix, else over "Sprites/404Image",
    // else none.
    std::shared_ptr<const engine::Sprite> LocalizeImage(const std::string& key) const;
    // "_En", "_Es", or empty for NONE.
    std::string ReturnStringLanguage() const;

    // Refreshes, over every component of the kind in memory, active or inactive.
    void UpdateBaseComponent();   // localized texts and dropdowns, then the quest giver's texts
    void UpdateLanguageAudio();   // clips of the localized audio sources, assigned, not played
    void UpdateLanguageSprite();  // pictures of the localized images
    void UpdateSpecificLanguageAudio(AudioSourceMultiLanguage& component);
    // The three refreshes above, then OnUpdated. Reloads no table.
    void UpdateAllLanguageComponents();

    // Developer action: every text widget in memory gets a localized text component on its object.
    void SetComponentIntoTexts();

    void OnCreate() override;

private:
    Languages currentLanguage = Languages::EN;
    CSVReader::Table csvFile;

    static inline engine::Ref<MultiLanguageController> instance;
};
