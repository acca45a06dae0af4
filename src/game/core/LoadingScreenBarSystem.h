#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The loading screen through which every scene change of a game scene goes: a tip in the
// current language, a progress bar, and a background slideshow that steps once.
class LoadingScreenBarSystem : public engine::Component {
public:
    engine::Ref<engine::Image> bar;
    engine::Ref<engine::Text> tipText;
    std::vector<std::string> tips;     // Spanish
    std::vector<std::string> tips_EN;  // English
    bool backGroundImageAndLoop = true;
    float LoopTime = 5.0f;
    std::vector<engine::Ref<engine::GameObject>> backgroundImages;
    std::shared_ptr<engine::AsyncOperation> async;

    void OnFirstFrame() override;

    // Shows the loader and loads the scene of that build index; returns at once.
    void loadingScreen(int sceneNo);

protected:
    void WireOperations(engine::Wiring& wiring) override;

private:
    engine::Routine LoadAsynchronously(int sceneNo);
    engine::Routine BackgroundSlideshow();
};
