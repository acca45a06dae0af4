#include "core/LoadingScreenBarSystem.h"

#include "JsonMultiLanguage/MultiLanguageController.h"
#include "engine/Random.h"
#include "engine/core/Engine.h"

namespace {
// What the engine reports while a loaded scene waits for activation.
constexpr float HeldProgress = 0.9f;
} // namespace

void LoadingScreenBarSystem::OnFirstFrame() {
    if (backGroundImageAndLoop) StartRoutine(BackgroundSlideshow());
}

void LoadingScreenBarSystem::loadingScreen(int sceneNo) {
    gameObject().SetActive(true);

    const MultiLanguageController* localization = MultiLanguageController::Instance();
    const Languages language = localization ? localization->CurrentLanguage() : Languages::NONE;
    const std::vector<std::string>* list = language == Languages::ES ? &tips
                                         : language == Languages::EN ? &tips_EN
                                                                     : nullptr;
    if (list && !list->empty() && tipText)
        tipText->text = (*list)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list->size())))];

    // A second load queued behind this one would be held at 0.9 with nobody left to let it
    // in once this one replaces the scene, and would stall every later load: one at a time.
    if (async && !async->isDone()) return;
    StartRoutine(LoadAsynchronously(sceneNo));
}

engine::Routine LoadingScreenBarSystem::LoadAsynchronously(int sceneNo) {
    const std::shared_ptr<engine::AsyncOperation> load = engine::Engine::Current().LoadSceneAsync(sceneNo);
    async = load;
    load->SetAllowSceneActivation(false);
    while (!load->isDone()) {
        if (bar) bar->SetFillAmount(load->progress());
        if (load->progress() == HeldProgress) {
            if (bar) bar->SetFillAmount(1.0f);
            load->SetAllowSceneActivation(true);
        }
        co_await engine::NextFrame();
    }
}

engine::Routine LoadingScreenBarSystem::BackgroundSlideshow() {
    for (std::size_t i = 0; i < backgroundImages.size(); ++i) {
        for (auto& picture : backgroundImages)
            if (picture) picture->SetActive(false);
        if (backgroundImages[i]) backgroundImages[i]->SetActive(true);
        co_await engine::Seconds(LoopTime);
    }
}

void LoadingScreenBarSystem::WireOperations(engine::Wiring& wiring) {
    wiring.Add("loadingScreen", this, &LoadingScreenBarSystem::loadingScreen);
}
