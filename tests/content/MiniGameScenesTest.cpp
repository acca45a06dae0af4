/*
 * Plays the mini-games inside a real engine, from the city through an entrance and, in the first
 * test, back again. The fixture enters the city, EnterMiniGame prepares a run and puts the player
 * on the entrance, and EndAndReturn cuts the countdown short and waits for the city. Score, life
 * and evolution live in the static GlobalVariables, which is how the run can be compared across
 * scene changes. Waiting is done with StepUntil and a limit in frames, counted at 60 to the
 * second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "JsonMultiLanguage/MultiLanguageController.h"
#include "content/ContentRegistry.h"
#include "content/templates/Layers.h"
#include "core/GameController.h"
#include "core/GlobalVariables.h"
#include "core/LoadingScreenBarSystem.h"
#include "core/quests/CAIInterrogationManager.h"
#include "core/quests/CatchBriberyManager.h"
#include "core/quests/DefendBriberyMoneyController.h"
#include "core/quests/DefendBriberyScoreManager.h"
#include "core/quests/MiniGame.h"
#include "core/quests/StopTheProtestManager.h"
#include "enemies/AIPathToFollow.h"
#include "enemies/EnemiesSpawn.h"
#include "enemies/PathToFollowAllocator.h"
#include "enemies/PoliticianRatAI.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "player/PlayerBehaviour.h"
#include "player/PlayerEvolutions.h"
#include "presentation/PostProcessingManager.h"
#include "support/CityVisit.h"
#include "support/CloudTestbed.h"
#include "ui/GameUIManager.h"
#include "world/CoinsSpawn.h"
#include "world/SpawnPointInformation.h"

using namespace engine;

namespace {

// A run in the city that enters a mini-game through its entrance, as a player does, with the
// real loader.
class MiniGameScenes : public ::testing::Test {
protected:
    // The order of these three matters: members are built from top to bottom and destroyed in
    // reverse. The log is capturing before the engine starts, and the testbed, which is built from
    // the engine, goes away before it.
    LogCapture log;
    Engine engine;
    testing_support::CloudTestbed cloud{engine};

    // A fatal assertion only returns from the function it stands in. The wrapper passes a failure
    // inside EnterCity on to SetUp, and the test body is then not run.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(testing_support::EnterCity(engine)); }

    // Asks for the instance on each call instead of keeping it, so it follows the player across
    // scene changes. There must be a player when it is called.
    PlayerBehaviour& Hub() { return *PlayerBehaviour::Instance(); }
    GorvoEvolutions Form() { return Hub().PlayerEvolutions()->CurrentEvolution().EvolutionName; }
    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        return testing_support::StepUntil(engine, done, maxFrames);
    }
    // For use inside a mini-game scene only: the count check reports a failure but does not stop,
    // and front() needs at least one manager.
    MiniGameManager& Manager() {
        std::vector<MiniGameManager*> managers = engine.FindAll<MiniGameManager>(true);
        EXPECT_EQ(managers.size(), 1u);
        return *managers.front();
    }

    // The player, at the second form with some points and less than full life, walks into the
    // entrance of `scene`.
    void EnterMiniGame(int scene) {
        Hub().PlayerEvolutions()->IncreaseEvolution();
        // The score, life and points below are written only once the evolution has run out, so
        // whatever it does to them on the way has no effect on the run. The limit of 900 frames is
        // 15 seconds.
        ASSERT_TRUE(StepUntil([&] { return Hub().PlayerEvolutions()->evolutionDoOnce && !GlobalVariables::IsEvolving; }, 900));
        ASSERT_EQ(Form(), GorvoEvolutions::InvertedJacket);
        // Between the form's thresholds, so that it neither falls back nor evolves on.
        GlobalVariables::EvolutionPointsCounter = 6;
        // The first test looks for exactly this score and the life below after the scene change.
        GlobalVariables::Score = 1234;
        GlobalVariables::Life = 70;
        MiniGame* entrance = nullptr;
        // The loop doesn't stop at a match, so if several entrances led to the same scene the last
        // one found would be used.
        for (MiniGame* candidate : engine.FindAll<MiniGame>(true))
            if (candidate->SceneToLoad() == scene) entrance = candidate;
        ASSERT_NE(entrance, nullptr);
        // Switched on before the player arrives, so that the entrance is active when he stands on
        // it. From there the test only waits: the scene change is left to the entrance and the
        // loader.
        entrance->gameObject().SetActive(true);
        Hub().transform().SetPosition(entrance->transform().position());
        ASSERT_TRUE(StepUntil([&] { return engine.ActiveScene().buildIndex() == scene; }, 600));
        engine.RunFrames(3);
    }
    // The mini-game's countdown is cut short; the main game scene comes back through the loader.
    // Returns the score and life the mini-game ended with.
    std::pair<int, int> EndAndReturn(float delay) {
        // Forced, so that the countdown runs even if the voice-over hasn't ended. The 0.01 seconds
        // left are shorter than one frame of 1/60 second.
        Manager().SetStarted(true);
        Manager().minigameDuration = 0.01f;
        std::pair<int, int> last;
        // The score and life are noted on each frame until the city is active, so the pair holds
        // the values of the mini-game's last frame, including changes made after the countdown
        // ended. If the city were already active at the call, the pair would stay at 0 and 0.
        bool returned = StepUntil(
            [&] {
                if (engine.ActiveScene().buildIndex() == content::CityScene) return true;
                last = {GlobalVariables::Score, GlobalVariables::Life};
                return false;
            },
            static_cast<int>((delay + 3.0f) * 60.0f));
        EXPECT_TRUE(returned);
        engine.RunFrames(3);
        return last;
    }
};

// One mini-game for the first test: the build index to enter, the name the loaded scene must have,
// which also labels failures, and the seconds EndAndReturn allows for the way back.
struct SceneRow {
    int scene;
    const char* name;
    float delayToReturn;
};
constexpr SceneRow Scenes[] = {
    {content::RaceScene, "Race", 8.0f},
    {content::CoinDefenceScene, "CoinDefence", 8.0f},
    {content::ProtestScene, "Protest", 2.0f},
    {content::InterrogationScene, "Interrogation", 2.0f},
};

} // namespace

TEST_F(MiniGameScenes, EachEntranceLoadsItsSceneWhichCarriesTheRunAndItsKitAndReturnsToTheCityWithTheRun) {
    for (const SceneRow& row : Scenes) {
        SCOPED_TRACE(row.name);
        // SetUp has already entered the city for the first row; later rows start over because the
        // row before has used up its run. Comparing addresses works because row is a reference
        // into the array.
        if (&row != &Scenes[0]) {
            ASSERT_NO_FATAL_FAILURE(testing_support::EnterCity(engine));  // a fresh run
        }
        ASSERT_NO_FATAL_FAILURE(EnterMiniGame(row.scene));
        EXPECT_EQ(engine.ActiveScene().name(), row.name);

        // The run carried in.
        ASSERT_NE(PlayerBehaviour::Instance(), nullptr);
        EXPECT_EQ(GlobalVariables::Score, 1234);
        EXPECT_EQ(GlobalVariables::Life, 70);
        // EnterMiniGame evolves once, from index 0 to 1, which is the form checked on the next
        // line.
        EXPECT_EQ(GlobalVariables::CurrentEvolutionIndex, 1);
        EXPECT_EQ(Form(), GorvoEvolutions::InvertedJacket) << "the ladder restores the carried form";

        // The kit.
        EXPECT_NE(GameController::Instance(), nullptr);
        EXPECT_NE(MultiLanguageController::Instance(), nullptr);
        EXPECT_NE(PostProcessingManager::Instance(), nullptr);
        GameUIManager* hud = GameUIManager::Instance();
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(hud->LoadingManager(), nullptr);
        EXPECT_FALSE(hud->LoadingManager()->tips.empty());
        EXPECT_FALSE(hud->LoadingManager()->tips_EN.empty());
        EXPECT_FALSE(hud->gameOverObjects.empty());
        MiniGameManager& manager = Manager();
        ASSERT_TRUE(manager.miniGameCanvas && manager.timeText && manager.miniGameCanvasAnimator);
        EXPECT_TRUE(manager.miniGameCanvasAnimator->HasParameter("FadeIn"));
        EXPECT_TRUE(manager.miniGameCanvasAnimator->HasParameter("FadeOut"));
        ASSERT_TRUE(manager.miniGameAudioSource && manager.minigameVoiceOver);
        // The end of the mini-game switches these objects off. The HUD holds the loading manager,
        // so if it hung beneath one of them it would go dark just when the way back to the city
        // needs it.
        for (const auto& object : manager.objectsToDeactivateOnFinish) {
            ASSERT_TRUE(object);
            EXPECT_FALSE(hud->transform().IsChildOf(object->transform())) << object->name() << " holds the HUD";
        }

        // The end of the voice-over starts it; the countdown runs from then on.
        EXPECT_FALSE(manager.Started());
        const std::string before = manager.timeText->text;
        ASSERT_TRUE(StepUntil([&] { return manager.Started(); }, 60 * 10));
        EXPECT_EQ(manager.miniGameAudioSource->LastPlayedClip(), manager.minigameVoiceOver.get());
        // Seventy frames are a little more than a second, so a text showing whole seconds has
        // changed at least once. A countdown that began at 60 stands at about 58.8 by then, which
        // is below the 59 checked.
        engine.RunFrames(70);
        EXPECT_NE(manager.timeText->text, before);
        EXPECT_LT(manager.minigameDuration, 59.0f);

        // The city is compared with the values the mini-game ended with, not with the 1234 and 70
        // carried in, since the mini-game may have changed them.
        const auto [score, life] = EndAndReturn(row.delayToReturn);
        EXPECT_EQ(engine.ActiveScene().buildIndex(), content::CityScene);
        ASSERT_NE(PlayerBehaviour::Instance(), nullptr);
        EXPECT_EQ(GlobalVariables::Score, score);
        EXPECT_EQ(GlobalVariables::Life, life);
        EXPECT_EQ(Form(), GorvoEvolutions::InvertedJacket);
        EXPECT_EQ(log.CountOf("couldn't be loaded"), 0);
        EXPECT_EQ(Log::Count(LogLevel::Error), 0);
    }
}

TEST_F(MiniGameScenes, TheRaceHoldsItsRatsUntilTheStartNeverLetsThemAttackOrDieOfDistanceAndEndsWithTheFinishSwitchedOff) {
    ASSERT_NO_FATAL_FAILURE(EnterMiniGame(content::RaceScene));
    // The cast isn't checked at run time; it holds because the race scene has just been loaded and
    // its manager is of this type.
    auto& race = static_cast<CatchBriberyManager&>(Manager());
    ASSERT_EQ(race.player.Get(), &Hub().transform());
    std::vector<PoliticianRatAI*> rats = engine.FindAll<PoliticianRatAI>(true);
    ASSERT_FALSE(rats.empty());
    // One more than the rats: the player is a racer too.
    EXPECT_EQ(race.racePlayers.size(), rats.size() + 1);
    for (PoliticianRatAI* rat : rats) {
        const std::string& name = rat->gameObject().name();
        // With 0 as the start position, rfind can only match at the very beginning, so a result of
        // 0 means the name starts with the prefix. "PoliticianRat2" passes this and the next
        // check, being 14 characters against 13; the bare "PoliticianRat" fails the next one.
        EXPECT_EQ(name.rfind("PoliticianRat", 0), 0u) << name;
        EXPECT_GT(name.size(), std::string("PoliticianRat").size()) << "a suffix tells them apart";
        EXPECT_EQ(rat->ObjectType(), ::ObjectType::MalePoliticianRat);
        EXPECT_FALSE(rat->Attributes().CanAttack);
        EXPECT_FALSE(rat->Attributes().CanFollowPath);
    }
    // The manager's own object is in the list, which is why it is found inactive after the race.
    EXPECT_NE(std::find(race.objectsToDeactivateOnFinish.begin(), race.objectsToDeactivateOnFinish.end(),
                        Ref<GameObject>(race.gameObject())),
              race.objectsToDeactivateOnFinish.end());

    // The player stands at the start for the whole race while the rats run it.
    GlobalVariables::GlobalAttack = true;  // as a fight in the city leaves it
    ASSERT_TRUE(StepUntil([&] { return race.Started(); }, 600));
    // Two frames for the start to reach the rats, whose CanFollowPath was still false above.
    engine.RunFrames(2);
    for (PoliticianRatAI* rat : rats) EXPECT_TRUE(rat->Attributes().CanFollowPath);
    // Taken after the start and compared at the end: with GlobalAttack on and the player standing
    // still, a rat that could attack would lower it.
    const int life = GlobalVariables::Life;
    // doOnce turns false when the race is settled. The limit is 61 seconds, one more than a full
    // minute.
    ASSERT_TRUE(StepUntil([&] { return !race.doOnce; }, 61 * 60));
    EXPECT_FALSE(race.canWin) << "a rat reached the finish";
    EXPECT_TRUE(race.loseCinematic->activeSelf());
    EXPECT_FALSE(race.gameObject().activeSelf());
    EXPECT_EQ(GlobalVariables::Life, life) << "no rat attacked";
    for (PoliticianRatAI* rat : rats) EXPECT_FALSE(rat->Attributes().IsDead) << "every rat stayed within reach";
}

TEST_F(MiniGameScenes, TheCoinDefencesRatsTakeCoinsOnTheirPathsAndDropAPathOnceItsCoinIsTaken) {
    ASSERT_NO_FATAL_FAILURE(EnterMiniGame(content::CoinDefenceScene));
    auto& score = static_cast<DefendBriberyScoreManager&>(Manager());
    ASSERT_EQ(DefendBriberyScoreManager::Instance(), &score);
    CoinsSpawn* spawner = CoinsSpawn::Instance();
    ASSERT_NE(spawner, nullptr);
    ASSERT_FALSE(spawner->spawnPoints.empty());
    for (const auto& place : spawner->spawnPoints) {
        ASSERT_TRUE(place);
        EXPECT_NE(place->GetComponent<AIPathToFollow>(), nullptr) << "a coin place is a rat path";
    }
    std::vector<PoliticianRatAI*> rats = engine.FindAll<PoliticianRatAI>(true);
    ASSERT_FALSE(rats.empty());
    for (PoliticianRatAI* rat : rats) {
        EXPECT_FALSE(rat->Attributes().CanAttack);
        const PathToFollowAllocator* allocator = rat->GetComponent<PathToFollowAllocator>();
        ASSERT_NE(allocator, nullptr);
        EXPECT_EQ(allocator->aiBase.Get(), rat);
        // One path for each coin place, then one place record for each path, with no record left
        // empty.
        EXPECT_EQ(allocator->pathsToFollow.size(), spawner->spawnPoints.size());
        ASSERT_EQ(allocator->spawnPointsInformation.size(), allocator->pathsToFollow.size());
        for (const auto& place : allocator->spawnPointsInformation) EXPECT_TRUE(place);
        // A rat takes coins through a collider tagged "Player", looked for here among all
        // colliders of the rat and its children. It has to be a trigger on a kinematic body of its
        // own, so that it notices coins without pushing things or being pushed, and it stays off
        // the player's layer although it carries his tag.
        int takers = 0;
        for (Collider* collider : rat->gameObject().GetComponentsInChildren<Collider>()) {
            GameObject& owner = collider->gameObject();
            if (!owner.CompareTag("Player")) continue;
            ++takers;
            EXPECT_NE(&owner, &rat->gameObject()) << "on a child";
            EXPECT_NE(owner.layer(), content::PlayerLayer);
            EXPECT_TRUE(collider->isTrigger);
            const Rigidbody* body = owner.GetComponent<Rigidbody>();
            ASSERT_NE(body, nullptr);
            EXPECT_TRUE(body->isKinematic);
        }
        EXPECT_EQ(takers, 1);
    }

    // Coins come before the start, and count for whoever takes them.
    ASSERT_TRUE(StepUntil([&] { return !engine.FindAll<MoneyController>().empty(); }, 300));
    // The cast gives null for a plain MoneyController, so this demands that each coin found is of
    // the coin defence's own kind.
    for (MoneyController* coin : engine.FindAll<MoneyController>())
        EXPECT_NE(dynamic_cast<DefendBriberyMoneyController*>(coin), nullptr);
    ASSERT_TRUE(StepUntil([&] { return score.Started(); }, 600));

    // A rat that holds a path walks to a place whose coin is there; once the player takes that
    // coin, the rat drops the path.
    PoliticianRatAI* walker = nullptr;
    // Waits for the first frame in which any rat has a path. The inner loop runs on after a match,
    // so with several such rats the last in the list is followed.
    ASSERT_TRUE(StepUntil(
        [&] {
            for (PoliticianRatAI* rat : rats)
                if (rat->Attributes().PathToFollow) walker = rat;
            return walker != nullptr;
        },
        600));
    // The path is kept for comparison later. It sits on the same object as the coin place, which
    // is how the test gets from the rat's path to its coin.
    AIPathToFollow* path = walker->Attributes().PathToFollow.Get();
    SpawnPointInformation* place = path->GetComponent<SpawnPointInformation>();
    ASSERT_NE(place, nullptr);
    ASSERT_TRUE(place->IsOccupied());
    // The player may already have coins, so only a rise above this number counts. Standing right
    // on the place, he has 30 frames, half a second, to take the coin.
    const int mine = score.MyScore();
    Hub().transform().SetPosition(place->transform().position());
    ASSERT_TRUE(StepUntil([&] { return score.MyScore() > mine; }, 30));
    // Holding no path and holding a different one both pass, since the rat may be given a new path
    // as soon as it drops this one.
    EXPECT_TRUE(StepUntil([&] { return walker->Attributes().PathToFollow.Get() != path; }, 3));

    // Left alone, the rats collect coins.
    Hub().transform().SetPosition({0.0f, 0.0f, -24.0f});
    EXPECT_TRUE(StepUntil([&] { return score.RatScore() > 0; }, 60 * 30));
}

TEST_F(MiniGameScenes, TheProtestCountsItsCrowdsDeathsAndTheInterrogationShowsItsSuspectsLife) {
    ASSERT_NO_FATAL_FAILURE(EnterMiniGame(content::ProtestScene));
    auto& protest = static_cast<StopTheProtestManager&>(Manager());
    EXPECT_EQ(protest.EnemiesLeft(), 100);
    ASSERT_NE(EnemiesSpawn::Instance(), nullptr);
    AiBase* protester = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Searched anew on each frame, because the crowd is spawned over time and is empty at
            // first.
            std::vector<AiBase*> crowd = engine.FindAll<AiBase>();
            protester = crowd.empty() ? nullptr : crowd.front();
            return protester != nullptr;
        },
        600));
    // Killed directly instead of through damage. The count must drop within this call, as it is
    // checked before any frame runs; the text is given two frames to follow.
    protester->Dead(false);
    EXPECT_EQ(protest.EnemiesLeft(), 99);
    engine.RunFrames(2);
    EXPECT_EQ(protest.enemiesLeftText->text, "99");

    // Loaded directly, without an entrance or a prepared run. The protest manager and the
    // protester above belong to the scene being left and must not be used from here on.
    engine.LoadScene(content::InterrogationScene);
    engine.RunFrames(3);
    auto& interrogation = static_cast<CAIInterrogationManager&>(Manager());
    ASSERT_TRUE(interrogation.enemy && interrogation.enemyLife);
    AiBase& suspect = *interrogation.enemy;
    // The bar shows the life left as a share of the initial value: 50 of 100 fills it to 0.5. If
    // life is counted in whole numbers, an odd initial value would miss the half: 101 / 2 is 50, a
    // fill of about 0.495.
    suspect.attributes.Life = suspect.Attributes().InitialLifeValue / 2;
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(interrogation.enemyLife->fillAmount(), 0.5f);
}
