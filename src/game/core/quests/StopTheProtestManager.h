#pragma once

#include "core/quests/MiniGameManager.h"

// The protest: every enemy death in the scene, from its creation on, lowers the count of
// protesters still to beat. The protest ends when none is left or the countdown runs out, and
// the main game scene loads 2 s later; it has no win or lose sequence.
class StopTheProtestManager : public MiniGameManager {
public:
    static constexpr float DelayToReturn = 2.0f;

    engine::Ref<engine::Text> enemiesLeftText;
    int totalEnemies = 0;   // set only by the developer action
    int enemiesLeft = 100;

    // The registered manager; empty outside a protest scene.
    static StopTheProtestManager* Instance() { return instance.Get(); }

    int EnemiesLeft() const { return enemiesLeft; }
    void SetEnemiesLeft(int value) { enemiesLeft = value; }

    // Developer action: both counts become the number of enemies in the scene.
    void CalculateEnemies();

    void OnCreate() override;
    void OnPhysicsStep() override;

protected:
    void WireOperations(engine::Wiring& wiring) override;

private:
    static inline engine::Ref<StopTheProtestManager> instance;
};
