#pragma once

#include <memory>

#include "JsonMultiLanguage/Languages.h"

namespace engine {
class AudioMixer;
class Text;
}

namespace content {

// The game's mixer, one for the process: its "Music" and "SFX" groups' levels are exposed as
// "MusicVolume" and "SFXVolume", both 0 dB at the start.
std::shared_ptr<engine::AudioMixer> GameMixer();

// The process's clip player; the menu and the city each hold one, and the copy that comes
// second removes itself.
void BuildClipPlayer();

// The city's background playlist.
void BuildCityMusic();

// The radio voice of the city: its lines in `language`, subtitled on `subtitle`.
void BuildVoicedLines(engine::Text* subtitle, Languages language);

} // namespace content
