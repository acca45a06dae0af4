#pragma once

#include "core/quests/MiniGameManager.h"

// The coin defence: counts the coins that the player and the rats take, shows both counts, and
// when the countdown runs out plays the win sequence (a tie included) or, when the rats took
// more, the lose sequence; the main game scene loads 8 s later. Coins count from the scene's
// start, also before the mini-game is started.
class DefendBriberyScoreManager : public MiniGameManager {
public:
    static constexpr float DelayToReturn = 8.0f;

    engine::Ref<engine::Text> myScoreText;
    engine::Ref<engine::Text> ratsScoreText;
    engine::Ref<engine::GameObject> winCinematic;
    engine::Ref<engine::GameObject> loseCinematic;
    engine::Ref<engine::Animator> finishCanvasAnimator;
    int myScore = 0;
    int ratScore = 0;

    // The registered manager; empty once its scene is gone.
    static DefendBriberyScoreManager* Instance() { return instance.Get(); }

    int MyScore() const { return myScore; }
    void SetMyScore(int value) { myScore = value; }
    int RatScore() const { return ratScore; }
    void SetRatScore(int value) { ratScore = value; }

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    static inline engine::Ref<DefendBriberyScoreManager> instance;
};
