#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
class SpawnPointInformation;

// The game scene's pickup spawner. Every `timeToSpawnCoin` seconds while the run plays and fewer
// than `coinSpawnLimit` pickups live, it puts the template of a free place near the player there.
// While a quest is current and the quest arrow is hidden it prefers a place whose pickup is of the
// quest's kind. The live count falls when a pickup retires.
class CoinsSpawn : public engine::Component {
public:
    static constexpr std::int32_t MoreCoinsLimit = 20;

    engine::Ref<engine::Transform> coinParent;
    std::int32_t coinSpawnLimit = 10;
    float timeToSpawnCoin = 5.0f;
    float rangeToSpawn = 60.0f;  // a place must lie closer than this to the player
    std::vector<engine::Ref<SpawnPointInformation>> spawnPoints;  // in a fixed order
    std::int32_t currentCoinCount = 0;  // created minus retired
    float currentTimeToSpawn = 0.0f;
    float distanceToPlayer = 0.0f;  // to the last place tried

    // The registered spawner; empty once its scene is gone.
    static CoinsSpawn* Instance() { return instance.Get(); }

    std::int32_t CurrentCoinCount() const { return currentCoinCount; }
    // Never below 0.
    void SetCurrentCoinCount(std::int32_t value) { currentCoinCount = value < 0 ? 0 : value; }

    // Developer action: the places become every SpawnPointInformation of the scene, in the
    // order of the engine's object search.
    void FillSpawnPoints();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

protected:
    void WireOperations(engine::Wiring& wiring) override;

private:
    // The place to fill this frame, or null.
    SpawnPointInformation* ChoosePlace() const;

    static inline engine::Ref<CoinsSpawn> instance;
};
