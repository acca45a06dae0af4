/*
 * Decides before each frame which on-screen controls are touched, either from a list of timed
 * touches or from the state of the game world. Both drivers act on the game only through Fingers.
 * AutoPlayer reduces what it finds to a distance and an angle on the ground plane, then turns
 * these into joystick directions and button presses. Its timers hold moments of the engine clock's
 * realTime, so they don't count frames. The steps of PlayInGame are ordered by priority, and an
 * early return keeps the later ones from running.
 */
#include "app/InputDriver.h"

#include <array>
#include <cmath>

#include "app/Fingers.h"
#include "app/HudControlNames.h"
#include "core/GlobalVariables.h"
#include "engine/Log.h"
#include "core/quests/CAIInterrogationManager.h"
#include "core/quests/CatchBriberyManager.h"
#include "core/quests/DefendBriberyScoreManager.h"
#include "core/quests/QuestManager.h"
#include "core/quests/StopTheProtestManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "enemies/AiBase.h"
#include "engine/physics/Physics.h"
#include "player/PlayerBehaviour.h"
#include "world/MoneyController.h"
#include "ui/GameUIManager.h"

namespace app {

// Plays all touches that are due, possibly several in one frame; next only grows, so none plays
// twice. The loop stops at the first touch not yet due, so the list must be in time order: an
// early touch behind a later one waits for it.
void ScriptedPlayer::BeforeFrame(engine::Engine& engine) {
    const double now = engine.clock().realTime;
    // The slack absorbs rounding in the summed frame times: a touch at 0.5 still plays when the
    // clock reads 0.4999999999.
    while (next < touches.touches.size() && touches.touches[next].at <= now + 1e-9) {
        const Touch& touch = touches.touches[next++];
        // Move and Rotate report nothing back, so only button touches can clear this.
        bool reached = true;
        switch (touch.kind) {
        case Touch::Kind::Move: Fingers::Move(touch.direction); break;
        case Touch::Kind::Rotate: Fingers::Rotate(touch.direction); break;
        case Touch::Kind::Press: reached = Fingers::Press(touch.control); break;
        case Touch::Kind::Hold: reached = Fingers::Hold(touch.control); break;
        case Touch::Kind::Release: reached = Fingers::Release(touch.control); break;
        }
        // A misspelt name or a button not on screen yet would otherwise pass unnoticed.
        if (!reached)
            engine::Log::Warning(touches.name + ":" + std::to_string(touch.line) + ": no button named " +
                                 touch.control + " on screen took the touch");
    }
}

// Height is dropped before measuring: an offset of (3, 5, 4) gives a distance of 5.
AutoPlayer::Target AutoPlayer::Toward(const engine::Transform& player, engine::Vector3 at) {
    engine::Vector3 to = at - player.position();
    to.y = 0.0f;
    return {to.Magnitude(), engine::Vector3::SignedAngle(player.forward(), to, engine::Vector3::Up())};
}

// With no living enemy the default Target comes back; its distance of 1e9 fails the callers' range
// tests, so it needs no separate flag.
AutoPlayer::Target AutoPlayer::NearestEnemy(const engine::Transform& player) {
    // The angle only for the nearest: it is the costly part.
    const engine::Vector3 from = player.position();
    float nearestDistance = 1e9f;
    const AiBase* nearest = nullptr;
    for (AiBase* enemy : engine::Engine::Current().FindAll<AiBase>()) {
        if (enemy->Attributes().IsDead) continue;
        engine::Vector3 to = enemy->transform().position() - from;
        to.y = 0.0f;
        if (const float distance = to.Magnitude(); distance < nearestDistance) {
            nearestDistance = distance;
            nearest = enemy;
        }
    }
    return nearest ? Toward(player, nearest->transform().position()) : Target{};
}

// The quest target wins at any distance; a pickup counts only within PickupReach. When there is
// neither, the distance stays 1e9, which PlayInGame recognises by comparing with 1e8.
AutoPlayer::Target AutoPlayer::QuestOrPickup(const engine::Transform& player) {
    constexpr float PickupReach = 15.0f;
    const QuestManager* quests = QuestManager::Instance();
    const QuestDirectionIndicatorManager* arrow = quests ? quests->questDirectionIndicatorManager.Get() : nullptr;
    // A non-null target implies that quests is non-null too, so the second test may use it.
    if (const engine::GameObject* target = arrow ? arrow->ObjectToLookAt() : nullptr;
        target && quests->CalculateQuestDirectionIndicatorStatus())
        return Toward(player, target->transform().position());
    Target nearest;
    for (MoneyController* pickup : engine::Engine::Current().FindAll<MoneyController>()) {
        if (pickup->retired) continue;
        const Target to = Toward(player, pickup->transform().position());
        if (to.distance < nearest.distance && to.distance < PickupReach) nearest = to;
    }
    return nearest;
}

// No value means that no mini-game is on and the street rules apply. An errand with a default goal
// is different: the mini-game is on but gives nothing to head for, so the player walks straight
// on.
std::optional<AutoPlayer::Errand> AutoPlayer::MiniGameErrand(const engine::Transform& player) {
    engine::Engine& engine = engine::Engine::Current();
    for (CatchBriberyManager* race : engine.FindAll<CatchBriberyManager>(true)) {
        // Here the errand asks to wait, and PlayInGame answers by lifting both fingers.
        if (!race->Started() && race->doOnce) return Errand{{}, false, true};
        return Errand{Toward(player, race->transform().position())};
    }
    if (DefendBriberyScoreManager::Instance()) {
        Errand errand;
        for (MoneyController* coin : engine.FindAll<MoneyController>()) {
            const Target to = Toward(player, coin->transform().position());
            // Unlike street pickups, coins have no reach limit here.
            if (!coin->retired && to.distance < errand.goal.distance) errand.goal = to;
        }
        return errand;
    }
    if (StopTheProtestManager::Instance()) return Errand{NearestEnemy(player), true};
    for (CAIInterrogationManager* interrogation : engine.FindAll<CAIInterrogationManager>(true)) {
        Errand errand{{}, true};
        if (const AiBase* enemy = interrogation->enemy.Get(); enemy && !enemy->Attributes().IsDead)
            errand.goal = Toward(player, enemy->transform().position());
        return errand;
    }
    return std::nullopt;
}

void AutoPlayer::BeforeFrame(engine::Engine& engine) {
    const double now = engine.clock().realTime;
    if (GameUIManager::Instance() && PlayerBehaviour::Instance())
        PlayInGame(now);
    else
        PlayInMenu(now);
}

// Tries at most once every 2 seconds, but a guest login that was pressed shortens the wait:
// pressed at 10.0, the next try comes at 10.5 rather than 12.0.
void AutoPlayer::PlayInMenu(double now) {
    if (now < nextMenuPress) return;
    nextMenuPress = now + 2.0;
    // A first launch signs in as a guest; later launches log in by themselves.
    if (Fingers::IsShown(HudControlNames::AnonymousLogin)) {
        if (Fingers::Press(HudControlNames::AnonymousLogin)) nextMenuPress = now + 0.5;
    } else {
        Fingers::Press(HudControlNames::Start);
    }
}

void AutoPlayer::PlayInGame(double now) {
    // The intro cinematic is skipped once it has begun.
    if (GlobalVariables::IsDoingCinematic && Fingers::Press(HudControlNames::SkipCinematic)) return;

    // After a game over, look at the panel for a moment, then restart.
    if (Fingers::IsShown(HudControlNames::Restart)) {
        // A negative value means that no panel has been seen. Seen at 40.0, the press comes on the
        // first frame after 42.0, and the reset makes the next panel wait its own 2 seconds.
        if (gameOverSeen < 0) gameOverSeen = now;
        if (now - gameOverSeen > 2.0) {
            Fingers::Press(HudControlNames::Restart);
            gameOverSeen = -1.0;
        }
        return;
    }

    // Walk ahead toward the nearest enemy in sight; turn while a wall stands close in front.
    engine::Transform& player = PlayerBehaviour::Instance()->transform();
    const std::optional<Errand> errand = MiniGameErrand(player);
    if (errand && errand->wait) {
        Fingers::Move({0.0f, 0.0f});
        Fingers::Rotate({0.0f, 0.0f});
        return;
    }
    const engine::Vector3 eyes = player.position() + engine::Vector3::Up();
    const bool wallAhead = engine::Physics::Raycast(eyes, player.forward(), 5.0f);
    // Roll(5) gives 0 to 4, so a turn lasts 0.4 to 0.8 seconds. No new one is drawn while it runs,
    // which keeps the player turning briefly after the wall has left his view.
    if (wallAhead && now >= turnUntil) turnUntil = now + 0.4 + 0.1 * Roll(5);
    float turn = now < turnUntil ? 1.0f : 0.0f;
    const Target target = NearestEnemy(player);
    // Enemies met on the way are fought; the walk heads for the quest or a pickup when there is
    // one. A mini-game sets the goal at any distance, and whether to fight at all.
    const bool fights = !errand || errand->fight;
    bool fighting = false;
    Target goal;
    // Lies between real distances and the 1e9 of an empty Target, so a missing goal never steers.
    float reach = 1e8f;
    if (errand) {
        fighting = errand->fight;
        goal = errand->goal;
    } else {
        const Target quest = QuestOrPickup(player);
        // An enemy 10 away with a quest 50 away leaves the walk on the quest; at 2 away the enemy
        // becomes the goal. With no quest or pickup the nearest enemy is the goal, but he is
        // steered toward only within 25.
        fighting = target.distance < 3.0f || quest.distance >= 1e8f;
        goal = fighting ? target : quest;
        if (fighting) reach = 25.0f;
    }
    // A turn away from a wall comes first. Otherwise angles up to 15 degrees are ignored, so the
    // player doesn't swing from side to side: 10 walks straight, -40 turns left at 0.6.
    if (turn == 0.0f && goal.distance < reach && std::abs(goal.angle) > 15.0f) turn = goal.angle > 0 ? 0.6f : -0.6f;
    Fingers::Rotate({turn, 0.0f});
    Fingers::Move({0.0f, fighting && target.distance < 1.8f ? 0.0f : 1.0f});
    if (fights && target.distance < 3.0f && now >= nextAction) {
        Fingers::Press(HudControlNames::Attack);
        // Shares nextAction with the random actions below, so those can't fire in the same frame
        // as this blow.
        nextAction = now + 0.5 + 0.1 * Roll(4);
    }

    if (!sprinting && now >= nextSprint) {
        // When the button doesn't take the touch, sprinting stays false and nextSprint is
        // unchanged, so the next frame tries again.
        sprinting = Fingers::Hold(HudControlNames::Sprint);
        sprintUntil = now + 3.0;
    } else if (sprinting && now >= sprintUntil) {
        Fingers::Release(HudControlNames::Sprint);
        sprinting = false;
        // The rest between sprints is 6 to 11 seconds.
        nextSprint = now + 6.0 + Roll(6);
    }

    // Racing and collecting need no blows or tumbles.
    if (fights && now >= nextAction) {
        // The repeats are weights: half the draws attack, and the other three get one in six each.
        static constexpr std::array<const char*, 6> actions = {
            HudControlNames::Attack, HudControlNames::Attack, HudControlNames::Attack,
            HudControlNames::Combo,  HudControlNames::Roll,   HudControlNames::Jump};
        Fingers::Press(actions[static_cast<std::size_t>(Roll(static_cast<int>(actions.size())))]);
        nextAction = now + 0.8 + 0.2 * Roll(5);
    }
}

} // namespace app
