/*
 * Drives one pickup from creation to removal. OnFrame runs the blink and expiry timers and reports
 * to the quest arrow, while OnTriggerEnter applies the effects of a touch. Both ends meet in
 * DestroyCoin, which hides the pickup and schedules DestroyGameObject by name.
 */
#include "world/MoneyController.h"

#include "core/GlobalVariables.h"
#include "core/quests/QuestManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "player/PlayerActions.h"
#include "player/PlayerBehaviour.h"
#include "player/PlayerSounds.h"
#include "presentation/CameraDrunk.h"
#include "presentation/PostProcessingManager.h"
#include "world/CoinsSpawn.h"

void MoneyController::OnCreate() { ShowQuestIndicator(false); }

void MoneyController::ShowQuestIndicator(bool shown) {
    if (engine::GameObject* marker = questIndicator.Get()) marker->SetActive(shown);
}

void MoneyController::OnFrame() {
    const float delta = engine::Time::DeltaTime();
    engine::Animator* idle = animator.Get();
    if (GlobalVariables::IsEvolving) {
        if (idle) idle->speed = 0.0f;
    } else {
        if (idle) idle->speed = 1.0f;
        Blink(delta);
    }

    // Measured before the quest check, which passes this distance on; without a player the last
    // value stays.
    if (const PlayerBehaviour* player = PlayerBehaviour::Instance())
        distanceToPlayer = engine::Vector3::Distance(transform().position(), player->transform().position());

    // Also after retirement, until the object goes.
    if (!questIndicator) return;
    QuestManager* quests = QuestManager::Instance();
    const Quest* quest = quests ? quests->CurrentQuest() : nullptr;
    if (quests && quests->IsDoingQuest() && quests->CurrentQuestType() == QuestManager::QuestTypes::NormalQuest &&
        quest && quest->ObjectType == objectType) {
        ShowQuestIndicator(true);
        quests->CalculateClosestDistance(distanceToPlayer, gameObject());
    } else {
        ShowQuestIndicator(false);
        if (quests) quests->ValidateDestroyedObjectIndicator(gameObject());
    }
}

// With the defaults of 10 and 5, blinking starts after 10 s and retirement comes after about 15 s,
// the body toggling about every 0.25 s in between.
void MoneyController::Blink(float delta) {
    currentSecondsToWarning += delta;
    // A taken pickup stops here; otherwise the toggle below could show its hidden body again.
    if (!(currentSecondsToWarning > static_cast<float>(secondsToWarning)) || wasTaked) return;
    currentSecondsToAnimation += delta;
    currentSecondsToDestroy += delta;
    // Tested before the toggle and left by a return, so an expired body stays hidden too.
    if (currentSecondsToDestroy >= static_cast<float>(secondsToDestroy)) {
        // Runs on for the 2 s until removal: retire once.
        if (!retired) DestroyCoin();
        return;
    }
    if (currentSecondsToAnimation >= BlinkPeriod) {
        currentSecondsToAnimation = 0.0f;
        if (engine::MeshRenderer* body = meshRenderer.Get()) body->SetEnabled(!body->enabled());
    }
}

void MoneyController::OnTriggerEnter(engine::Collider& other) {
    // Any collider tagged "Player" takes it; everything goes to the player hub and the run.
    if (!other.gameObject().CompareTag("Player") || retired) return;
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    if (PlayerSounds* sounds = player ? player->PlayerSounds() : nullptr) sounds->PlayCoinClip(audioClip);

    if (QuestManager* quests = QuestManager::Instance()) {
        const Quest* quest = quests->CurrentQuest();
        if (quest && quest->ObjectType == objectType) quests->IncreaseCurrentQuestObjetiveCounter();
    }

    if (objectType == ::ObjectType::BeerCoin || objectType == ::ObjectType::WeedCoin) {
        if (CameraDrunk* sway = CameraDrunk::Instance()) sway->IncrementLevelOfDrunk();
        if (objectType == ::ObjectType::WeedCoin) {
            if (PostProcessingManager* looks = PostProcessingManager::Instance()) looks->SetHighStatus(true);
        }
    }

    // With a maximum of 100 and a value of 10, life 85 becomes 95 and scores nothing. Life 95
    // becomes 100 and scores 100 points, or 150 with UseMoreHPPoints. Reaching the maximum exactly
    // also scores.
    const int life = GlobalVariables::Life;
    const int maxLife = GlobalVariables::MaxLife;
    if (life + value < maxLife) {
        GlobalVariables::Life = life + value;
    } else {
        GlobalVariables::Life = maxLife;
        GlobalVariables::Score += value * (GlobalVariables::UseMoreHPPoints ? 15 : 10);
    }
    wasTaked = true;

    // Comes after the healing above, so a book first adds its value and then hits the player.
    if (objectType == ::ObjectType::BookCoin) {
        if (PlayerActions* actions = player ? player->PlayerActions() : nullptr) actions->Hit();
    }
    DestroyCoin();
}

void MoneyController::DestroyCoin() {
    if (retired) return;
    // Set before the calls below, so a repeated call changes nothing and the count falls once.
    retired = true;
    // The setter stops at 0, so a pickup that the spawner never counted cannot make the count
    // negative.
    if (CoinsSpawn* spawner = CoinsSpawn::Instance()) spawner->SetCurrentCoinCount(spawner->CurrentCoinCount() - 1);
    if (engine::Collider* trigger = collider.Get()) trigger->SetEnabled(false);
    if (engine::MeshRenderer* body = meshRenderer.Get()) body->SetEnabled(false);
    if (QuestManager* quests = QuestManager::Instance()) quests->ValidateDestroyedObjectIndicator(gameObject());
    // The name must match the one registered in WireOperations.
    Invoke("DestroyGameObject", SecondsToRemove);
}

void MoneyController::DestroyGameObject() { engine::Destroy(gameObject()); }

void MoneyController::WireOperations(engine::Wiring& wiring) {
    engine::Component::WireOperations(wiring);
    wiring.Add("DestroyGameObject", this, &MoneyController::DestroyGameObject);
}
