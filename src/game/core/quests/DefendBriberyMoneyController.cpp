#include "core/quests/DefendBriberyMoneyController.h"

#include "core/quests/DefendBriberyScoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

void DefendBriberyMoneyController::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& taker = other.gameObject();
    // A retired coin is taken by nobody, so it credits nobody either. Without a manager only
    // the credit is skipped.
    DefendBriberyScoreManager* score = DefendBriberyScoreManager::Instance();
    if (taker.CompareTag("Player") && !retired && score) {
        if (taker.layer() == PlayerLayer)
            score->SetMyScore(score->MyScore() + 1);
        else
            score->SetRatScore(score->RatScore() + 1);
    }
    MoneyController::OnTriggerEnter(other);
}
