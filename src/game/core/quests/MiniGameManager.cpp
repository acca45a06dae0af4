/*
 * Runs the clock and the shared ending of a mini-game scene. CountDown gates SetRemainingTime,
 * which takes the step's time off and redraws the text; a derived step then reads minigameDuration
 * and calls Finish, which stops the clock and schedules LoadVigilonMode. Delayed calls go by name,
 * so the strings given to Invoke must match those registered in WireOperations.
 */
#include "core/quests/MiniGameManager.h"

#include <cmath>
#include <cstdio>

#include "core/GlobalVariables.h"
#include "core/LoadingScreenBarSystem.h"
#include "engine/core/Time.h"
#include "ui/GameUIManager.h"

std::string MiniGameManager::CountdownText(std::chrono::milliseconds duration) {
    const long long total = duration.count();
    // Negating in unsigned arithmetic also covers the smallest long long, whose positive
    // counterpart does not fit the signed type.
    const unsigned long long magnitude = total < 0 ? 0ull - static_cast<unsigned long long>(total)
                                                   : static_cast<unsigned long long>(total);
    // 125000 ms gives 2 and 5, shown as 02:05; 3600000 ms gives 00:00, since the remainder drops
    // the full hour.
    const unsigned minutes = static_cast<unsigned>(magnitude / 60000 % 60);
    const unsigned seconds = static_cast<unsigned>(magnitude / 1000 % 60);
    // Both numbers stay below 60, so five characters and the terminator fit.
    char text[8];
    std::snprintf(text, sizeof text, "%02u:%02u", minutes, seconds);
    return text;
}

void MiniGameManager::OnFirstFrame() { Invoke("PlayIntroAudio", timeToStartAudio); }

void MiniGameManager::PlayIntroAudio() {
    engine::AudioSource* source = miniGameAudioSource.Get();
    if (source && minigameVoiceOver) source->PlayOneShot(minigameVoiceOver);
}

void MiniGameManager::OnPhysicsStep() { CountDown(); }

void MiniGameManager::CountDown() {
    if (started && GlobalVariables::GameIsPlaying && !GlobalVariables::GameOver) SetRemainingTime();
}

void MiniGameManager::SetRemainingTime() {
    minigameDuration -= engine::Time::DeltaTime();
    // To the nearest millisecond, halves away from zero; a value no duration holds leaves the text.
    const double milliseconds = std::round(static_cast<double>(minigameDuration) * 1000.0);
    // The negated comparison also catches NaN, which fails every ordering test, so the cast below
    // only sees values that long long can hold.
    if (!(std::abs(milliseconds) < 1e15)) return;
    timeSpan = std::chrono::milliseconds(static_cast<long long>(milliseconds));
    if (engine::Text* text = timeText.Get()) text->text = CountdownText(timeSpan);
}

void MiniGameManager::LoadVigilonMode() {
    if (engine::GameObject* canvas = miniGameCanvas.Get()) canvas->SetActive(false);
    GameUIManager* hud = GameUIManager::Instance();
    if (LoadingScreenBarSystem* loader = hud ? hud->LoadingManager() : nullptr) loader->loadingScreen(MainGameScene);
}

void MiniGameManager::OnPlayFadeIn() {
    if (engine::Animator* animator = miniGameCanvasAnimator.Get()) animator->SetTrigger("FadeIn");
}

void MiniGameManager::OnPlayFadeOut() {
    if (engine::Animator* animator = miniGameCanvasAnimator.Get()) animator->SetTrigger("FadeOut");
}

void MiniGameManager::DeactivateObjectsOnFinish() {
    for (const auto& object : objectsToDeactivateOnFinish)
        if (engine::GameObject* o = object.Get()) o->SetActive(false);
}

void MiniGameManager::Finish(engine::Animator* finishCanvas, engine::GameObject* cinematic, float delayToReturn) {
    // Derived steps test doOnce before they call this, and CountDown tests started, so clearing
    // both stops the clock and prevents a second ending.
    doOnce = false;
    started = false;
    if (finishCanvas) {
        finishCanvas->gameObject().SetActive(true);
        finishCanvas->SetTrigger("Exit");
    }
    if (cinematic) cinematic->SetActive(true);
    DeactivateObjectsOnFinish();
    // The call fires even when this object is among those just switched off.
    Invoke("LoadVigilonMode", delayToReturn);
}

void MiniGameManager::WireOperations(engine::Wiring& wiring) {
    // The base class registers its own operations first; an override that left this out would lose
    // them.
    engine::Component::WireOperations(wiring);
    wiring.Add("PlayIntroAudio", this, &MiniGameManager::PlayIntroAudio);
    wiring.Add("LoadVigilonMode", this, &MiniGameManager::LoadVigilonMode);
    wiring.Add("OnPlayFadeIn", this, &MiniGameManager::OnPlayFadeIn);
    wiring.Add("OnPlayFadeOut", this, &MiniGameManager::OnPlayFadeOut);
}
