#include "core/quests/CatchBriberyManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/physics/Collider.h"

void CatchBriberyManager::OnPhysicsStep() {
    CountDown();
    Rank();
    if (minigameDuration <= 0.0f && doOnce) FinishRace();
}

void CatchBriberyManager::Rank() {
    const engine::Vector3 finish = transform().position();
    for (CatchBriberyPlayer& racer : racePlayers) {
        const engine::Transform* at = racer.PlayerTransform.Get();
        racer.DistanceToFinish =
            at ? engine::Vector3::Distance(finish, at->position()) : std::numeric_limits<float>::infinity();
    }
    // Stable: racers at one distance keep their order; gone racers (infinitely far) come last.
    std::stable_sort(racePlayers.begin(), racePlayers.end(),
                     [](const CatchBriberyPlayer& a, const CatchBriberyPlayer& b) {
                         return a.DistanceToFinish < b.DistanceToFinish;
                     });

    const engine::Transform* me = player.Get();
    if (!me) return;  // a gone player keeps his last place
    for (std::size_t i = 0; i < racePlayers.size(); ++i) {
        if (racePlayers[i].PlayerTransform.Get() != me) continue;
        myPositionInRace = static_cast<int>(i) + 1;
        break;
    }
    if (engine::Text* text = positionInRaceText.Get()) text->text = std::to_string(myPositionInRace);
}

void CatchBriberyManager::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& entering = other.gameObject();
    if (entering.layer() == PlayerLayer && doOnce)
        FinishRace();
    else if (entering.name().find(RatName) != std::string::npos)
        canWin = false;
}

void CatchBriberyManager::FinishRace() {
    // The ranking is the last physics step's: a first racer that is gone is no win.
    const engine::Transform* first = racePlayers.empty() ? nullptr : racePlayers.front().PlayerTransform.Get();
    const bool won = first && first->gameObject().layer() == PlayerLayer && canWin;
    Finish(finishCanvasAnimator.Get(), (won ? winCinematic : loseCinematic).Get(), DelayToReturn);
}
