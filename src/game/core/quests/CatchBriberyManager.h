#pragma once

#include <vector>

#include "core/quests/CatchBriberyPlayer.h"
#include "core/quests/MiniGameManager.h"

// The race, on the finish trigger: every physics step it ranks the racers by their distance to
// the finish and shows the player's place. The race ends when the player reaches the finish or
// the countdown runs out; the player wins when he ranks first and no rat has reached the finish
// before. The win or lose sequence plays and the main game scene loads 8 s later.
class CatchBriberyManager : public MiniGameManager {
public:
    static constexpr int PlayerLayer = 11;
    static constexpr float DelayToReturn = 8.0f;
    static constexpr const char* RatName = "PoliticianRat";

    engine::Ref<engine::Text> positionInRaceText;
    engine::Ref<engine::GameObject> winCinematic;
    engine::Ref<engine::GameObject> loseCinematic;
    engine::Ref<engine::Animator> finishCanvasAnimator;
    engine::Ref<engine::Transform> player;
    // Every racer, the player's among them; re-sorted every step. A racer whose transform is
    // gone ranks after every live racer.
    std::vector<CatchBriberyPlayer> racePlayers;
    bool canWin = true;  // cleared when a rat reaches the finish
    int myPositionInRace = 0;  // 1-based

    // Ranks and shows the place whether or not the race has started.
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Rank();
    void FinishRace();
};
