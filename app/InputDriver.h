#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "app/TouchScript.h"
#include "engine/math/Vector3.h"

namespace engine {
class Engine;
class Transform;
} // namespace engine

namespace app {

// What plays a headless run: called once before each frame, it acts as the player's fingers.
class InputDriver {
public:
    virtual ~InputDriver() = default;
    virtual void BeforeFrame(engine::Engine& engine) = 0;
};

// Replays a touch file on the run's real play time.
class ScriptedPlayer final : public InputDriver {
public:
    explicit ScriptedPlayer(TouchScript script) : touches(std::move(script)) {}
    void BeforeFrame(engine::Engine& engine) override;

private:
    TouchScript touches;
    std::size_t next = 0;
};

// A simple built-in player: signs in as a guest on a first launch, starts the game from the
// menu, walks the streets turning away from walls and toward the quest arrow's target while it
// shows, else a pickup near him, else the nearest enemy; fights the enemies it meets, sprints
// now and then, presses the action buttons, and restarts after a game over.
class AutoPlayer final : public InputDriver {
public:
    explicit AutoPlayer(std::uint64_t seed) : random(seed ^ 0x9e3779b97f4a7c15ull) {}
    void BeforeFrame(engine::Engine& engine) override;

private:
    struct Target {
        float distance = 1e9f;
        float angle = 0.0f;  // degrees from the player's facing, positive to the right
    };
    static Target Toward(const engine::Transform& player, engine::Vector3 at);
    static Target NearestEnemy(const engine::Transform& player);
    // The quest arrow's target while the arrow shows, else the nearest pickup within reach.
    static Target QuestOrPickup(const engine::Transform& player);
    void PlayInMenu(double now);
    void PlayInGame(double now);
    int Roll(int sides) { return static_cast<int>(random() % static_cast<std::uint64_t>(sides)); }

    std::mt19937_64 random;  // the driver's own source, so it never shifts the game's draws
    double nextMenuPress = 1.0;
    double nextAction = 2.0;
    double sprintUntil = 0.0;
    double nextSprint = 6.0;
    double turnUntil = 0.0;
    double gameOverSeen = -1.0;
    bool sprinting = false;
};

} // namespace app
