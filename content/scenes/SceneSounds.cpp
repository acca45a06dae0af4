/*
 * Creates the objects that carry the scenes' sound: a clip player, the background music and the
 * voiced lines. Each builder makes one object, adds its component, gives it an audio source in a
 * mixer group and fills in clips loaded by path. The voiced lines also take their subtitles from a
 * localization table, read once while building.
 */
#include "content/scenes/SceneSounds.h"

#include <memory>
#include <string>

#include "JsonMultiLanguage/CSVReader.h"
#include "JsonMultiLanguage/LocalizationKeys.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "presentation/BackgroundMusicManager.h"
#include "presentation/OstrelAudioPlayer.h"
#include "presentation/SoundManager.h"

namespace content {

namespace {

using namespace engine;

// Paths are given below "Sounds/": "Music/CityTheme1" loads "Sounds/Music/CityTheme1".
std::shared_ptr<const AudioClip> Clip(const std::string& path) { return Resources::LoadAudioClip("Sounds/" + path); }

AudioSource& Source(GameObject& object, const char* mixerGroup) {
    AudioSource& source = object.AddComponent<AudioSource>();
    source.outputGroup = mixerGroup;
    return source;
}

} // namespace

void BuildClipPlayer() {
    GameObject& object = GameObject::Create("SoundManager");
    SoundManager& player = object.AddComponent<SoundManager>();
    player.audioSource = Ref<AudioSource>(Source(object, "SFX"));
    player.audioClips = {Clip("Ambience/StreetNoise1"), Clip("Ambience/StreetNoise2")};
}

void BuildCityMusic() {
    GameObject& object = GameObject::Create("BackgroundMusic");
    BackgroundMusicManager& music = object.AddComponent<BackgroundMusicManager>();
    music.backgroundAudioSource = Ref<AudioSource>(Source(object, "Music"));
    music.backgroundAudioClips = {Clip("Music/CityTheme1"), Clip("Music/CityTheme2"), Clip("Music/CityTheme3")};
}

// The table is read with the language's value plus one, so a language of value 0 uses 1; the order
// of the Languages values therefore has to agree with the table.
void BuildVoicedLines(Text* subtitle, Languages language) {
    struct Line {
        const char* clip;
        LocalizationKeys key;
    };
    static constexpr Line Lines[] = {
        {"Ostrel/OstrelLine1", LocalizationKeys::OSTREL_LINE_1},
        {"Ostrel/OstrelLine2", LocalizationKeys::OSTREL_LINE_2},
        {"Ostrel/OstrelLine3", LocalizationKeys::OSTREL_LINE_3},
    };
    // The subtitles follow the language the scene starts in. A table that cannot be read
    // (logged by the reader) leaves the lines without subtitles.
    const auto table = CSVReader::ReadFile("Data", static_cast<int>(language) + 1);

    GameObject& object = GameObject::Create("Ostrel");
    OstrelAudioPlayer& voice = object.AddComponent<OstrelAudioPlayer>();
    voice.audioSource = Ref<AudioSource>(Source(object, "SFX"));
    voice.ostrelText = Ref<Text>(subtitle);
    for (const Line& line : Lines) {
        // The entry is added before the text is looked up, so a line whose key is not in the table
        // still keeps its clip and its place in the order.
        OstrelDialog& dialog = voice.ostrelDialogs.emplace_back();
        dialog.clip = Clip(line.clip);
        if (table) {
            const auto found = table->find(std::string(LocalizationKeyName(line.key)));
            if (found != table->end()) dialog.dialog = found->second;
        }
    }
}

} // namespace content
