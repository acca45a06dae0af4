/*
 * Gives quests one at a time and runs each until it is completed or expires. While none runs,
 * physics steps add up to a randomly drawn wait; StartQuest then draws a list quest or, after
 * enough completions, a mini-game entrance, and AdvanceQuestTime counts it down. isDoingQuest and
 * currentQuestType choose the path through these methods. currentQuest points into a language's
 * list, so progress is written into the list entry itself, and UpdateLanguage has to carry it over
 * when the list changes.
 */
#include "core/quests/QuestManager.h"

#include "JsonMultiLanguage/MultiLanguageController.h"
#include "core/GlobalVariables.h"
#include "core/SceneSingleton.h"
#include "engine/Random.h"
#include "engine/core/Time.h"
#include "ui/GameUIManager.h"

namespace {

// Without a localization controller no language is chosen.
Languages CurrentLanguage() {
    const MultiLanguageController* controller = MultiLanguageController::Instance();
    return controller ? controller->CurrentLanguage() : Languages::NONE;
}

// Any language but ES gets the English name; both callers rule out NONE first.
const std::string& EntranceName(const MiniGame& entrance, Languages language) {
    return language == Languages::ES ? entrance.Name_ES() : entrance.Name_EN();
}

// Entry `index` of `list`, sharing the list's lifetime.
std::shared_ptr<Quest> Entry(const std::shared_ptr<QuestList>& list, int index) {
    // The aliasing constructor points at one entry but shares ownership of the whole list, so
    // currentQuest stays valid when questList switches to the other language. Growing or shrinking
    // the vector could still invalidate the pointer, and the index must already be in range
    // because this access is unchecked.
    return std::shared_ptr<Quest>(list, &list->List[static_cast<std::size_t>(index)]);
}

} // namespace

void QuestManager::OnCreate() { RegisterSceneSingleton(instance, *this); }

void QuestManager::OnFirstFrame() {
    // Picks the list for the current language before the first physics step can need it;
    // StartQuest treats a null list as nothing to draw from.
    UpdateLanguage();
    DrawWait();
}

void QuestManager::DrawWait() { randomTimeToSetNewQuest = engine::Random::Range(rangeToGiveQuest.x, rangeToGiveQuest.y); }

void QuestManager::OnPhysicsStep() {
    if (!GlobalVariables::GameIsPlaying || GlobalVariables::GameOver) return;
    // The step goes either to the running quest or to the wait, so the wait does not grow during a
    // quest.
    const float step = engine::Time::DeltaTime();
    if (isDoingQuest)
        AdvanceQuestTime(step);
    else
        currentTimeToSetNewQuest += step;

    // A quest that expired just above left the wait at the 0 set when it started, so a drawn wait
    // above 0 has to pass in full before the next quest.
    if (!isDoingQuest && currentTimeToSetNewQuest >= randomTimeToSetNewQuest) StartQuest();

    // Repeated on each step, so a target that CalculateClosestDistance sets during a mini-game
    // quest is soon replaced by the entrance.
    if (isDoingQuest && currentQuestType == QuestTypes::MiniGame) {
        QuestDirectionIndicatorManager* arrow = questDirectionIndicatorManager.Get();
        if (MiniGame* entrance = currentMiniGame.Get(); arrow && entrance) {
            arrow->SetObjectToLookAt(entrance->gameObject());
            arrow->SetShown(true);
        }
    }
}

void QuestManager::StartQuest() {
    // The comparison is strict: with questsToLoadMinigame at 3, a count of 3 still draws from the
    // list and a count of 4 draws an entrance.
    const bool miniGame = currentQuestCount > questsToLoadMinigame;
    // With nothing to draw from, no quest starts and the next wait begins.
    if (miniGame ? miniGamesList.empty() : (!questList || questList->List.empty())) {
        currentTimeToSetNewQuest = 0.0f;
        DrawWait();
        return;
    }
    currentTimeInQuest = 0.0;
    currentTimeToSetNewQuest = 0.0f;
    DrawWait();
    // A start that returns false leaves no quest running; the wait was already reset and redrawn,
    // so another attempt follows after it.
    isDoingQuest = miniGame ? StartMiniGameQuest() : StartNormalQuest();
}

bool QuestManager::StartNormalQuest() {
    currentQuestType = QuestTypes::NormalQuest;
    currentNormalQuestIndex = engine::Random::Range(0, static_cast<int>(questList->List.size()));
    currentQuest = Entry(questList, currentNormalQuestIndex);
    // The list entry is reused whenever its index is drawn again, so the values left by an earlier
    // run are reset here.
    currentQuest->RemainingTime = currentQuest->TimeToComplete;
    currentQuest->CurrentObjetivesReached = 0;
    if (GameUIManager* hud = GameUIManager::Instance())
        hud->SetQuestUIValues(currentQuest->RemainingTime, 0, currentQuest->RequiredObjetives, currentQuest->Description,
                              currentQuest->Reward);
    // Cannot fail, because StartQuest has already checked that the list has entries.
    return true;
}

bool QuestManager::StartMiniGameQuest() {
    const int index = engine::Random::Range(0, static_cast<int>(miniGamesList.size()));
    MiniGame* entrance = miniGamesList[static_cast<std::size_t>(index)].Get();
    if (!entrance) return false;  // a gone entrance gives no quest
    // Assigned only once the entrance is known to exist, so a failed draw leaves the previous
    // type, index and entrance untouched.
    currentQuestType = QuestTypes::MiniGame;
    currentMiniGameIndex = index;
    currentMiniGame = entrance;
    // Makes the entrance active for the length of the quest; Expire switches it off again.
    entrance->gameObject().SetActive(true);
    entrance->RemainingTime = entrance->TimeToComplete();
    const Languages language = CurrentLanguage();
    if (GameUIManager* hud = GameUIManager::Instance(); hud && language != Languages::NONE)
        hud->SetMiniGameUIValues(entrance->RemainingTime, EntranceName(*entrance, language));
    return true;
}

void QuestManager::AdvanceQuestTime(float step) {
    // Elapsed time is accumulated and subtracted from the limit on each step, so the fractions
    // lost in the whole seconds shown do not add up.
    currentTimeInQuest += step;
    MiniGame* entrance = currentMiniGame.Get();
    const bool normal = currentQuestType == QuestTypes::NormalQuest;
    // An entrance destroyed under its running quest ends it.
    if (normal ? !currentQuest : !entrance) {
        Expire();
        return;
    }
    const int limit = normal ? currentQuest->TimeToComplete : entrance->TimeToComplete();
    // Truncated toward zero: the quest expires once less than a whole second remains.
    const int remaining = static_cast<int>(static_cast<double>(limit) - currentTimeInQuest);
    (normal ? currentQuest->RemainingTime : entrance->RemainingTime) = remaining;
    // With a limit of 30, 28.9 s elapsed leaves 1 and the quest goes on; 29.1 s leaves 0 and it
    // ends.
    if (remaining > 0) {
        if (GameUIManager* hud = GameUIManager::Instance()) hud->SetQuestUIRemainingTime(remaining);
        return;
    }
    Expire();
}

void QuestManager::Expire() {
    // Pays nothing and counts nothing; the arrow keeps its target.
    isDoingQuest = false;
    GameUIManager* hud = GameUIManager::Instance();
    // The type still describes the quest that has just ended, so it selects which container to
    // close.
    if (currentQuestType == QuestTypes::NormalQuest) {
        if (hud) hud->SetQuestContainerStatus(false);
        return;
    }
    if (hud) hud->SetMiniGameContainerStatus(false);
    if (MiniGame* entrance = currentMiniGame.Get()) entrance->gameObject().SetActive(false);
}

void QuestManager::IncreaseCurrentQuestObjetiveCounter() {
    // Objects reported between quests or during a mini-game quest do not count.
    if (!isDoingQuest || currentQuestType != QuestTypes::NormalQuest || !currentQuest) return;
    ++currentQuest->CurrentObjetivesReached;
    if (GameUIManager* hud = GameUIManager::Instance()) hud->SetQuestUIValues(currentQuest->CurrentObjetivesReached);
    // Complete clears isDoingQuest, so further reports stop at the check above and the reward is
    // not paid again for this quest.
    if (currentQuest->ObjetivesReached()) Complete(true);
}

// The status decides only whether the reward is paid; the containers close and the count rises
// either way.
void QuestManager::Complete(bool status) {
    // Without a quest ever given there is no reward to pay.
    if (status && currentQuest) GlobalVariables::Score += currentQuest->Reward;
    if (GameUIManager* hud = GameUIManager::Instance()) {
        hud->SetQuestContainerStatus(false);
        hud->SetMiniGameContainerStatus(false);
    }
    isDoingQuest = false;
    // Feeds the threshold in StartQuest that switches from list quests to mini-games; Expire
    // leaves it alone.
    ++currentQuestCount;
}

void QuestManager::UpdateLanguage() {
    const Languages language = CurrentLanguage();
    // With no language chosen, the list in use and the HUD stay as they are.
    if (language == Languages::NONE) return;
    questList = language == Languages::ES ? questListES : questListEN;

    GameUIManager* hud = GameUIManager::Instance();
    if (currentQuestType == QuestTypes::NormalQuest && currentQuest) {
        // The same index is the same quest in both lists. A list without that entry keeps the record.
        if (!questList || currentNormalQuestIndex >= static_cast<int>(questList->List.size())) return;
        std::shared_ptr<Quest> translated = Entry(questList, currentNormalQuestIndex);
        // Equal pointers mean the list did not change, so there is no progress to carry over.
        if (translated != currentQuest) {
            // Only the run-time values move across. Description, reward, required count and time
            // limit come from the translated entry, and AdvanceQuestTime uses that entry's limit
            // from then on.
            translated->RemainingTime = currentQuest->RemainingTime;
            translated->CurrentObjetivesReached = currentQuest->CurrentObjetivesReached;
            currentQuest = std::move(translated);
        }
        if (hud)
            hud->SetQuestUIValues(currentQuest->RemainingTime, currentQuest->CurrentObjetivesReached,
                                  currentQuest->RequiredObjetives, currentQuest->Description, currentQuest->Reward);
    } else if (currentQuestType == QuestTypes::MiniGame) {
        // An entrance holds both names itself, so only the HUD text has to be redrawn.
        if (MiniGame* entrance = currentMiniGame.Get(); entrance && hud)
            hud->SetMiniGameUIValues(entrance->RemainingTime, EntranceName(*entrance, language));
    }
}

void QuestManager::CalculateClosestDistance(float newDistance, engine::GameObject& newObject) {
    QuestDirectionIndicatorManager* arrow = questDirectionIndicatorManager.Get();
    if (!arrow) return;
    // A distance that is equal or NaN keeps the present target, while an arrow without a live
    // target accepts any object. With 12 stored, an object at 9 takes over and one at 15 does not.
    if (!(newDistance < currentDistanceClosestToPlayer) && arrow->ObjectToLookAt()) return;
    currentDistanceClosestToPlayer = newDistance;
    arrow->SetObjectToLookAt(newObject);
    arrow->SetShown(true);
}

void QuestManager::ValidateDestroyedObjectIndicator(const engine::GameObject& destroyedObject) {
    QuestDirectionIndicatorManager* arrow = questDirectionIndicatorManager.Get();
    // Compares identity, so losing any other object leaves the arrow as it is. The arrow is only
    // hidden; its target stays set.
    if (arrow && arrow->ObjectToLookAt() == &destroyedObject) arrow->SetShown(false);
}

bool QuestManager::CalculateQuestDirectionIndicatorStatus() const {
    const QuestDirectionIndicatorManager* arrow = questDirectionIndicatorManager.Get();
    return arrow && arrow->IsShown();
}

void QuestManager::DebugCompleteQuest() { Complete(true); }

void QuestManager::WireOperations(engine::Wiring& wiring) {
    engine::Component::WireOperations(wiring);
    // Registered by name for wired calls; UpdateLanguage is also called directly on the first
    // frame.
    wiring.Add("DebugCompleteQuest", this, &QuestManager::DebugCompleteQuest);
    wiring.Add("UpdateLanguage", this, &QuestManager::UpdateLanguage);
}
