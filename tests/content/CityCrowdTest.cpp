#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "content/ContentRegistry.h"
#include "content/templates/CrowdTemplates.h"
#include "core/GlobalVariables.h"
#include "enemies/AIPathToFollow.h"
#include "enemies/AiBase.h"
#include "enemies/EnemiesSpawn.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "player/PlayerBehaviour.h"
#include "support/CityVisit.h"

using namespace engine;
using testing_support::Tap;

namespace {

// The city reached from the menu's start button, as a player reaches it.
class CityCrowd : public ::testing::Test {
protected:
    LogCapture log;
    Engine engine;

    void SetUp() override {
        content::RegisterContent();
        GlobalVariables::RestarVariables();
        ASSERT_TRUE(testing_support::StartCityFromMenu(engine));
        ASSERT_NE(PlayerBehaviour::Instance(), nullptr);
        ASSERT_NE(EnemiesSpawn::Instance(), nullptr);
    }

    bool StepUntil(const std::function<bool()>& done, int maxFrames = 300) {
        return testing_support::StepUntil(engine, done, maxFrames);
    }
    PlayerBehaviour& Hub() { return *PlayerBehaviour::Instance(); }

    void ExpectNoProblems() {
        EXPECT_EQ(Log::Count(LogLevel::Error), 0);
        for (const LogLine& line : log.Lines()) EXPECT_EQ(line.level, LogLevel::Info) << line.text;
    }
};

struct Sighting {
    Ref<AiBase> enemy;
    Vector3 firstPosition;
    double firstSeen = 0.0;
    bool moved = false;
};

} // namespace

TEST_F(CityCrowd, TheCrowdSpawnsOnOpenPathsNearThePlayerAndWalksItsRoutes) {
    EnemiesSpawn& spawner = *EnemiesSpawn::Instance();
    ASSERT_EQ(spawner.enemies.size(), 8u);
    ASSERT_EQ(spawner.enemiesSpawnInformation.size(), 8u);
    for (std::size_t i = 0; i < spawner.enemies.size(); ++i) {
        EXPECT_EQ(spawner.enemies[i], Template::Find(content::CrowdTemplates[i]));
        EXPECT_EQ(static_cast<std::size_t>(spawner.enemiesSpawnInformation[i].EnemyObjectType), i);
    }
    ASSERT_GE(spawner.spawnPoints.size(), 12u);
    const Transform* parent = spawner.enemyParent.Get();
    ASSERT_NE(parent, nullptr);

    std::map<AiBase*, Sighting> seen;
    int most = 0;
    const double end = Time::TimeSinceStart() + 20.0;
    while (Time::TimeSinceStart() < end) {
        engine.Frame();
        const int count = spawner.CurrentEnemiesSpawnCount();
        ASSERT_LE(count, GlobalVariables::CurrentEnemySpawnLimit);
        most = std::max(most, count);
        const Vector3 player = Hub().transform().position();
        for (AiBase* ai : engine.FindAll<AiBase>()) {
            auto [entry, isNew] = seen.try_emplace(ai);
            if (isNew) {
                // Just created: on an open path of the streets near the player, of the kind its name says.
                entry->second = {Ref<AiBase>(*ai), ai->transform().position(), Time::TimeSinceStart(), false};
                AIPathToFollow* path = ai->attributes.PathToFollow.Get();
                ASSERT_NE(path, nullptr) << ai->gameObject().name();
                EXPECT_LT(Vector3::Distance(path->transform().position(), player), spawner.SpawnRange());
                EXPECT_LT(Vector3::Distance(ai->transform().position(), path->transform().position()), 0.5f);
                EXPECT_FALSE(path->AbleToSpawn());
                EXPECT_GE(path->PathPoints().size(), 3u);
                EXPECT_NE(path->EscapeTransform(), nullptr);
                EXPECT_EQ(ai->transform().parent(), parent);
                const auto kind = static_cast<std::size_t>(ai->ObjectType());
                ASSERT_LT(kind, 8u);
                EXPECT_EQ("Characters/" + ai->gameObject().name(), content::CrowdTemplates[kind]);
            } else if (Vector3::Distance(ai->transform().position(), entry->second.firstPosition) > 1.0f) {
                entry->second.moved = true;
            }
        }
    }

    EXPECT_GT(most, 0);
    int walkers = 0;
    for (const auto& [ai, sighting] : seen) {
        // An enemy idles 3 s before it starts its patrol; one seen for 6 s has had time to walk.
        if (!sighting.enemy || Time::TimeSinceStart() - sighting.firstSeen < 6.0) continue;
        ++walkers;
        EXPECT_TRUE(sighting.moved) << sighting.enemy->gameObject().name();
        EXPECT_FALSE(sighting.enemy->attributes.IsDead);
    }
    EXPECT_GT(walkers, 0);
    EXPECT_FALSE(GlobalVariables::GlobalAttack) << "nobody was hit: the crowd stays peaceful";
    ExpectNoProblems();
}

TEST_F(CityCrowd, TheRealWeaponKillsAnEnemyInFrontForAHundredPointsAndTheBodyGoesAfterThreeSeconds) {
    // Just this one enemy: the spawner is stopped before its first spawn.
    EnemiesSpawn& spawner = *EnemiesSpawn::Instance();
    spawner.SetAllowSpawn(false);
    ASSERT_TRUE(engine.FindAll<AiBase>().empty());
    const int scoreBefore = GlobalVariables::Score;

    GameObject* man = Instantiate(Template::Find("Characters/Man"), Vector3{0.0f, 0.0f, 60.0f});
    ASSERT_NE(man, nullptr);
    AiBase& ai = *man->GetComponent<AiBase>();
    ai.attributes.CanAttack = false;  // it takes the blows and stays where it is put
    const Ref<GameObject> body(*man);
    man->SetActive(false);

    // A swing: once its damage window opens, the enemy stands 1.3 units in front of the weapon;
    // it leaves again after the swing so that the next one touches it anew.
    double deathTime = -1.0;
    for (int swing = 0; swing < 8 && deathTime < 0.0; ++swing) {
        ASSERT_TRUE(StepUntil([&] { return !Hub().isAttacking; }));
        ASSERT_TRUE(Tap("AttackButton"));
        ASSERT_TRUE(StepUntil([&] { return Hub().isAttackValid; }, 60));
        const Transform& player = Hub().transform();
        man->transform().SetPosition(player.position() + player.forward() * 1.3f);
        man->SetActive(true);
        ASSERT_TRUE(StepUntil([&] { return !Hub().isAttackValid || ai.attributes.IsDead; }, 60));
        if (ai.attributes.IsDead) deathTime = Time::TimeSinceStart();
        else man->SetActive(false);
    }
    ASSERT_GE(deathTime, 0.0) << "life left " << ai.attributes.Life;
    EXPECT_EQ(GlobalVariables::Score - scoreBefore, 100);
    EXPECT_TRUE(GlobalVariables::GlobalAttack);

    StepUntil([&] { return Time::TimeSinceStart() >= deathTime + 2.9; }, 400);
    EXPECT_TRUE(body) << "the body stays for 3 s";
    StepUntil([&] { return Time::TimeSinceStart() >= deathTime + 3.1; }, 100);
    EXPECT_FALSE(body);
    EXPECT_EQ(GlobalVariables::Score - scoreBefore, 100) << "paid once";
    EXPECT_EQ(GameObject::Find("CrowdHitSpark"), nullptr) << "the sparks of the blows go by themselves";
    ExpectNoProblems();
}

// An enemy put down within throwing reach of a player who stands still: its first state is the
// throw, and its food lands on him.
TEST_F(CityCrowd, AnEnemyWithinThrowingReachHitsAStandingPlayerWithItsFood) {
    EnemiesSpawn::Instance()->SetAllowSpawn(false);
    GlobalVariables::GlobalAttack = true;
    const int lifeBefore = GlobalVariables::Life;
    const Transform& player = Hub().transform();
    for (float reach : {2.0f, 3.5f, 4.8f}) {
        SCOPED_TRACE(reach);
        const int lifeAtStart = GlobalVariables::Life;
        GameObject* man = Instantiate(Template::Find("Characters/Man"), player.position() + player.forward() * reach);
        ASSERT_NE(man, nullptr);
        EXPECT_TRUE(StepUntil([&] { return GlobalVariables::Life < lifeAtStart; }, 600)) << "no throw landed";
        Destroy(*man);
        engine.Frame();
    }
    EXPECT_LT(GlobalVariables::Life, lifeBefore);
}
