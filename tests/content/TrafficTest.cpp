/*
 * Puts cars and their spawner into a real Engine, advances it frame by frame and checks the state
 * the components expose. Both fixtures register the content, reset the global variables and seed
 * Random before they build a scene. CarOnPath then makes a car with MakeCar and influences it from
 * outside, by moving walkers or the player, by setting its fields or by switching global flags.
 * Spawner lays out three paths and lets CarsSpawnManager make the cars. A frame stands for one
 * fixed step, so the tests count frames as steps, and a moved object affects the car no sooner
 * than the next frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/ContentRegistry.h"
#include "content/templates/Layers.h"
#include "core/GlobalVariables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/LoopingPath.h"
#include "engine/physics/CharacterController.h"
#include "engine/Random.h"
#include "player/PlayerBehaviour.h"
#include "world/Car.h"
#include "world/CarsSpawnManager.h"
#include "world/RotateWheel.h"
#include "support/FixedSteps.h"

using namespace engine;

namespace {

using testing_support::OneStepPerFrame;

// The corners run round the square and the path closes on itself, so a round is four sides long:
// side 2 gives 8 units. All four points exist before the LoopingPath is added.
LoopingPath& SquarePath(float side) {
    GameObject& object = GameObject::Create("Path");
    // The parent still sits at the origin here, so these positions are also offsets from it;
    // Spawner moves the finished path afterwards.
    for (Vector3 at : {Vector3{0, 0, 0}, Vector3{0, 0, side}, Vector3{side, 0, side}, Vector3{side, 0, 0}})
        GameObject::Create("PathPoint", &object.transform()).transform().SetPosition(at);
    return object.AddComponent<LoopingPath>();
}

// A real car template on a small square path, with the player's hub far to the side.
class CarOnPath : public ::testing::Test {
protected:
    // Constructed before SetUp runs, so the objects made there have an engine to live in. gtest
    // builds a new fixture for each test; the pointers below own nothing.
    Engine engine{OneStepPerFrame()};
    GameObject* player = nullptr;
    LoopingPath* path = nullptr;
    Car* car = nullptr;

    void SetUp() override {
        content::RegisterContent();
        // The globals outlive a test, and one test here ends with GameIsPlaying false, so they are
        // reset before anything is built.
        GlobalVariables::RestarVariables();
        Random::InitState(5);
        player = &GameObject::Create("Player");
        player->SetLayer(content::PlayerLayer);
        player->AddComponent<PlayerBehaviour>();
        // Near enough for the car to drive: the farthest corner of the default path, (0, 0, 40),
        // is about 72 units away, and the reach is 100.
        player->transform().SetPosition({60, 0, 0});
    }
    // The car as the spawner makes it: at the path's start, then its first frame.
    void MakeCar(float side = 40.0f) {
        // The ASSERTs below leave only this helper, so tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop before they use a null car.
        path = &SquarePath(side);
        GameObject* made = Instantiate(Template::Find("Cars/Car"), path->transform().position());
        ASSERT_NE(made, nullptr);
        car = made->GetComponent<Car>();
        ASSERT_NE(car, nullptr);
        car->SetPathToFollow(*path);
        car->MoveCar();
        engine.Frame();  // the first frame's draws, then a first step
    }
    // A character of the crowd standing in front of the car.
    GameObject& Walker(Vector3 at) {
        GameObject& walker = GameObject::Create("Walker");
        walker.SetLayer(content::CrowdLayer);
        walker.AddComponent<CharacterController>();
        walker.transform().SetPosition(at);
        return walker;
    }
    // Goes through the car's own axes, so the point lies ahead whichever way the path has turned
    // it. It is taken at the moment of the call and does not follow the car.
    Vector3 InFront(float ahead) const { return car->transform().TransformPoint({0, 0, ahead}); }
    void Halted(const char* where) const {
        // A halt means both: the flag is off and the speed is exactly zero, not merely falling.
        EXPECT_FALSE(car->drive) << where;
        EXPECT_EQ(car->currentVelocity, 0.0f) << where;
    }
};

TEST_F(CarOnPath, MovesOnlyWithinReachOfThePlayer) {
    const struct {
        // The pair pins the limit as inclusive: at 100 units the car drives, at 100.01 it stands.
        float away;
        bool moves;
    } cases[] = {{100.0f, true}, {100.01f, false}};
    for (const auto& c : cases) {
        player->transform().SetPosition({-c.away, 0, 0});  // the path starts at the origin
        path = &SquarePath(40.0f);
        GameObject* made = Instantiate(Template::Find("Cars/Car"), Vector3::Zero());
        car = made->GetComponent<Car>();
        car->SetPathToFollow(*path);
        car->MoveCar();
        engine.Frame();
        EXPECT_EQ(car->drive, c.moves) << c.away;
        EXPECT_EQ(car->currentVelocity > 0.0f, c.moves) << c.away;
        Destroy(*made);
        Destroy(path->gameObject());
        // One more frame after the Destroy calls, so that the next case begins with the old car
        // and path dealt with.
        engine.Frame();
    }
}

TEST_F(CarOnPath, HaltsForACharacterInFrontAndDrivesOnOnceTheLastOneLeft) {
    ASSERT_NO_FATAL_FAILURE(MakeCar());
    engine.RunFrames(5);
    ASSERT_TRUE(car->drive);
    // Two walkers at slightly different distances bring the trigger's count to 2, so that one can
    // leave while the other still holds the car.
    GameObject& first = Walker(InFront(3.2f));
    GameObject& second = Walker(InFront(3.4f));
    engine.Frame();
    Halted("a character entered");
    EXPECT_EQ(car->carCharacterDetection->objectsTriggeredCounter, 2);
    // Taken once the halt is in force, then compared 50 steps later: a car held by its trigger
    // changes neither its counter, its sweep nor its position.
    const float counter = car->currentTimeToStayStopped;
    const float sweep = car->endOfViewXAxisCounter;
    const Vector3 held = car->transform().position();
    engine.RunFrames(50);
    Halted("still there");
    EXPECT_EQ(car->currentTimeToStayStopped, counter) << "a trigger halt leaves the counter";
    EXPECT_EQ(car->endOfViewXAxisCounter, sweep) << "and the sweep";
    EXPECT_EQ(car->transform().position(), held);

    first.transform().SetPosition({-80, 0, -80});
    // The same two frames that free the car further down, one for the exit and one for the first
    // clear step. That it still stands after both shows the second walker holds it.
    engine.Frame();
    engine.Frame();
    Halted("one is still inside");
    EXPECT_TRUE(car->carCharacterDetection->TriggerEnter());
    second.transform().SetPosition({-80, 0, 80});
    engine.Frame();  // the exit
    engine.Frame();  // the first clear step
    EXPECT_TRUE(car->drive);
    EXPECT_GT(car->currentVelocity, 0.0f);
}

TEST_F(CarOnPath, TheStopCounterDecidesWhenAHaltedCarDrivesOn) {
    const struct {
        float counter;
        float wait;
        float haltSeconds;
        int clearSteps;  // of clear view before it drives on
    } cases[] = {
        {8.0f, 4.0f, 20.0f, 1},  // the counter already stood above the wait: the first clear step
        // 3.5 s: 175 steps of 0.02 s, and one more, as 175 float additions fall just short of 4.
        {0.5f, 4.0f, 1.0f, 176},
    };
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(MakeCar());
        // Set after MakeCar, since the car makes its random draws in its first frame and these
        // values must come later.
        car->currentTimeToStayStopped = c.counter;
        car->randomTimeToBeStopped = c.wait;
        GameObject& walker = Walker(InFront(3.2f));
        // 20 s / 0.02 s is 1000 frames and 1 s is 50. Rounding keeps a float quotient just under
        // the whole number from losing a frame.
        engine.RunFrames(static_cast<int>(std::lround(c.haltSeconds / Time::FixedStep)));
        Halted("held by the walker");
        EXPECT_EQ(car->currentTimeToStayStopped, c.counter);
        walker.transform().SetPosition({-80, 0, -80});
        engine.Frame();  // the exit: still a halt
        // Checks the clear steps before the decisive one: none in the first case, 175 in the
        // second. The frame after the loop must then set the car going.
        for (int step = 1; step < c.clearSteps; ++step) {
            engine.Frame();
            ASSERT_FALSE(car->drive) << "clear step " << step;
        }
        engine.Frame();
        EXPECT_TRUE(car->drive) << c.counter;
        Destroy(walker);
        Destroy(car->gameObject());
        Destroy(path->gameObject());
        engine.Frame();
    }
}

// The body vanishes instead of walking out, yet the trigger's count must fall back to zero, or the
// car would stand for good.
TEST_F(CarOnPath, ACrowdBodyDestroyedInsideTheTriggerLetsTheCarGo) {
    ASSERT_NO_FATAL_FAILURE(MakeCar());
    GameObject* body = Instantiate(Template::Find("Characters/Man"), InFront(3.3f));
    ASSERT_NE(body, nullptr);
    engine.Frame();
    engine.Frame();
    Halted("the body is inside");
    // A lower bound is enough: the trigger has to be occupied, whatever number of entries the
    // template causes.
    EXPECT_GE(car->carCharacterDetection->objectsTriggeredCounter, 1);
    Destroy(*body);
    engine.RunFrames(3);
    EXPECT_EQ(car->carCharacterDetection->objectsTriggeredCounter, 0);
    EXPECT_FALSE(car->carCharacterDetection->TriggerEnter());
    EXPECT_TRUE(car->drive);
}

TEST_F(CarOnPath, EasesUpFromAHaltAndKeepsCirclingItsPath) {
    ASSERT_NO_FATAL_FAILURE(MakeCar(2.0f));  // 8 units round
    // Fixed by hand in place of the random draws, so the first step can be computed: 0 + (10 - 0)
    // x 0.04 = 0.4.
    car->randomAcceleration = 2.0f;
    car->randomFollowVelocity = 10.0f;
    car->currentVelocity = 0.0f;
    engine.Frame();
    EXPECT_FLOAT_EQ(car->currentVelocity, 0.4f) << "t = 0.02 x 2: 4 % of the cruising speed";

    engine.RunFrames(200);
    // 200 frames are 4 s, at most 40 units at cruising speed; three rounds of the small square are
    // 24.
    EXPECT_GT(car->distanceTraveled, 3 * path->length());
    // The sum runs well past the path's length, so the path has to wrap it: with a start at 0, 25
    // units on an 8 unit round is the point at 1.
    const float at = car->InitialDistanceTraveled() + car->distanceTraveled;
    EXPECT_EQ(car->transform().position(), path->GetPointAtDistance(at));
    const Vector3 p = car->transform().position();
    EXPECT_TRUE(p.x >= -1e-3f && p.x <= 2.001f && p.z >= -1e-3f && p.z <= 2.001f) << "on the square";
}

TEST_F(CarOnPath, WheelsTurnAFixedAngleOnlyWhileTheCarMoves) {
    ASSERT_NO_FATAL_FAILURE(MakeCar());
    engine.RunFrames(3);
    RotateWheel* wheel = car->gameObject().GetComponentInChildren<RotateWheel>();
    ASSERT_NE(wheel, nullptr);
    Quaternion last = wheel->transform().localRotation();
    for (float speed : {1.0f, 11.0f}) {
        // Target and current speed are set alike, so easing has nothing to change during the
        // measured frame. The angle is 20 degrees at speed 1 and at 11, so it does not grow with
        // speed.
        car->randomFollowVelocity = speed;
        car->currentVelocity = speed;
        engine.Frame();
        EXPECT_TRUE(wheel->Spin());
        EXPECT_NEAR(Quaternion::Angle(last, wheel->transform().localRotation()), 20.0f, 1e-2f) << speed;
        last = wheel->transform().localRotation();
    }
    Walker(InFront(3.2f));
    engine.Frame();
    // Read again after the frame in which the halt takes hold, so a turn made up to then is not
    // counted against the wheel.
    last = wheel->transform().localRotation();
    engine.RunFrames(5);
    EXPECT_FALSE(wheel->Spin());
    EXPECT_EQ(wheel->transform().localRotation(), last);
}

TEST_F(CarOnPath, StandsStillUnlessTheRunIsPlaying) {
    ASSERT_NO_FATAL_FAILURE(MakeCar());
    engine.RunFrames(5);
    // Either flag alone must stop the car. It is cleared at the end of its round, so GameOver is
    // tested without IsEvolving.
    for (bool* flag : {&GlobalVariables::IsEvolving, &GlobalVariables::GameOver}) {
        *flag = true;
        const Vector3 at = car->transform().position();
        const float sweep = car->endOfViewXAxisCounter;
        engine.RunFrames(10);
        EXPECT_EQ(car->transform().position(), at);
        EXPECT_EQ(car->endOfViewXAxisCounter, sweep);
        *flag = false;
    }
    GlobalVariables::GameIsPlaying = false;
    const Vector3 at = car->transform().position();
    engine.RunFrames(10);
    EXPECT_EQ(car->transform().position(), at);
}

// The spawner with the real templates and paths of its own.
class Spawner : public ::testing::Test {
protected:
    Engine engine{OneStepPerFrame()};
    CarsSpawnManager* spawner = nullptr;
    std::vector<LoopingPath*> paths;

    void SetUp() override {
        content::RegisterContent();
        GlobalVariables::RestarVariables();
        Random::InitState(9);
        GameObject& hub = GameObject::Create("Player");
        hub.AddComponent<PlayerBehaviour>();
        // The nearest path corner, (230, 0, 30), is still about 542 units off, so the cars stay
        // where they are made.
        hub.transform().SetPosition({500, 0, 500});  // out of every car's reach
        for (int i = 0; i < 3; ++i) {
            paths.push_back(&SquarePath(30.0f));
            // Moved 100 units apart, so squares of side 30 do not overlap.
            paths.back()->transform().SetPosition({100.0f * static_cast<float>(i), 0, 0});
        }
        spawner = &GameObject::Create("CarsSpawnManager").AddComponent<CarsSpawnManager>();
        spawner->carsParent = Ref<Transform>(GameObject::Create("Cars").transform());
        // Called after the paths exist, as it collects them from the scene. Cars() needs
        // carsParent set as well.
        spawner->FillList();
    }
    // Counts what really hangs under the parent, independent of the spawner's own
    // currentCarsCount.
    int Cars() const { return spawner->carsParent->childCount(); }
};

TEST_F(Spawner, FillsItsListsFromTheSceneAndTheTwelveTemplates) {
    EXPECT_EQ(spawner->cars.size(), 12u);
    EXPECT_EQ(spawner->cars.front().path(), "Cars/Car");
    EXPECT_EQ(spawner->cars.back().path(), "Cars/Car 11");
    EXPECT_EQ(spawner->pathsToFollow.size(), paths.size());
}

TEST_F(Spawner, MakesACarOnlyStrictlyPastTheIntervalAndFiftyAtMost) {
    // Lets the spawner have its first frame before the timer and the interval are overwritten.
    engine.Frame();
    spawner->currentRandomTime = 0.1f;
    // One step short of the interval: 0.08 becomes 0.1 in the next frame, which is not yet past
    // it, and 0.12 in the one after, which makes the car.
    spawner->currentTimeToSpawn = 0.1f - Time::FixedStep;
    engine.Frame();  // the timer equals the interval
    EXPECT_EQ(Cars(), 0);
    engine.Frame();
    EXPECT_EQ(Cars(), 1);
    EXPECT_GE(spawner->currentRandomTime, 1.0f);
    EXPECT_LE(spawner->currentRandomTime, 2.0f);

    // The other 49 cars need at most about 2 s each, roughly 100 s, so 150 s reaches the limit.
    // The 10 s that follow would otherwise bring at least four more.
    engine.RunSeconds(150.0);
    EXPECT_EQ(Cars(), 50);
    EXPECT_EQ(spawner->currentCarsCount, 50);
    engine.RunSeconds(10.0);
    EXPECT_EQ(Cars(), 50);
}

TEST_F(Spawner, ANewCarWaitsAtItsPathStartWhileThePlayerIsFar) {
    engine.RunSeconds(12.0);
    ASSERT_GE(Cars(), 5);
    for (Transform* made : spawner->carsParent->children()) {
        const Car* car = made->gameObject().GetComponent<Car>();
        ASSERT_NE(car, nullptr);
        ASSERT_NE(car->PathToFollow(), nullptr);
        EXPECT_EQ(made->position(), car->PathToFollow()->GetPointAtDistance(0.0f));
        EXPECT_EQ(made->parent(), spawner->carsParent.Get());
    }
}

TEST_F(Spawner, MakesNothingWithoutTemplatesOrPaths) {
    for (bool withoutPaths : {false, true}) {
        // gtest has already run SetUp once. Running it again makes a fresh spawner with full
        // lists, so emptying one list leaves the other filled, and Cars() counts under the newest
        // parent.
        SetUp();
        if (withoutPaths)
            spawner->pathsToFollow.clear();
        else
            spawner->cars.clear();
        engine.RunSeconds(5.0);
        EXPECT_EQ(Cars(), 0) << withoutPaths;
    }
}

} // namespace
