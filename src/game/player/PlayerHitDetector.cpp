#include "player/PlayerHitDetector.h"

#include "enemies/AiBase.h"
#include "engine/physics/Collider.h"
#include "player/PlayerActions.h"
#include "player/PlayerBehaviour.h"

void PlayerHitDetector::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    AiBase* enemy = aiBase.Get();
    PlayerBehaviour* hub = PlayerBehaviour::Instance();
    if (!enemy || !hub) return;
    AIAttributes& attributes = enemy->Attributes();
    if (attributes.CurrentState != EnemyStates::MeleeAttack || !attributes.IsHitting || hub->isAttacking) return;
    // The swing is spent even when the player's Hit refuses it (roll, combo, evolution).
    attributes.IsHitting = false;
    if (PlayerActions* actions = hub->PlayerActions()) actions->Hit();
}
