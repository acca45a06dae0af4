/*
 * Runs an intro film from its delayed start to a single shared ending. OnFirstFrame either
 * schedules StartAnimation or, on a repeated entry to the main game scene, goes straight to End.
 * The film then drives the voice and overlay operations by name, and its last call or a skip also
 * lands in End, which hands the scene over and records the reason in `ending`.
 */
#include "ui/CinematicController.h"

#include "core/GlobalVariables.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "engine/core/Engine.h"

namespace {

constexpr int MainGameScene = 1;

} // namespace

void CinematicController::OnFirstFrame() {
    engine::Log::Info("GlobalVariables.VigilonModeLoaded " + engine::TextFormat::Bool(GlobalVariables::VigilonModeLoaded));
    if (engine::Engine::Current().ActiveScene().buildIndex() == MainGameScene) {
        if (GlobalVariables::VigilonModeLoaded) {
            End(Ending::PassedOver);
            return;
        }
        GlobalVariables::VigilonModeLoaded = true;
        GlobalVariables::GameIsPlaying = true;
        GlobalVariables::GameOver = false;
    }
    // Set before the delay, so the wait of timeToStartCinematic already counts as cinematic; the
    // flag stays set until End clears it.
    GlobalVariables::IsDoingCinematic = true;
    Invoke("StartAnimation", timeToStartCinematic);
}

void CinematicController::StartAnimation() {
    if (engine::Animator* film = animator.Get()) film->SetTrigger("Play");
}

void CinematicController::StartVoice() {
    if (engine::AudioSource* voice = audioSource.Get()) voice->Play();
}

void CinematicController::OnShowCanvas() {
    if (engine::Animator* overlay = cinematicCanvas.Get()) overlay->SetTrigger("Enter");
}

void CinematicController::OnHideCanvas() {
    if (engine::Animator* overlay = cinematicCanvas.Get()) overlay->SetTrigger("Exit");
}

void CinematicController::OnCinematicEnd() { End(Ending::Played); }

// The first reason wins. `ending` is written before doAfterCinematics runs, so a listener that
// skips or ends the film again returns at the guard instead of repeating the handover.
void CinematicController::End(Ending how) {
    if (ending != Ending::NotYet) return;
    ending = how;
    doAfterCinematics.Invoke();
    for (const engine::Ref<engine::GameObject>& object : objectsToActivate)
        if (object) object->SetActive(true);
    for (const engine::Ref<engine::GameObject>& object : objectsToDestroy)
        if (object) engine::Destroy(*object);
    GlobalVariables::IsDoingCinematic = false;
    gameObject().SetActive(false);
}

void CinematicController::SkipIntroCinematic() { End(Ending::Skipped); }

// OnFirstFrame schedules "StartAnimation" by this same text, so the two strings must change
// together.
void CinematicController::WireOperations(engine::Wiring& wiring) {
    wiring.Add("StartAnimation", this, &CinematicController::StartAnimation);
    wiring.Add("StartVoice", this, &CinematicController::StartVoice);
    wiring.Add("OnShowCanvas", this, &CinematicController::OnShowCanvas);
    wiring.Add("OnHideCanvas", this, &CinematicController::OnHideCanvas);
    wiring.Add("OnCinematicEnd", this, &CinematicController::OnCinematicEnd);
    wiring.Add("SkipIntroCinematic", this, &CinematicController::SkipIntroCinematic);
}
