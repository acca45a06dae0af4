#pragma once

#include <optional>

#include "core/quests/MiniGameManager.h"
#include "engine/ui/Image.h"

class AiBase;

// The interrogation: one enemy in a police post, its life shown as a bar. It ends only when the
// countdown runs out (the enemy's death does not end it), and the main game scene loads 2 s
// later; it has no win or lose sequence.
class CAIInterrogationManager : public MiniGameManager {
public:
    static constexpr float DelayToReturn = 2.0f;

    engine::Ref<engine::Image> enemyLife;
    engine::Ref<AiBase> enemy;

    // The fill the step gives the bar, unclamped (the bar clamps it): life over full life. None
    // once the enemy is gone or while its full life is 0 (before its first frame).
    std::optional<float> EnemyLifeFill() const;

    void OnPhysicsStep() override;
};
