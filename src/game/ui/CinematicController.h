#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The intro cinematic of a game scene. In the main game scene it plays once per run: the first
// entry starts the run, a later entry (back from a mini-game) ends it at once. While it plays
// GlobalVariables::IsDoingCinematic is set. The film's own state machine calls the voice,
// overlay and end operations by name; the skip button ends it at once.
//
// The machine, the overlay, the voice and the skip button belong under this component's object,
// so that the end (which switches the object off) also stops them; a "Play" that fires after an
// early end then meets a switched-off machine and is ignored.
class CinematicController : public engine::Component {
public:
    float timeToStartCinematic = 3.0f;
    engine::Event<> doAfterCinematics;
    std::vector<engine::Ref<engine::GameObject>> objectsToActivate;
    std::vector<engine::Ref<engine::GameObject>> objectsToDestroy;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Animator> cinematicCanvas;  // triggers "Enter" and "Exit"

    void OnFirstFrame() override;

    void StartAnimation();
    void StartVoice();
    void OnShowCanvas();
    void OnHideCanvas();
    // Acts once; a later call (a skip after the end, the film's own end after a skip) does nothing.
    void OnCinematicEnd();
    void SkipIntroCinematic();

    // How the cinematic ended, for the run's summary.
    enum class Ending { NotYet, Played, Skipped, PassedOver };
    Ending HowItEnded() const { return ending; }

protected:
    void WireOperations(engine::Wiring& wiring) override;

private:
    void End(Ending how);

    Ending ending = Ending::NotYet;
};
