#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "player/GorvoEvolutions.h"

class AiBase;
class CarsSpawnManager;
class MiniGameManager;
class MoneyController;
class CinematicController;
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
    // Intro cinematics that played to their end, were skipped, or were passed over (a return
    // to the city within a run).
    int CinematicsPlayed() const { return cinematicsPlayed; }
    int CinematicsSkipped() const { return cinematicsSkipped; }
    int CinematicsPassedOver() const { return cinematicsPassedOver; }
    int CarsCreated() const { return carsCreated; }
    // The mini-games played, in order, each with its end: "race won", "coin defence lost",
    // "protest ended", or "... unfinished" while it runs or when its scene was left before its end.
    std::vector<std::string> MiniGames() const;
    // Called after every frame: notes the crowd enemies that appeared and those that were killed,
    // the player's changes of form, the quests given and how they ended, the pickups taken, the
    // cars the traffic created and the mini-games played.
    void Observe(engine::Engine& engine);
    // The summary's text: the same run gives the same text.
    std::string Text(engine::Engine& engine) const;

private:
    void ObserveLadder();
    void ObserveQuests();
    void ObservePickups(engine::Engine& engine);
    void ObserveCinematic(engine::Engine& engine);
    void ObserveTraffic(engine::Engine& engine);
    void ObserveMiniGames(engine::Engine& engine);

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
    int cinematicsPlayed = 0;
    int cinematicsSkipped = 0;
    int cinematicsPassedOver = 0;
    // The scene's cinematic, until its end is counted.
    engine::Ref<CinematicController> cinematic;
    bool cinematicCounted = false;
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
    struct MiniGamePlayed {
        engine::Ref<MiniGameManager> manager;
        std::string name;
        std::string end;  // empty until it ends
    };
    std::vector<MiniGamePlayed> miniGames;
    std::vector<Watched> watched;
    std::unordered_set<const AiBase*> watchedAddresses;
    int sinkId = 0;
};

} // namespace app
