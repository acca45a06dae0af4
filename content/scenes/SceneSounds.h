#pragma once

#include "JsonMultiLanguage/Languages.h"

namespace engine {
class Text;
}

namespace content {

// The process's clip player; the menu and the city each hold one, and the copy that comes
// second removes itself.
void BuildClipPlayer();

// The city's background playlist.
void BuildCityMusic();

// The radio voice of the city: its lines in `language`, subtitled on `subtitle`.
void BuildVoicedLines(engine::Text* subtitle, Languages language);

} // namespace content
