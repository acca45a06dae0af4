/*
 * Parks the player in a traffic lane, runs the city for 6,600 frames and checks that the spawner
 * ends with 50 cars, that a car halts for him and that car and bat positions stay finite. Events
 * that show only at some moment, such as a stop or a skipped waypoint, are latched in flags by the
 * frame loop and judged after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "enemies/BatAI.h"
#include "engine/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/LoopingPath.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/RenderSettings.h"
#include "player/ChristmanSkinManager.h"
#include "support/CityVisit.h"
#include "support/CloudTestbed.h"
#include "world/AmbientLightManager.h"
#include "world/Car.h"
#include "world/CarsSpawnManager.h"
#include "world/RotateBar.h"

using namespace engine;

namespace {

// Comparisons such as < are false for NaN, so a broken position would slip quietly through the
// distance check below; these helpers catch it first.
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(Quaternion q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }

TEST(CityTraffic, FillsTheStreetsWithFiftyCarsThatStopForThePlayerOnTheirPath) {
    // Seeded before the city loads, so that random draws made during loading repeat from run to
    // run too.
    Random::InitState(4);
    Engine engine;
    testing_support::CloudTestbed cloud{engine};
    ASSERT_NO_FATAL_FAILURE(testing_support::EnterCity(engine));

    // The day, the signs, the bats and the costume are there.
    const auto days = engine.FindAll<AmbientLightManager>();
    ASSERT_EQ(days.size(), 1u);
    EXPECT_GE(days.front()->dayStages.size(), 3u);
    EXPECT_TRUE(days.front()->realtimeLight);
    ASSERT_NE(RenderSettings::skybox(), nullptr);
    EXPECT_TRUE(RenderSettings::skybox()->HasColor(AmbientLightManager::SkyTint));
    EXPECT_FALSE(engine.FindAll<RotateBar>().empty());
    EXPECT_EQ(engine.FindAll<BatAI>().size(), 2u);
    EXPECT_EQ(engine.FindAll<ChristmanSkinManager>().size(), 1u);

    const auto spawners = engine.FindAll<CarsSpawnManager>();
    ASSERT_EQ(spawners.size(), 1u);
    CarsSpawnManager& spawner = *spawners.front();
    EXPECT_EQ(spawner.cars.size(), 12u);
    ASSERT_FALSE(spawner.pathsToFollow.empty());

    // The player stands in a lane of the first loop, in the middle of one side.
    LoopingPath& lane = *spawner.pathsToFollow.front();
    Transform& player = PlayerBehaviour::Instance()->transform();
    // On a loop of four equal sides that starts at a corner, a side is a quarter of the length and
    // an eighth is its middle: for a length of 400, the point at 50.
    player.SetPosition(lane.GetPointAtDistance(lane.length() * 0.125f));

    bool stoppedForHim = false;
    bool skipped = false;  // a bat took two waypoints in one step at the stalactite
    std::vector<int> nodes;
    for (const BatAI* bat : engine.FindAll<BatAI>()) nodes.push_back(bat->CurrentNode());
    for (int frame = 0; frame < 110 * 60; ++frame) {
        engine.Frame();
        ASSERT_FALSE(GlobalVariables::GameOver) << "the player was left alone";
        for (const Car* car : engine.FindAll<Car>()) {
            ASSERT_TRUE(Finite(car->transform().position()) && Finite(car->transform().rotation())) << frame;
            // A car counts only if it is on the player's lane, has stopped driving, is fully at
            // rest and is within 8 units of him, so a halt elsewhere in the city proves nothing.
            if (car->PathToFollow() == &lane && !car->drive && car->currentVelocity == 0.0f &&
                Vector3::Distance(car->transform().position(), player.position()) < 8.0f)
                stoppedForHim = true;
        }
        const auto bats = engine.FindAll<BatAI>();
        for (std::size_t i = 0; i < bats.size(); ++i) {
            ASSERT_TRUE(Finite(bats[i]->transform().position())) << frame;
            // A step from node 3 to 5 counts as a skip. Nodes are matched by index, which relies
            // on FindAll giving the bats in the same order each frame.
            if (bats[i]->CurrentNode() == nodes[i] + 2) skipped = true;
            nodes[i] = bats[i]->CurrentNode();
        }
    }
    EXPECT_EQ(spawner.currentCarsCount, 50);
    EXPECT_EQ(engine.FindAll<Car>().size(), 50u);
    EXPECT_TRUE(stoppedForHim);
    EXPECT_TRUE(skipped);
}

} // namespace
