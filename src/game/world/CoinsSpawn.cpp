/*
 * Runs a timer each frame and, once it is due, tries one place: ChoosePlace picks it, OnFrame
 * checks its distance to the player and creates the pickup, and the place records it. That record
 * keeps the place occupied, while the live count is lowered from outside through
 * SetCurrentCoinCount.
 */
#include "world/CoinsSpawn.h"

#include "core/GlobalVariables.h"
#include "core/SceneSingleton.h"
#include "core/quests/QuestManager.h"
#include "engine/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "player/PlayerBehaviour.h"
#include "world/SpawnPointInformation.h"

void CoinsSpawn::OnCreate() {
    // A second spawner leaves the registered live one in charge.
    RegisterSceneSingleton(instance, *this);
}

void CoinsSpawn::OnFirstFrame() {
    // Read once at the start, so a later change of the flag leaves this spawner's limit as it is.
    if (GlobalVariables::UseMoreCoins) coinSpawnLimit = MoreCoinsLimit;
}

void CoinsSpawn::OnFrame() {
    currentTimeToSpawn += engine::Time::DeltaTime();
    if (!(currentTimeToSpawn > timeToSpawnCoin) || !GlobalVariables::GameIsPlaying || currentCoinCount >= coinSpawnLimit)
        return;
    // A failed choice or a place out of range keeps the timer: the next frame draws again.
    SpawnPointInformation* place = ChoosePlace();
    const PlayerBehaviour* player = PlayerBehaviour::Instance();
    if (!place || !player) return;
    const engine::Vector3 at = place->transform().position();
    distanceToPlayer = engine::Vector3::Distance(player->transform().position(), at);
    if (!(distanceToPlayer < rangeToSpawn)) return;

    ++currentCoinCount;
    currentTimeToSpawn = 0.0f;
    if (engine::GameObject* pickup =
            engine::Instantiate(place->ObjectToSpawn(), at, engine::Quaternion::Identity(), coinParent.Get()))
        place->Record(*pickup);
}

// Draws one place at random and gives up for this frame if it is unusable. With 4 of 10 places
// occupied, a frame's draw succeeds at most 6 times in 10.
SpawnPointInformation* CoinsSpawn::ChoosePlace() const {
    if (spawnPoints.empty()) return nullptr;
    SpawnPointInformation* drawn =
        spawnPoints[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(spawnPoints.size())))].Get();
    // A place without a template is never chosen.
    if (!drawn || drawn->IsOccupied() || !drawn->ObjectToSpawn()) return nullptr;

    // Between quests the last quest's kind still steers the choice while the arrow is hidden.
    const QuestManager* quests = QuestManager::Instance();
    const Quest* quest = quests ? quests->CurrentQuest() : nullptr;
    // No quest, or a true indicator status, keeps the random draw.
    if (!quest || quests->CalculateQuestDirectionIndicatorStatus()) return drawn;
    // The first free match in list order wins, not a random one, so earlier places of the quest's
    // kind fill first.
    for (const engine::Ref<SpawnPointInformation>& ref : spawnPoints) {
        SpawnPointInformation* place = ref.Get();
        if (place && !place->IsOccupied() && place->ObjectToSpawn() && place->ObjectType() == quest->ObjectType)
            return place;
    }
    // With no free place of the quest's kind, the random draw stands.
    return drawn;
}

void CoinsSpawn::FillSpawnPoints() {
    spawnPoints.clear();
    for (SpawnPointInformation* place : engine::Engine::Current().FindAll<SpawnPointInformation>())
        spawnPoints.emplace_back(*place);
}

void CoinsSpawn::WireOperations(engine::Wiring& wiring) {
    engine::Component::WireOperations(wiring);
    wiring.Add("FillSpawnPoints", this, &CoinsSpawn::FillSpawnPoints);
}
