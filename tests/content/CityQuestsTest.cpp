/*
 * Plays the quest system inside the running city, from the wait for a quest to its completion,
 * expiry or change of language. Physics steps advance the wait and the quest's clock; reports
 * raise its counter, and completing it pays the reward and raises currentQuestCount, which decides
 * between a normal quest and a mini-game entrance. The tests steer this by writing the manager's
 * public fields, such as a wait of zero or edited quest records, and then read the same records,
 * the HUD texts and the score. The later tests tie quests to the enemy spawner, the pickup spawner
 * and the entrances that load scenes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "JsonMultiLanguage/MultiLanguageController.h"
#include "content/ContentRegistry.h"
#include "content/templates/CrowdTemplates.h"
#include "content/templates/Layers.h"
#include "content/templates/PickupTemplates.h"
#include "core/GlobalVariables.h"
#include "core/quests/MiniGame.h"
#include "core/quests/QuestManager.h"
#include "enemies/AiBase.h"
#include "enemies/EnemiesSpawn.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"
#include "player/PlayerBehaviour.h"
#include "support/CityVisit.h"
#include "support/CloudTestbed.h"
#include "ui/GameUIManager.h"
#include "world/CoinsSpawn.h"
#include "world/MoneyController.h"
#include "world/SpawnPointInformation.h"

using namespace engine;

namespace {

// The city as a player reaches it, with its quest lists, crowd and localization.
class CityQuests : public ::testing::Test {
protected:
    // Built first and destroyed last of the three, so the log spans the engine's whole life; cloud
    // needs the engine and follows it.
    LogCapture log;
    Engine engine;
    testing_support::CloudTestbed cloud{engine};

    // A fatal failure inside EnterCity would only leave that helper; the macro turns it into a
    // failure of SetUp, and the test body is then skipped.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(testing_support::EnterCity(engine)); }

    // The instance is looked up at each call, because a test may load the city again; a reference
    // kept from before would then belong to the old scene.
    QuestManager& Quests() { return *QuestManager::Instance(); }
    GameUIManager& Hud() { return *GameUIManager::Instance(); }
    PlayerBehaviour& Hub() { return *PlayerBehaviour::Instance(); }
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 300) {
        return testing_support::StepUntil(engine, done, maxFrames);
    }
    // Counts physics steps, not frames: a step is 0.02 s, so Steps(50) is one second of quest time
    // and takes about 60 frames. Use it wherever a quest's clock must stand at an exact value.
    void Steps(int count) {
        const auto target = Time::PhysicsStepCount() + static_cast<std::uint64_t>(count);
        while (Time::PhysicsStepCount() < target) engine.Frame();
    }
    // Changes every quest of both languages' lists in place.
    void EveryQuest(const std::function<void(Quest&)>& change) {
        // The braces copy the two list pointers and not the lists, so the change reaches the real
        // entries, including a quest in progress that was drawn from them.
        for (const auto& list : {Quests().questListEN, Quests().questListES})
            for (Quest& quest : list->List) change(quest);
    }
    // The wait ends at once: the next physics step gives a quest.
    bool StartQuestNow() {
        Quests().randomTimeToSetNewQuest = 0.0f;
        return StepUntil([&] { return Quests().IsDoingQuest(); }, 5);
    }
    // Only the quest of that kind can be drawn.
    void OnlyQuestOf(::ObjectType kind) {
        // The new list holds copies of the quests. A later EveryQuest does not reach them, so a
        // test must change the drawn quest through CurrentQuest().
        auto only = std::make_shared<QuestList>();
        for (const Quest& quest : Quests().questListEN->List)
            if (quest.ObjectType == kind) only->List.push_back(quest);
        // On failure this leaves only the helper and questList stays as it was, so callers wrap
        // the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(only->List.size(), 1u);
        Quests().questList = only;
    }
    // A missing text gives a marker, so a comparison fails with a readable message instead of
    // dereferencing nothing.
    std::string TextOf(const Ref<Text>& text) { return text ? text->text : "<none>"; }
    // A missing object counts as not shown. Only the object's own switch is read, not those of its
    // parents.
    bool Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }
    // Includes switched-off objects: the entrances stay off until a quest opens one, and a plain
    // search would miss them.
    std::vector<MiniGame*> Entrances() { return engine.FindAll<MiniGame>(true); }
};

} // namespace

TEST_F(CityQuests, TheCityHasItsQuestGiverListsArrowEntrancesAndPickupPlaces) {
    QuestManager& quests = Quests();
    ASSERT_TRUE(quests.questListEN && quests.questListES);
    ASSERT_FALSE(quests.questListEN->List.empty());
    // The lists must run in parallel, because a change of language finds the current quest again
    // by its index.
    ASSERT_EQ(quests.questListEN->List.size(), quests.questListES->List.size());
    for (std::size_t i = 0; i < quests.questListEN->List.size(); ++i) {
        const Quest& en = quests.questListEN->List[i];
        const Quest& es = quests.questListES->List[i];
        SCOPED_TRACE(en.Description);
        // The same quest in both languages: only the description differs.
        EXPECT_NE(en.Description, es.Description);
        EXPECT_EQ(en.ObjectType, es.ObjectType);
        EXPECT_EQ(en.RequiredObjetives, es.RequiredObjetives);
        EXPECT_EQ(en.TimeToComplete, es.TimeToComplete);
        EXPECT_EQ(en.Reward, es.Reward);
        EXPECT_LE(static_cast<int>(en.ObjectType), static_cast<int>(::ObjectType::WeedCoin)) << "enemies and pickups";
        // At least 15 s for each objective: a quest for 3 needs 45 s or more.
        EXPECT_GE(en.TimeToComplete, 15 * en.RequiredObjetives);
    }
    EXPECT_EQ(quests.questList, quests.questListEN) << "the city starts in English";
    EXPECT_GT(quests.rangeToGiveQuest.x, 0.0f);
    EXPECT_GE(quests.randomTimeToSetNewQuest, quests.rangeToGiveQuest.x);
    EXPECT_LE(quests.randomTimeToSetNewQuest, quests.rangeToGiveQuest.y);
    EXPECT_TRUE(quests.miniGamesList.empty()) << "no mini-game scene exists yet";

    QuestDirectionIndicatorManager* arrow = quests.questDirectionIndicatorManager.Get();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->transform().parent(), &Hub().transform());
    EXPECT_FALSE(quests.CalculateQuestDirectionIndicatorStatus());

    // Collects the distinct scenes, so an entrance that repeated another's scene in place of its
    // own would leave a number out.
    std::set<int> scenes;
    for (MiniGame* entrance : Entrances()) {
        EXPECT_FALSE(entrance->gameObject().activeSelf());
        EXPECT_NE(entrance->Name_ES(), entrance->Name_EN());
        EXPECT_EQ(entrance->playerLayer, content::PlayerLayer);
        scenes.insert(entrance->SceneToLoad());
    }
    EXPECT_EQ(scenes, (std::set<int>{2, 3, 4, 5, 6}));

    CoinsSpawn* spawner = CoinsSpawn::Instance();
    ASSERT_NE(spawner, nullptr);
    ASSERT_NE(spawner->coinParent.Get(), nullptr);
    std::set<::ObjectType> kinds;
    for (const auto& ref : spawner->spawnPoints) {
        ASSERT_TRUE(ref);
        ASSERT_TRUE(ref->ObjectToSpawn());
        ASSERT_TRUE(ref->ObjectType().has_value());
        // Pickup kinds follow the eight enemy kinds, 0 to 7, in the enum; kind 8 is therefore
        // entry 0 of PickupTemplates.
        EXPECT_EQ(ref->ObjectToSpawn().path(), content::PickupTemplates[static_cast<std::size_t>(*ref->ObjectType()) - 8]);
        kinds.insert(*ref->ObjectType());
    }
    EXPECT_EQ(kinds.size(), content::PickupTemplates.size()) << "every kind has a place";
    EXPECT_TRUE(engine.FindAll<MoneyController>(true).empty()) << "no pickup outside the spawner";
}

TEST_F(CityQuests, TheFirstQuestStartsTenToTwentySecondsIntoPlayPausesNotCounted) {
    // A fresh city whose quest giver has not had its first frame yet.
    engine.LoadScene(content::CityScene);
    // This frame brings in the new scene. The wait of 0 checked below shows that the manager has
    // not drawn one yet, so the range set here already governs the first quest.
    engine.Frame();
    ASSERT_NE(QuestManager::Instance(), nullptr);
    ASSERT_FLOAT_EQ(Quests().randomTimeToSetNewQuest, 0.0f);
    Quests().rangeToGiveQuest = {10.0f, 20.0f};

    int playingSteps = 0;
    bool paused = false;
    // 3000 frames are about 50 s, well over the longest wait of 20 s; the frames spent in the
    // pause run inside Steps and do not use up this limit.
    for (int frame = 0; frame < 3000 && !Quests().IsDoingQuest(); ++frame) {
        if (!paused && playingSteps >= 250) {
            // 5 s in: 30 s of not playing count for nothing.
            paused = true;
            GlobalVariables::GameIsPlaying = false;
            const float waited = Quests().currentTimeToSetNewQuest;
            // 1500 steps are 30 s, longer than the longest possible wait, so a quest would start
            // here if paused time counted.
            Steps(1500);
            EXPECT_FALSE(Quests().IsDoingQuest());
            EXPECT_FLOAT_EQ(Quests().currentTimeToSetNewQuest, waited);
            GlobalVariables::GameIsPlaying = true;
        }
        // The difference is taken because a frame may run no physics step: there are about 60
        // frames but 50 steps in a second.
        const auto before = Time::PhysicsStepCount();
        engine.Frame();
        playingSteps += static_cast<int>(Time::PhysicsStepCount() - before);
    }
    ASSERT_TRUE(Quests().IsDoingQuest());
    const double played = playingSteps * 0.02;
    EXPECT_GE(played, 10.0 - 1e-3);
    // A wait is noticed as over only at a step, so up to one step is added: 12.345 s ends at step
    // 618, which is 12.36 s.
    EXPECT_LE(played, 20.0 + 0.02 + 1e-3);
    // Each quest draws the wait that follows it.
    EXPECT_GE(Quests().randomTimeToSetNewQuest, 10.0f);
    EXPECT_LE(Quests().randomTimeToSetNewQuest, 20.0f);
    EXPECT_FLOAT_EQ(Quests().currentTimeToSetNewQuest, 0.0f);

    // The quest is an entry of the English list, shown whole in the quest panel.
    const Quest& quest = *Quests().CurrentQuest();
    ASSERT_LT(Quests().currentNormalQuestIndex, static_cast<int>(Quests().questListEN->List.size()));
    // Compares addresses: the current quest must be the list's own record and not a copy of it.
    EXPECT_EQ(&quest, &Quests().questListEN->List[static_cast<std::size_t>(Quests().currentNormalQuestIndex)]);
    EXPECT_TRUE(Shown(Hud().questContainer));
    EXPECT_EQ(TextOf(Hud().questDescriptionText), quest.Description);
    EXPECT_EQ(TextOf(Hud().currentObjetivesReachedText), "0");
    EXPECT_EQ(TextOf(Hud().requiredObjetivesText), std::to_string(quest.RequiredObjetives));
    EXPECT_EQ(TextOf(Hud().rewardText), std::to_string(quest.Reward));
}

TEST_F(CityQuests, AThirtySecondQuestShowsOneSecondAt29AndExpiresBefore29AndAHalf) {
    // Done before the draw, so whichever quest is drawn has 30 s.
    EveryQuest([](Quest& q) { q.TimeToComplete = 30; });
    const int score = GlobalVariables::Score;
    ASSERT_TRUE(StartQuestNow());
    Steps(1450);  // 29.0 s
    EXPECT_TRUE(Quests().IsDoingQuest());
    // The remaining time is cut to whole seconds: 30 - 29.0 leaves 1.
    EXPECT_EQ(Quests().CurrentQuest()->RemainingTime, 1);
    EXPECT_EQ(TextOf(Hud().questRemainingTimeText), "00:01");
    // One more step makes it 30 - 29.02 = 0.98, which is cut to 0 and ends the quest.
    Steps(1);
    EXPECT_FALSE(Quests().IsDoingQuest()) << "less than a whole second left";
    EXPECT_EQ(Quests().CurrentQuest()->RemainingTime, 0);
    EXPECT_FALSE(Shown(Hud().questContainer));
    Steps(24);  // 29.5 s
    EXPECT_FALSE(Quests().IsDoingQuest());
    EXPECT_EQ(GlobalVariables::Score, score);
    EXPECT_EQ(Quests().currentQuestCount, 0) << "an expired quest does not count";
    EXPECT_NE(Quests().CurrentQuest(), nullptr) << "kept after it ends";
}

TEST_F(CityQuests, TheFifthReportCompletesPaysAndCountsOnceAndLaterReportsChangeNothing) {
    // A fixed goal of 5 makes the number of reports independent of which quest is drawn.
    EveryQuest([](Quest& q) { q.RequiredObjetives = 5; });
    ASSERT_TRUE(StartQuestNow());
    const int reward = Quests().CurrentQuest()->Reward;
    const int score = GlobalVariables::Score;
    for (int i = 1; i <= 4; ++i) Quests().IncreaseCurrentQuestObjetiveCounter();
    EXPECT_TRUE(Quests().IsDoingQuest());
    EXPECT_EQ(TextOf(Hud().currentObjetivesReachedText), "4");
    EXPECT_TRUE(log.Contains("currentObjetives 4"));
    EXPECT_EQ(GlobalVariables::Score, score);

    Quests().IncreaseCurrentQuestObjetiveCounter();
    EXPECT_FALSE(Quests().IsDoingQuest());
    EXPECT_EQ(GlobalVariables::Score, score + reward);
    EXPECT_EQ(Quests().currentQuestCount, 1);
    EXPECT_FALSE(Shown(Hud().questContainer));

    // After completion, and after an expiry, a report changes nothing.
    Quests().IncreaseCurrentQuestObjetiveCounter();
    EveryQuest([](Quest& q) { q.TimeToComplete = 2; });
    // A second quest, left to expire after at most 2 s, or 120 frames; the limit of 200 leaves
    // room.
    ASSERT_TRUE(StartQuestNow());
    ASSERT_TRUE(StepUntil([&] { return !Quests().IsDoingQuest(); }, 200));
    Quests().IncreaseCurrentQuestObjetiveCounter();
    EXPECT_EQ(Quests().CurrentQuest()->CurrentObjetivesReached, 0);
    // Still one reward: neither the extra report after completion, nor the expiry, nor the report
    // after it has paid anything.
    EXPECT_EQ(GlobalVariables::Score, score + reward);
    EXPECT_EQ(Quests().currentQuestCount, 1);
}

TEST_F(CityQuests, AfterFiveCompletionsANormalQuestAfterSixAnEntranceThatExpiresSwitchedOff) {
    // The city leaves miniGamesList empty, so its entrances are entered by hand, with a time short
    // enough to see them expire.
    for (MiniGame* entrance : Entrances()) {
        entrance->timeToComplete = 3;
        Quests().miniGamesList.emplace_back(*entrance);
    }
    // Five completions still give a normal quest. Completing that one makes the count 6, and the
    // next draw turns to the entrances.
    Quests().currentQuestCount = 5;
    ASSERT_TRUE(StartQuestNow());
    EXPECT_EQ(Quests().CurrentQuestType(), QuestManager::QuestTypes::NormalQuest);
    Quests().Complete(false);
    EXPECT_EQ(Quests().currentQuestCount, 6);

    const int score = GlobalVariables::Score;
    ASSERT_TRUE(StartQuestNow());
    ASSERT_EQ(Quests().CurrentQuestType(), QuestManager::QuestTypes::MiniGame);
    MiniGame* entrance = Quests().currentMiniGame.Get();
    ASSERT_NE(entrance, nullptr);
    EXPECT_TRUE(entrance->gameObject().activeSelf());
    EXPECT_TRUE(Shown(Hud().miniGameContainer));
    EXPECT_FALSE(Shown(Hud().questContainer));
    EXPECT_EQ(TextOf(Hud().miniGameNameText), entrance->Name_EN());
    // The arrow is read after a physics step, so that it has had the chance to take its target.
    Steps(1);
    QuestDirectionIndicatorManager& arrow = *Quests().questDirectionIndicatorManager;
    EXPECT_EQ(arrow.ObjectToLookAt(), &entrance->gameObject());
    EXPECT_TRUE(Quests().CalculateQuestDirectionIndicatorStatus());

    // Reports count for normal quests only.
    Quests().IncreaseCurrentQuestObjetiveCounter();
    EXPECT_EQ(GlobalVariables::Score, score);

    ASSERT_TRUE(StepUntil([&] { return !Quests().IsDoingQuest(); }, 200));
    EXPECT_FALSE(entrance->gameObject().activeSelf());
    EXPECT_FALSE(Shown(Hud().miniGameContainer));
    EXPECT_EQ(GlobalVariables::Score, score);
    // As with a normal quest, expiry leaves the count alone; only completion raises it.
    EXPECT_EQ(Quests().currentQuestCount, 6);
    engine.RunFrames(3);
    EXPECT_EQ(arrow.ObjectToLookAt(), &entrance->gameObject()) << "the switched-off entrance stays the target";
    EXPECT_TRUE(Quests().CalculateQuestDirectionIndicatorStatus());
}

TEST_F(CityQuests, ASwitchToSpanishKeepsTimeAndCountAndShowsTheSpanishDescription) {
    EveryQuest([](Quest& q) { q.RequiredObjetives = 5; });
    ASSERT_TRUE(StartQuestNow());
    Quests().IncreaseCurrentQuestObjetiveCounter();
    Quests().IncreaseCurrentQuestObjetiveCounter();
    // 150 steps put 3 s on the quest's clock, so a restart of the clock at the switch would show.
    Steps(150);
    // Read before the switch, because afterwards CurrentQuest() answers with a different record,
    // the one in the Spanish list.
    const int index = Quests().currentNormalQuestIndex;
    const int remaining = Quests().CurrentQuest()->RemainingTime;
    const std::string english = Quests().CurrentQuest()->Description;

    MultiLanguageController& localization = *MultiLanguageController::Instance();
    localization.SetCurrentLanguage(Languages::ES);
    ASSERT_TRUE(localization.ReadFile());
    localization.UpdateAllLanguageComponents();

    const Quest& spanish = *Quests().CurrentQuest();
    EXPECT_EQ(Quests().questList, Quests().questListES);
    // The same index in the other list; the two checks below show that the progress was carried
    // over to that record.
    EXPECT_EQ(&spanish, &Quests().questListES->List[static_cast<std::size_t>(index)]);
    EXPECT_EQ(spanish.RemainingTime, remaining);
    EXPECT_EQ(spanish.CurrentObjetivesReached, 2);
    EXPECT_NE(spanish.Description, english);
    EXPECT_EQ(TextOf(Hud().questDescriptionText), spanish.Description);
    EXPECT_EQ(TextOf(Hud().currentObjetivesReachedText), "2");
    EXPECT_TRUE(Quests().IsDoingQuest());

    // The clock runs on from where it was.
    const double inQuest = Quests().currentTimeInQuest;
    Steps(50);
    // 50 steps of 0.02 s add 1 s; the tolerance takes up the rounding of the summed steps.
    EXPECT_NEAR(Quests().currentTimeInQuest, inQuest + 1.0, 1e-4);
    EXPECT_EQ(Quests().CurrentQuest()->RemainingTime,
              static_cast<int>(spanish.TimeToComplete - Quests().currentTimeInQuest));
}

TEST_F(CityQuests, WithNothingToDrawNoQuestStartsAndANewWaitBegins) {
    struct Case {
        const char* name;
        std::function<void(QuestManager&)> setUp;
    };
    // Each case takes away something a draw needs: the list, its entries, the entrances, or the
    // object behind an entrance's reference.
    const Case cases[] = {
        {"no list", [](QuestManager& q) { q.questList = nullptr; }},
        {"an empty list", [](QuestManager& q) { q.questList = std::make_shared<QuestList>(); }},
        {"a sixth completion without entrances", [](QuestManager& q) { q.currentQuestCount = 6; }},
        {"a gone entrance", [](QuestManager& q) {
             q.currentQuestCount = 6;
             q.miniGamesList = {Ref<MiniGame>()};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp(Quests());
        // A zero wait makes the next step try a draw. The same zero is kept for comparison, so any
        // other value afterwards proves that a new wait was drawn.
        const float waitBefore = Quests().randomTimeToSetNewQuest = 0.0f;
        Steps(1);
        EXPECT_FALSE(Quests().IsDoingQuest());
        // A quest that had started would leave its record behind even after it ended, so null
        // shows that neither this case nor an earlier one began a quest.
        EXPECT_EQ(Quests().CurrentQuest(), nullptr);
        EXPECT_FLOAT_EQ(Quests().currentTimeToSetNewQuest, 0.0f);
        EXPECT_NE(Quests().randomTimeToSetNewQuest, waitBefore);
        EXPECT_GE(Quests().randomTimeToSetNewQuest, Quests().rangeToGiveQuest.x);
        EXPECT_FALSE(Shown(Hud().questContainer));
        EXPECT_FALSE(Shown(Hud().miniGameContainer));
        // The cases share one city, so what a case took away is put back before the next.
        Quests().questList = Quests().questListEN;
        Quests().currentQuestCount = 0;
        Quests().miniGamesList.clear();
    }
}

TEST_F(CityQuests, ADebugCompletionWithoutAQuestPaysNothingAndASwitchToAShortListKeepsTheRecord) {
    // The method is called by its name, with no quest running: the completion is counted, but
    // there is no reward to pay.
    Quests().gameObject().SendMessage("DebugCompleteQuest");
    EXPECT_EQ(GlobalVariables::Score, 0);
    EXPECT_EQ(Quests().currentQuestCount, 1);

    ASSERT_TRUE(StartQuestNow());
    Quest* record = Quests().CurrentQuest();
    // An empty list has no entry at the current index, so the switch must keep the old record; the
    // English list still owns it, and the pointer stays valid.
    Quests().questListES = std::make_shared<QuestList>();
    MultiLanguageController& localization = *MultiLanguageController::Instance();
    localization.SetCurrentLanguage(Languages::ES);
    Quests().gameObject().SendMessage("UpdateLanguage");
    EXPECT_EQ(Quests().questList, Quests().questListES);
    EXPECT_EQ(Quests().CurrentQuest(), record);
    EXPECT_TRUE(Quests().IsDoingQuest());
}

TEST_F(CityQuests, ALadyQuestWithTheArrowHiddenBringsLadiesWhoseMarkersShowAndWhoseKillsCount) {
    EnemiesSpawn& spawner = *EnemiesSpawn::Instance();
    // Spawning stops before the killing, or new enemies would arrive while the bodies go. A body
    // stays for 3 s, and 200 frames are about 3.3 s.
    spawner.SetAllowSpawn(false);
    spawner.KillAllEnemies(false);
    engine.RunFrames(200);  // the bodies go
    ASSERT_TRUE(engine.FindAll<AiBase>().empty());

    ASSERT_NO_FATAL_FAILURE(OnlyQuestOf(::ObjectType::Lady));
    EveryQuest([](Quest& q) { q.TimeToComplete = 300; });
    Quests().CurrentQuest();
    ASSERT_TRUE(StartQuestNow());
    // Set on the drawn record itself, which is OnlyQuestOf's copy; 300 s outlast the spawning and
    // clearing of all the rounds.
    Quests().CurrentQuest()->TimeToComplete = 300;
    Quests().CurrentQuest()->RequiredObjetives = 3;
    ASSERT_FALSE(Quests().CalculateQuestDirectionIndicatorStatus());
    spawner.SetAllowSpawn(true);

    int kills = 0;
    // Each round kills at least the Lady it waited for, so three rounds are enough for three kills
    // even if each brings only one.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // With the arrow hidden the next enemy is a Lady; it shows its marker and takes the arrow.
        const std::size_t before = engine.FindAll<AiBase>().size();
        ASSERT_TRUE(StepUntil([&] { return engine.FindAll<AiBase>().size() > before; }, 600));
        // The newest enemy is the last in the spawner's list.
        AiBase* lady = spawner.CurrentEnemiesList().back().Get();
        ASSERT_NE(lady, nullptr);
        EXPECT_EQ(lady->ObjectType(), ::ObjectType::Lady);
        engine.RunFrames(2);
        ASSERT_TRUE(lady->ui.QuestIndicator);
        EXPECT_TRUE(lady->ui.QuestIndicator->activeSelf());
        EXPECT_TRUE(Quests().CalculateQuestDirectionIndicatorStatus());

        // Stopped again before the kills, so that no new Lady can take the arrow during the
        // clearing.
        spawner.SetAllowSpawn(false);
        // Every living Lady goes, so the arrow is hidden again for the next round.
        for (AiBase* ai : engine.FindAll<AiBase>()) {
            // The search also finds bodies that are still lying there; without the check one Lady
            // could be counted twice.
            if (ai->ObjectType() != ::ObjectType::Lady || ai->attributes.IsDead) continue;
            ai->KillEnemy();
            // The third kill completes the quest, and a fourth would no longer be counted by it.
            if (++kills == 3) break;
        }
        engine.RunFrames(200);
        if (kills >= 3) break;
        // The remaining enemies go as well, so the next round starts without any and its first
        // arrival is the one examined.
        for (AiBase* ai : engine.FindAll<AiBase>()) ai->Dead(false);
        engine.RunFrames(200);
        EXPECT_FALSE(Quests().CalculateQuestDirectionIndicatorStatus());
        EXPECT_EQ(Quests().CurrentQuest()->CurrentObjetivesReached, kills);
        spawner.SetAllowSpawn(true);
    }
    EXPECT_FALSE(Quests().IsDoingQuest()) << "three Ladies complete it";
    EXPECT_EQ(Quests().currentQuestCount, 1);
}

TEST_F(CityQuests, APickupQuestSendsItsPickupNearThePlayerAndTakingItCounts) {
    ASSERT_NO_FATAL_FAILURE(OnlyQuestOf(::ObjectType::MoneyCoin));
    ASSERT_TRUE(StartQuestNow());
    // Long enough for the quest to outlast the search for its pickup, which may take 600 frames,
    // or 10 s.
    Quests().CurrentQuest()->TimeToComplete = 300;
    MoneyController* coin = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            for (MoneyController* pickup : engine.FindAll<MoneyController>())
                if (pickup->ObjectType() == ::ObjectType::MoneyCoin) coin = pickup;
            return coin != nullptr;
        },
        600));
    engine.RunFrames(2);
    EXPECT_TRUE(coin->questIndicator->activeSelf());
    EXPECT_EQ(Quests().questDirectionIndicatorManager->ObjectToLookAt(), &coin->gameObject());
    EXPECT_EQ(coin->transform().parent(), CoinsSpawn::Instance()->coinParent.Get());

    const int life = GlobalVariables::Life;
    Hub().transform().SetPosition(coin->transform().position());
    ASSERT_TRUE(StepUntil([&] { return coin->WasTaked(); }, 30));
    EXPECT_EQ(Quests().CurrentQuest()->CurrentObjetivesReached, 1);
    EXPECT_GE(GlobalVariables::Life, life);
    // The coin is hidden at once, but its object lives on for a while, which the rest of the test
    // measures.
    EXPECT_FALSE(coin->meshRenderer->enabled());

    // Its place is free once the coin has gone, 2 s later.
    const Ref<GameObject> taken(coin->gameObject());
    SpawnPointInformation* place = nullptr;
    // The place is looked up while the coin still exists, because the coin's object is what
    // identifies it.
    for (const auto& ref : CoinsSpawn::Instance()->spawnPoints)
        if (ref->ObjectIntoSpawn() == taken.Get()) place = ref.Get();
    ASSERT_NE(place, nullptr);
    // The two runs bracket the 2 s: the object is still there after 1.9 s and gone after 2.1 s.
    // From then on coin must not be used; the reference in taken can still be tested.
    engine.RunSeconds(1.9);
    EXPECT_TRUE(taken);
    engine.RunSeconds(0.2);
    EXPECT_FALSE(taken);
    EXPECT_FALSE(place->IsOccupied());
}

TEST_F(CityQuests, TheFirstEntryOfThePlayerLoadsTheMiniGameSceneOnceAndOtherLayersDoNothing) {
    int builds = 0;
    // A small scene that counts how often it is built, so that loading it twice would show as 2.
    SceneRegistry::Register(77, "EntranceTest", [&builds] {
        ++builds;
        GameObject::Create("MiniGameFloor");
    });
    MiniGame& entrance = *Entrances().front();
    entrance.sceneToLoad = 77;
    entrance.gameObject().SetActive(true);
    const Vector3 door = entrance.transform().position();

    GameObject& stranger = GameObject::Create("Stranger");
    stranger.transform().SetPosition(door + Vector3{0.0f, 1.0f, 0.0f});
    stranger.AddComponent<SphereCollider>().radius = 0.5f;
    // Kinematic, so that gravity does not carry it away from the door while the frames run.
    stranger.AddComponent<Rigidbody>().isKinematic = true;
    engine.RunFrames(10);
    // doOnce is true until the entrance has been used; the stranger in the doorway has not used it
    // up.
    EXPECT_TRUE(entrance.doOnce);
    EXPECT_EQ(engine.ActiveScene().buildIndex(), content::CityScene);

    Hub().transform().SetPosition(door);
    ASSERT_TRUE(StepUntil([&] { return engine.ActiveScene().buildIndex() == 77; }, 300));
    EXPECT_EQ(builds, 1);
}

TEST_F(CityQuests, ASecondEntryLoadsNothing) {
    // A scene that does not exist fails at once and is reported, so every attempt shows.
    MiniGame& entrance = *Entrances().front();
    entrance.sceneToLoad = 78;
    entrance.gameObject().SetActive(true);
    const Vector3 door = entrance.transform().position();
    const Vector3 start = Hub().transform().position();
    // The player is moved away between the entries, so the second is a new entry and not a
    // continued stay. Ten frames hold about eight physics steps, enough for each move to be
    // noticed.
    for (int entry = 0; entry < 2; ++entry) {
        Hub().transform().SetPosition(door);
        engine.RunFrames(10);
        Hub().transform().SetPosition(start);
        engine.RunFrames(10);
    }
    EXPECT_FALSE(entrance.doOnce);
    // Each attempt to load would log this line, so a count of 1 shows that the second entry tried
    // nothing, although the first load had failed.
    EXPECT_EQ(log.CountOf("Scene with build index 78 couldn't be loaded"), 1);
}
