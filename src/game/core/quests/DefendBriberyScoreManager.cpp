/*
 * Runs the countdown, redraws both scores and, once time is up, picks the ending from those same
 * counts.
 */
#include "core/quests/DefendBriberyScoreManager.h"

#include <string>

#include "core/SceneSingleton.h"

void DefendBriberyScoreManager::OnCreate() { RegisterSceneSingleton(instance, *this); }

void DefendBriberyScoreManager::OnPhysicsStep() {
    CountDown();
    if (engine::Text* text = ratsScoreText.Get()) text->text = std::to_string(ratScore);
    if (engine::Text* text = myScoreText.Get()) text->text = std::to_string(myScore);
    // Finish clears doOnce, which keeps the ending from being repeated on later steps.
    if (minigameDuration <= 0.0f && doOnce)
        Finish(finishCanvasAnimator.Get(), (myScore < ratScore ? loseCinematic : winCinematic).Get(), DelayToReturn);
}
