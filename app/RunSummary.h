#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "player/GorvoEvolutions.h"

class AiBase;
class CarsSpawnManager;
class MoneyController;
class PlayerEvolutions;
class QuestManager;

namespace engine {
class Engine;
}

namespace app {

// Watches a headless run and prints its one-screen summary at the end.
class RunSummary {
public:
    RunSummary();
    ~RunSummary();
    RunSummary(const RunSummary&) = delete;
    RunSummary& operator=(const RunSummary&) = delete;

    int GameOvers() const { return gameOvers; }
    int EnemiesSpawned() const { return enemiesSpawned; }
    int EnemiesKilled() const { return enemiesKilled; }
    GorvoEvolutions HighestForm() const { return highestForm; }
    int EvolutionsUp() const { return evolutionsUp; }
    int EvolutionsDown() const { return evolutionsDown; }
    int QuestsGiven() const { return questsGiven; }
    int QuestsCompleted() const { return questsCompleted; }
    int QuestsExpired() const { return questsExpired; }
    int PickupsTaken() const { return pickupsTaken; }
    int CarsCreated() const { return carsCreated; }
    // Called after every frame: notes the crowd enemies that appeared and those that were killed,
    // the player's changes of form, the quests given and how they ended, the pickups taken and
    // the cars the traffic created.
    void Observe(engine::Engine& engine);
    // The summary's text: the same run gives the same text.
    std::string Text(engine::Engine& engine) const;

private:
    void ObserveLadder();
    void ObserveQuests();
    void ObservePickups(engine::Engine& engine);
    void ObserveTraffic(engine::Engine& engine);

    struct Watched {
        engine::Ref<AiBase> enemy;
        const AiBase* address;
        bool killed;
    };
    int gameOvers = 0;
    int enemiesSpawned = 0;
    int enemiesKilled = 0;
    GorvoEvolutions highestForm = GorvoEvolutions::Normal;
    int evolutionsUp = 0;
    int evolutionsDown = 0;
    // The ladder last seen, with its form and the run's stage index then.
    engine::Ref<PlayerEvolutions> ladder;
    GorvoEvolutions ladderForm = GorvoEvolutions::Normal;
    int ladderIndex = 0;
    // The quest giver last seen, whether its quest ran and its completed count then. A quest
    // left with its scene is neither completed nor expired.
    engine::Ref<QuestManager> questGiver;
    bool questRunning = false;
    int questCount = 0;
    int questsGiven = 0;
    int questsCompleted = 0;
    int questsExpired = 0;
    std::vector<engine::Ref<MoneyController>> takenPickups;  // counted, until they go
    int pickupsTaken = 0;
    // The scene's traffic spawner, and how many of its cars are counted.
    engine::Ref<CarsSpawnManager> traffic;
    int trafficCounted = 0;
    int carsCreated = 0;
    std::vector<Watched> watched;
    std::unordered_set<const AiBase*> watchedAddresses;
    int sinkId = 0;
};

} // namespace app
