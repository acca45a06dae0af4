#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The frame of a mini-game scene: a countdown shown as minutes and seconds while the mini-game
// is started, the introductory voice-over, the canvas's fades, the objects switched off at the
// end and the return to the main game scene. The scene switches `Started` on (nothing in the
// code does); a rule set, deriving from this, decides the end.
class MiniGameManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> miniGameCanvas;
    engine::Ref<engine::Animator> miniGameCanvasAnimator;  // "FadeIn", "FadeOut"
    engine::Ref<engine::Text> timeText;
    float minigameDuration = 60.0f;  // seconds left; may go below 0
    std::vector<engine::Ref<engine::GameObject>> objectsToDeactivateOnFinish;
    engine::Ref<engine::AudioSource> miniGameAudioSource;
    float timeToStartAudio = 0.0f;
    std::shared_ptr<const engine::AudioClip> minigameVoiceOver;
    bool doOnce = true;    // the rule set's end runs once
    bool started = false;  // the countdown runs
    std::chrono::milliseconds timeSpan{0};

    static constexpr int MainGameScene = 1;

    bool Started() const { return started; }
    void SetStarted(bool value) { started = value; }

    // The countdown's text: the minutes part (hours dropped) and the whole seconds of a
    // duration, two digits each, without a sign ("00:05" for -5.5 s).
    static std::string CountdownText(std::chrono::milliseconds duration);

    // Calls PlayIntroAudio by name after `timeToStartAudio` seconds.
    void OnFirstFrame() override;
    // The countdown, while started, playing and not over. Rule sets replace this step.
    void OnPhysicsStep() override;

    // Hides the canvas and loads the main game scene through the HUD's loader.
    virtual void LoadVigilonMode();
    virtual void SetRemainingTime();
    virtual void OnPlayFadeIn();
    virtual void OnPlayFadeOut();
    virtual void DeactivateObjectsOnFinish();
    // Plays the voice-over once, when both it and the source are set.
    void PlayIntroAudio();

protected:
    void WireOperations(engine::Wiring& wiring) override;
    // The base's step: SetRemainingTime while started, playing and not over.
    void CountDown();
    // The end that every rule set shares: `doOnce` and `started` cleared, then, when given, the
    // finish canvas switched on with its "Exit" and `cinematic` switched on; the objects to
    // deactivate switched off; the return by name after `delayToReturn` seconds.
    void Finish(engine::Animator* finishCanvas, engine::GameObject* cinematic, float delayToReturn);
};
