#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "content/ContentRegistry.h"
#include "content/scenes/CityScene.h"
#include "content/templates/CrowdTemplates.h"
#include "content/templates/Layers.h"
#include "core/GlobalVariables.h"
#include "enemies/AIPathToFollow.h"
#include "enemies/AiBase.h"
#include "enemies/EnemiesSpawn.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "enemies/MoveThrowObject.h"
#include "player/PlayerBehaviour.h"
#include "presentation/CameraCollisionManager.h"
#include "support/CityVisit.h"
#include "support/CloudTestbed.h"

using namespace engine;
using testing_support::Tap;

namespace {

// The city reached from the menu's start button, as a player reaches it.
class CityCrowd : public ::testing::Test {
protected:
    LogCapture log;
    Engine engine;
    testing_support::CloudTestbed cloud{engine};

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

    // One swing of the player's real weapon that meets `enemy`: once the damage window opens,
    // the enemy stands 1.3 units in front of the weapon; it leaves again after the swing (unless
    // it died) so that the next swing touches it anew. Answers whether the swing was made.
    bool LandOneBlow(GameObject& enemy) {
        if (!StepUntil([&] { return !Hub().isAttacking; }) || !Tap("AttackButton")) return false;
        if (!StepUntil([&] { return Hub().isAttackValid; }, 60)) return false;
        const Transform& player = Hub().transform();
        enemy.transform().SetPosition(player.position() + player.forward() * 1.3f);
        enemy.SetActive(true);
        AiBase& ai = *enemy.GetComponent<AiBase>();
        if (!StepUntil([&] { return !Hub().isAttackValid || ai.attributes.IsDead; }, 60)) return false;
        if (!ai.attributes.IsDead) enemy.SetActive(false);
        return true;
    }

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

    double deathTime = -1.0;
    for (int swing = 0; swing < 8 && deathTime < 0.0; ++swing) {
        ASSERT_TRUE(LandOneBlow(*man));
        if (ai.attributes.IsDead) deathTime = Time::TimeSinceStart();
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

// The attack clip follows the attack mode: up close the enemy only swings, within throwing
// reach it only throws, and one whose player comes up close stops throwing.
TEST_F(CityCrowd, AnEnemyUpCloseOnlySwingsAndOneWithinThrowingReachOnlyThrows) {
    EnemiesSpawn::Instance()->SetAllowSpawn(false);
    GlobalVariables::GlobalAttack = true;
    const Transform& player = Hub().transform();
    struct Case {
        float reach;         // where the enemy is put, in front of the player
        float closeInAfter;  // seconds after which it is put at melee reach; negative: never
        bool throws, swings;
    };
    for (const Case& c : {Case{1.1f, -1.0f, false, true}, Case{3.5f, -1.0f, true, false}, Case{3.5f, 2.5f, true, true}}) {
        SCOPED_TRACE(testing::Message() << "reach " << c.reach << ", closing in after " << c.closeInAfter);
        GameObject* man = Instantiate(Template::Find("Characters/Man"), player.position() + player.forward() * c.reach);
        ASSERT_NE(man, nullptr);
        AiBase& ai = *man->GetComponent<AiBase>();
        GlobalVariables::Life = 1000;  // the blows must not end the run
        const double start = Time::TimeSinceStart();
        bool closedIn = false;
        int throws = 0, throwsUpClose = 0;
        bool armed = false, armedFar = false;
        GameObject* held = nullptr;
        while (Time::TimeSinceStart() - start < 6.0) {  // five attack cycles
            if (!closedIn && c.closeInAfter >= 0.0f && Time::TimeSinceStart() - start >= c.closeInAfter) {
                man->transform().SetPosition(player.position() + player.forward() * 1.1f);
                closedIn = true;
            }
            engine.Frame();
            if (ai.throwObject.Get() && ai.throwObject.Get() != held) {
                held = ai.throwObject.Get();
                ++throws;
                if (closedIn || c.reach < 1.35f) ++throwsUpClose;
            }
            if (ai.attributes.IsHitting) {
                armed = true;
                if (!closedIn && c.reach >= 1.35f) armedFar = true;
                ai.attributes.IsHitting = false;  // counts each swing, as a landed one would
            }
        }
        EXPECT_EQ(throws > 0, c.throws) << throws << " throws";
        EXPECT_EQ(throwsUpClose, 0) << "a throw point-blank";
        EXPECT_EQ(armed, c.swings);
        EXPECT_FALSE(armedFar) << "a swing armed from throwing reach";
        Destroy(*man);
        engine.Frame();
    }
}

// The images over an enemy: a full life bar that eases down after a blow, the voice's bubble
// exactly while it speaks, and no quest marker without a quest.
TEST_F(CityCrowd, AnEnemysLifeBarEasesAfterABlowAndItsBubbleFollowsItsVoice) {
    EnemiesSpawn::Instance()->SetAllowSpawn(false);
    GameObject* man = Instantiate(Template::Find("Characters/Man"), Vector3{0.0f, 0.0f, 60.0f});
    ASSERT_NE(man, nullptr);
    AiBase& ai = *man->GetComponent<AiBase>();
    ai.attributes.CanAttack = false;
    Image* bar = ai.ui.LifeImage.Get();
    Image* bubble = ai.ui.DialogImage.Get();
    GameObject* marker = ai.ui.QuestIndicator.Get();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(bar->inWorld);
    EXPECT_FALSE(bubble->IsActiveAndEnabled()) << "hidden in the template";
    EXPECT_FALSE(marker->activeSelf()) << "hidden in the template";

    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
    EXPECT_TRUE(bar->IsActiveAndEnabled());
    man->SetActive(false);
    ASSERT_TRUE(LandOneBlow(*man));
    ASSERT_EQ(ai.attributes.Life, 50);
    man->SetActive(true);

    AudioSource& voice = *ai.sounds.AIAudioSource.Get();
    float lastFill = bar->fillAmount();
    bool spoke = false, fell = false;
    for (int frame = 0; frame < 120; ++frame) {
        engine.Frame();
        const float fill = bar->fillAmount();
        EXPECT_LE(fill, lastFill + 1e-6f);
        EXPECT_GE(fill, 0.5f);
        fell = fell || fill < 1.0f;
        lastFill = fill;
        EXPECT_EQ(bubble->IsActiveAndEnabled(), voice.isPlaying()) << "frame " << frame;
        spoke = spoke || voice.isPlaying();
        EXPECT_FALSE(marker->activeSelf());
    }
    EXPECT_TRUE(fell);
    EXPECT_NEAR(lastFill, 0.5f, 0.01f) << "eased to Life / InitialLifeValue";
    EXPECT_TRUE(spoke) << "the blow's cry";
    EXPECT_FALSE(voice.isPlaying());
}

// The two routes that do not end where the scene put their last point.
TEST_F(CityCrowd, AVandalWalksToThePlayerAndADestinationWalkerReachesItsDestination) {
    EnemiesSpawn::Instance()->SetAllowSpawn(false);
    engine.Frame();  // the paths complete their routes at their first frame
    struct Case {
        const char* path;
        bool toPlayer;
    };
    for (const Case& c : {Case{content::VandalPathName, true}, Case{content::DestinationPathName, false}}) {
        SCOPED_TRACE(c.path);
        GameObject* object = GameObject::Find(c.path);
        ASSERT_NE(object, nullptr);
        AIPathToFollow& path = *object->GetComponent<AIPathToFollow>();
        ASSERT_EQ(path.PathPoints().size(), 3u) << "two points of the scene and one added at the start";
        const Transform* goal = path.PathPoints().back().Get();
        ASSERT_NE(goal, nullptr);
        EXPECT_EQ(goal == &Hub().transform(), c.toPlayer);

        GameObject* walker = Instantiate(Template::Find("Characters/Man"), object->transform().position());
        ASSERT_NE(walker, nullptr);
        AiBase& ai = *walker->GetComponent<AiBase>();
        ai.attributes.PathToFollow = Ref<AIPathToFollow>(path);
        EXPECT_TRUE(StepUntil([&] { return Vector3::Distance(walker->transform().position(), goal->position()) < 2.0f; },
                              60 * 90))
            << "stopped at " << walker->transform().position().x << ", " << walker->transform().position().z;
        EXPECT_FALSE(ai.attributes.IsDead);
        Destroy(*walker);
        engine.Frame();
    }
    ExpectNoProblems();
}

// The camera's pull-in meets scenery only: a crowd body or a piece of food at the camera leaves
// it at its far pose, a block pulls it in. With the layers not set apart the same body would.
TEST_F(CityCrowd, PassersByAndFoodLeaveTheCameraWhereItIsWhileABlockPullsItIn) {
    EnemiesSpawn::Instance()->SetAllowSpawn(false);
    GameObject* cameraObject = GameObject::Find("MainCamera");
    ASSERT_NE(cameraObject, nullptr);
    CameraCollisionManager& pullIn = *cameraObject->GetComponent<CameraCollisionManager>();
    const Vector3 far = pullIn.farTransform->localPosition();
    engine.RunFrames(30);
    ASSERT_LT(Vector3::Distance(cameraObject->transform().localPosition(), far), 1e-3f);

    // Holds `object` on the camera for half a second; answers whether the camera stayed far.
    auto stays = [&](GameObject& object, Vector3 offset) {
        for (int frame = 0; frame < 30; ++frame) {
            object.transform().SetPosition(cameraObject->transform().position() + offset);
            engine.Frame();
        }
        return Vector3::Distance(cameraObject->transform().localPosition(), far) < 1e-3f && !pullIn.goNear;
    };

    GameObject* man = Instantiate(Template::Find("Characters/Man"), cameraObject->transform().position());
    ASSERT_NE(man, nullptr);
    man->GetComponent<AiBase>()->attributes.CanAttack = false;
    EXPECT_TRUE(stays(*man, {0.0f, -0.9f, 0.0f})) << "a crowd body";
    Physics::IgnoreLayerCollision(content::CameraLayer, content::CrowdLayer, false);
    EXPECT_FALSE(stays(*man, {0.0f, -0.9f, 0.0f})) << "the same body on a layer the camera meets";
    Physics::IgnoreLayerCollision(content::CameraLayer, content::CrowdLayer, true);
    Destroy(*man);
    engine.RunFrames(60);  // the pull-in lets go once the camera may ease out
    ASSERT_FALSE(pullIn.goNear);
    pullIn.transform().SetLocalPosition(far);
    pullIn.transform().SetLocalRotation(pullIn.farTransform->localRotation());

    GameObject* food = Instantiate(Template::Find(content::CrowdFoodTemplate), cameraObject->transform().position());
    ASSERT_NE(food, nullptr);
    food->GetComponent<MoveThrowObject>()->RigidbodyStatusManager(false);
    EXPECT_TRUE(stays(*food, Vector3::Zero())) << "a piece of food";
    Destroy(*food);
    engine.Frame();

    GameObject& block = GameObject::Create("TestBlock");
    block.AddComponent<BoxCollider>().size = {1.0f, 1.0f, 1.0f};
    EXPECT_FALSE(stays(block, Vector3::Zero())) << "a block pulls the camera in";
    EXPECT_TRUE(pullIn.goNear);
}
