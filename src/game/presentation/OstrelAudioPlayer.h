#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "presentation/OstrelDialog.h"

// A character's voiced lines: every 10 to 20 s of game time one line, drawn at random, plays
// once and its subtitle shows for exactly as long as the clip. An empty list says nothing.
class OstrelAudioPlayer : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<OstrelDialog> ostrelDialogs;
    engine::Ref<engine::Text> ostrelText;

    void OnFirstFrame() override;

private:
    engine::Routine PlayOstrelDialog();
    void ShowSubtitle(const std::string& text);
};
