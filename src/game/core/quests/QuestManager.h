#pragma once

#include <memory>
#include <vector>

#include "core/quests/MiniGame.h"
#include "core/quests/Quest.h"
#include "core/quests/QuestDirectionIndicatorManager.h"
#include "core/quests/QuestList.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

// The quest giver of the main game scene. After a random wait it gives a timed quest from the
// list of the current language (bring down or collect some objects of one kind), shows it in the
// HUD's quest panel, counts what the enemies and pickups report, pays the reward into the score
// at the required count and lets the quest expire when its time runs out. After more than
// `questsToLoadMinigame` completions every quest is a mini-game entrance instead, which the quest
// arrow points at. It also chooses the arrow's target among the objects that offer themselves.
// Time counts in physics steps, only while the game plays and is not over.
class QuestManager : public engine::Component {
public:
    enum class QuestTypes { NormalQuest = 0, MiniGame = 1, None = 2 };

    static constexpr float NoDistance = 999999.0f;

    engine::Ref<QuestDirectionIndicatorManager> questDirectionIndicatorManager;
    std::shared_ptr<QuestList> questListES;
    std::shared_ptr<QuestList> questListEN;
    engine::Vector2 rangeToGiveQuest{0.0f, 0.0f};  // seconds of the wait before each quest, both ends included
    int questsToLoadMinigame = 5;
    std::vector<engine::Ref<MiniGame>> miniGamesList;
    std::shared_ptr<QuestList> questList;  // the list in use
    float currentTimeToSetNewQuest = 0.0f;
    float randomTimeToSetNewQuest = 0.0f;
    // Summed from float steps in double, so that a whole second is never reached a step early.
    double currentTimeInQuest = 0.0;
    float remainingTime = 0.0f;  // not used
    float currentDistanceClosestToPlayer = NoDistance;
    int randomQuestIndex = 0;  // not used
    // The last normal quest given, an entry of its list; kept after it ends.
    std::shared_ptr<Quest> currentQuest;
    engine::Ref<MiniGame> currentMiniGame;  // the last entrance given
    int currentQuestCount = 0;  // quests completed in this scene
    int currentNormalQuestIndex = 0;
    int currentMiniGameIndex = 0;
    bool isDoingQuest = false;
    QuestTypes currentQuestType = QuestTypes::NormalQuest;

    // The scene's quest giver, or null.
    static QuestManager* Instance() { return instance.Get(); }

    Quest* CurrentQuest() const { return currentQuest.get(); }
    void SetCurrentQuest(std::shared_ptr<Quest> value) { currentQuest = std::move(value); }
    bool IsDoingQuest() const { return isDoingQuest; }
    void SetIsDoingQuest(bool value) { isDoingQuest = value; }
    QuestTypes CurrentQuestType() const { return currentQuestType; }
    void SetCurrentQuestType(QuestTypes value) { currentQuestType = value; }
    float CurrentDistanceClosestToPlayer() const { return currentDistanceClosestToPlayer; }
    void SetCurrentDistanceClosestToPlayer(float value) { currentDistanceClosestToPlayer = value; }

    // Counts one objective of the running normal quest, completing it at the required count;
    // does nothing while no normal quest runs.
    void IncreaseCurrentQuestObjetiveCounter();
    // Ends the running quest: pays the reward when `status` is true, hides both panels and
    // counts one more completed quest whatever `status`.
    void Complete(bool status);
    // Switches to the list of the current language and refreshes the panel of the running or
    // last quest; with language NONE nothing happens.
    void UpdateLanguage();

    // The arrow: `newObject` becomes its target, shown, when `newDistance` is strictly below the
    // best distance or the target is missing (empty or destroyed).
    void CalculateClosestDistance(float newDistance, engine::GameObject& newObject);
    // Hides the arrow when it points at `destroyedObject`; the target stays.
    void ValidateDestroyedObjectIndicator(const engine::GameObject& destroyedObject);
    // Whether the arrow is shown.
    bool CalculateQuestDirectionIndicatorStatus() const;

    // Developer action: Complete(true).
    void DebugCompleteQuest();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

protected:
    void WireOperations(engine::Wiring& wiring) override;

private:
    void DrawWait();
    void StartQuest();
    bool StartNormalQuest();
    bool StartMiniGameQuest();
    void AdvanceQuestTime(float step);
    void Expire();

    static inline engine::Ref<QuestManager> instance;
};
