#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/rendering/ParticleSystem.h"
#include "player/EvolutionParameters.h"

class CameraRumble;

// The player's ladder of four forms. Kills raise the evolution counter and hits lower it; every
// physics step the counter is held against the current stage's thresholds: at the upper one the
// world freezes and the player evolves into the next form, at the lower one he falls back to the
// previous form. The stage index lives in the run state, so a form reached in one scene is
// restored at the first frame of the next.
class PlayerEvolutions : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> evolutionParticles;  // played on every evolution upward
    engine::Ref<::CameraRumble> cameraRumble;
    std::vector<EvolutionParameters> evolutions;  // entry i holds form i
    EvolutionParameters beforeEvolution;          // the previous stage during a change
    EvolutionParameters afterEvolution;           // the current stage
    bool evolutionDoOnce = true;                  // no evolution routine is running

    const EvolutionParameters& CurrentEvolution() const { return afterEvolution; }
    void SetCurrentEvolution(EvolutionParameters value) { afterEvolution = std::move(value); }
    ::CameraRumble* CameraRumble() const { return cameraRumble.Get(); }
    void SetCameraRumble(engine::Ref<::CameraRumble> value) { cameraRumble = value; }

    // The HUD's evolution button: the threshold check.
    void Evolution();
    // The threshold check: a fall-back exactly at the lower threshold, an evolution from the upper one.
    void EvolutionPointsValidator();
    // Developer actions: when no evolution runs, one form up or down whatever the counter.
    void IncreaseEvolution();
    void DecreaseEvolution();

    void OnFirstFrame() override;
    void OnPhysicsStep() override;

protected:
    void WireOperations(engine::Wiring& wiring) override;

private:
    void StartEvolution(bool upward);
    engine::Routine EvolutionRoutine(bool upward);
    // Shows `current`'s model and state machine in place of `previous`'s and takes its values.
    void SwapStage(const EvolutionParameters& previous, const EvolutionParameters& current);
};
