#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The rules object of a game scene: points, life and evolution points change through it, it
// eases the evolution bar that the HUD shows, and it runs the game-over sequence.
class GameController : public engine::Component {
public:
    static GameController* Instance() { return instance.Get(); }

    float evolutionBarValue = 0.0f;  // target fill: evolution points / bar capacity
    float evolutionLerpValue = 0.0f; // shown fill, eased toward the target

    void OnCreate() override;
    void OnPhysicsStep() override;

    void ManagePoints(int points);
    void ManageLife(int life);
    void ManageEvolutionBar(int value);
    void SetGameOver();

    // Developer action: a test game over with 1000 points.
    void TestGameOver();
    // Developer actions: one evolution point more, while below the current form's upper
    // threshold; one less, while above 0. Both re-aim the bar.
    void IncreaseEvolutionPoints();
    void DecreaseEvolutionPoints();

protected:
    void WireOperations(engine::Wiring& wiring) override;

private:
    void SaveCoins() const;
    static inline engine::Ref<GameController> instance;
};
