/*
 * Steps the shared countdown, copies the enemy's remaining life into a bar and ends the mini-game
 * when time is up.
 */
#include "core/quests/CAIInterrogationManager.h"

#include "enemies/AiBase.h"

std::optional<float> CAIInterrogationManager::EnemyLifeFill() const {
    const AiBase* interrogated = enemy.Get();
    // The zero test guards the division below; 30 life out of 120 gives 0.25.
    if (!interrogated || interrogated->Attributes().InitialLifeValue == 0) return std::nullopt;
    return static_cast<float>(interrogated->Attributes().Life) /
           static_cast<float>(interrogated->Attributes().InitialLifeValue);
}

void CAIInterrogationManager::OnPhysicsStep() {
    CountDown();
    // Without a fill to give, the bar keeps the one it has.
    if (const std::optional<float> fill = EnemyLifeFill(); fill && enemyLife) enemyLife->SetFillAmount(*fill);
    // Finish clears doOnce, so later steps with the time still spent do not schedule another
    // return.
    if (minigameDuration <= 0.0f && doOnce) Finish(nullptr, nullptr, DelayToReturn);
}
