#include "player/PlayerEvolutions.h"

#include <algorithm>
#include <string>

#include "core/GameController.h"
#include "core/GlobalVariables.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "player/PlayerActions.h"
#include "player/PlayerBehaviour.h"
#include "presentation/CameraRumble.h"
#include "ui/GameUIManager.h"

namespace {

constexpr float DevolutionSeconds = 1.0f;

engine::Animator* HubAnimator() {
    PlayerBehaviour* hub = PlayerBehaviour::Instance();
    return hub ? hub->PlayerAnimator() : nullptr;
}

void SetCanHit(bool value) {
    if (PlayerBehaviour* hub = PlayerBehaviour::Instance())
        if (PlayerActions* actions = hub->PlayerActions()) actions->SetCanHit(value);
}

void SetEvolutionButton(bool shown) {
    if (GameUIManager* hud = GameUIManager::Instance()) hud->SetEvolutionButtonStatus(shown);
}

void LogChange(const EvolutionParameters& before, const EvolutionParameters& after) {
    engine::Log::Info("BEFORE: " + GorvoEvolutionName(before.EvolutionName) +
                      " AFTER: " + GorvoEvolutionName(after.EvolutionName));
}

} // namespace

void PlayerEvolutions::OnFirstFrame() {
    if (evolutions.empty()) return;
    // A carried-over index beyond this ladder takes its last form.
    int& index = GlobalVariables::CurrentEvolutionIndex;
    index = std::clamp(index, 0, static_cast<int>(evolutions.size()) - 1);
    beforeEvolution = evolutions[static_cast<std::size_t>(index)];
    afterEvolution = beforeEvolution;
    GlobalVariables::EvolutionBarCapacity = afterEvolution.ValueToIncreaseEvolution;
    // Stage 0 is what the scene shows, with the run's start factors.
    if (index == 0) return;

    beforeEvolution = evolutions[static_cast<std::size_t>(index - 1)];
    LogChange(beforeEvolution, afterEvolution);
    if (engine::GameObject* first = evolutions.front().Model.Get()) first->SetActive(false);
    SwapStage(beforeEvolution, afterEvolution);
    beforeEvolution = afterEvolution;
}

void PlayerEvolutions::OnPhysicsStep() {
    // Without a ladder the default record's thresholds would freeze the world for good.
    if (evolutions.empty()) return;
    const int points = GlobalVariables::EvolutionPointsCounter;
    const EvolutionParameters& stage = afterEvolution;
    if (points >= stage.ValueToIncreaseEvolution && stage.EvolutionName != GorvoEvolutions::ArmorPig) {
        GlobalVariables::IsEvolving = true;
        SetEvolutionButton(true);
        EvolutionPointsValidator();
    } else if (points > stage.ValueToDecreaseEvolution) {
        SetEvolutionButton(false);
    } else {
        EvolutionPointsValidator();
    }
}

void PlayerEvolutions::Evolution() { EvolutionPointsValidator(); }

void PlayerEvolutions::EvolutionPointsValidator() {
    if (evolutions.empty()) return;
    const int points = GlobalVariables::EvolutionPointsCounter;
    const EvolutionParameters& stage = afterEvolution;
    // Only an exact hit falls back: two hits at once that jump over the threshold do not.
    if (points == stage.ValueToDecreaseEvolution && stage.EvolutionName != GorvoEvolutions::Normal) {
        if (evolutionDoOnce) StartEvolution(false);
    } else if (points >= stage.ValueToIncreaseEvolution && stage.EvolutionName != GorvoEvolutions::ArmorPig) {
        if (evolutionDoOnce) StartEvolution(true);
        SetEvolutionButton(false);
    }
}

void PlayerEvolutions::IncreaseEvolution() {
    if (!evolutionDoOnce || GlobalVariables::CurrentEvolutionIndex >= static_cast<int>(evolutions.size()) - 1) return;
    StartEvolution(true);
}

void PlayerEvolutions::DecreaseEvolution() {
    if (!evolutionDoOnce || GlobalVariables::CurrentEvolutionIndex <= 0 || evolutions.empty()) return;
    StartEvolution(false);
}

void PlayerEvolutions::StartEvolution(bool upward) {
    // Marked before the start: a routine with nowhere to go ends within the call.
    evolutionDoOnce = false;
    StartRoutine(EvolutionRoutine(upward));
}

engine::Routine PlayerEvolutions::EvolutionRoutine(bool upward) {
    // 1. Hits are ignored while the model is swapped.
    SetCanHit(false);

    // 2. A running attack, roll or hurt animation ends first. Only movement leaves the dance, and
    // movement stands still while the world is frozen, so the routine leaves it as the joystick would.
    bool leftDance = false;
    for (engine::Animator* animator = HubAnimator(); animator; animator = HubAnimator()) {
        const std::string state = animator->CurrentStateName();
        if (state == "MovementBlendTree") break;
        if (state == "DanceBlendTree" && !leftDance) {
            animator->SetTrigger("MoveTrigger");
            leftDance = true;
        }
        co_await engine::NextFrame();
    }

    // A restart or game over may have reset the index under a stage kept from before; a step off
    // the ladder changes nothing and only ends the routine.
    const int index = GlobalVariables::CurrentEvolutionIndex + (upward ? 1 : -1);
    const bool onLadder = index >= 0 && index < static_cast<int>(evolutions.size());
    if (onLadder) {
        // 3.
        GlobalVariables::CurrentEvolutionIndex = index;
        PlayerBehaviour* hub = PlayerBehaviour::Instance();
        if (!upward && hub) {
            hub->isAttacking = false;
            hub->isBeingHitted = false;
        }
        // 4. and 5.
        beforeEvolution = afterEvolution;
        afterEvolution = evolutions[static_cast<std::size_t>(index)];
        LogChange(beforeEvolution, afterEvolution);
        // 6. and 7.
        SwapStage(beforeEvolution, afterEvolution);
        // 8.
        if (upward) {
            if (::CameraRumble* shake = cameraRumble.Get()) shake->SetRumble(true);
            if (engine::ParticleSystem* particles = evolutionParticles.Get()) particles->Play();
            engine::AudioSource* voice = hub ? hub->PlayerAudioSource() : nullptr;
            if (voice && afterEvolution.EvolutionClip) voice->PlayOneShot(afterEvolution.EvolutionClip);
            if (engine::Animator* animator = afterEvolution.EvolutionAnimator.Get()) animator->SetTrigger("EvolutionTrigger");
        }
    }

    // 9.
    SetCanHit(true);
    beforeEvolution = afterEvolution;

    // 10. The clip's length is the evolution's; without a clip the scream's exit ends the freeze.
    if (onLadder) {
        const std::shared_ptr<const engine::AudioClip>& clip = afterEvolution.EvolutionClip;
        co_await engine::Seconds(upward ? (clip ? clip->length : 0.0f) : DevolutionSeconds);
    }

    // 11.
    GlobalVariables::IsEvolving = false;
    if (::CameraRumble* shake = cameraRumble.Get()) shake->ResetCameraPosition();
    if (engine::Animator* animator = HubAnimator()) animator->SetTrigger("MoveTrigger");
    evolutionDoOnce = true;
}

void PlayerEvolutions::SwapStage(const EvolutionParameters& previous, const EvolutionParameters& current) {
    if (engine::GameObject* model = previous.Model.Get()) model->SetActive(false);
    if (engine::GameObject* model = current.Model.Get()) model->SetActive(true);
    if (engine::Animator* machine = previous.EvolutionAnimator.Get()) machine->SetEnabled(false);
    if (engine::Animator* machine = current.EvolutionAnimator.Get()) machine->SetEnabled(true);
    PlayerBehaviour* hub = PlayerBehaviour::Instance();
    if (hub) hub->SetPlayerAnimator(current.EvolutionAnimator);

    GlobalVariables::ScoreFactor = current.ScoreFactor;
    GlobalVariables::DamageFactor = current.DamageFactor;
    GlobalVariables::EvolutionBarCapacity = current.ValueToIncreaseEvolution;
    if (engine::AudioSource* voice = hub ? hub->PlayerAudioSource() : nullptr) voice->pitch = current.Pitch;
    // Re-aims the bar at the new capacity; the counter stays.
    if (GameController* rules = GameController::Instance()) rules->ManageEvolutionBar(0);
}

void PlayerEvolutions::WireOperations(engine::Wiring& wiring) {
    wiring.Add("Evolution", this, &PlayerEvolutions::Evolution);
    wiring.Add("EvolutionPointsValidator", this, &PlayerEvolutions::EvolutionPointsValidator);
    wiring.Add("IncreaseEvolution", this, &PlayerEvolutions::IncreaseEvolution);
    wiring.Add("DecreaseEvolution", this, &PlayerEvolutions::DecreaseEvolution);
}
