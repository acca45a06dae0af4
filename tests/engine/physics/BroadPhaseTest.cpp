#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <set>
#include <utility>

#include "engine/physics/BroadPhase.h"

using namespace engine;

namespace {

// Mostly small boxes in a crowd, a few long walls and one floor covering everything.
std::vector<Bounds> Scatter(unsigned seed, int count) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> where(-40.0f, 40.0f), size(0.2f, 2.5f);
    std::vector<Bounds> boxes;
    for (int i = 0; i < count; ++i) {
        const Vector3 c{where(rng), where(rng) * 0.1f, where(rng)};
        const Vector3 h{size(rng), size(rng), size(rng)};
        boxes.push_back({c - h, c + h});
    }
    boxes.push_back({{-50, -1, -50}, {50, 0, 50}});
    boxes.push_back({{-30, 0, 5}, {30, 3, 5.5f}});
    boxes.push_back({{10, 0, -30}, {10.5f, 3, 30}});
    return boxes;
}

// The pair walk reports each intersecting pair that the filter lets through, exactly once;
// boxes that are not finite are left out.
void ExpectPairsMatch(const BroadPhase& grid, const std::vector<Bounds>& boxes) {
    std::vector<std::pair<int, int>> reported;
    // Every third item is held back by the pair filter, which must be asked before anything.
    auto accept = [](int i, int j) { return i % 3 != 0 && j % 3 != 0; };
    grid.ForEachPair(accept, [&](int i, int j) { reported.emplace_back(i, j); });
    std::set<std::pair<int, int>> unique(reported.begin(), reported.end());
    EXPECT_EQ(unique.size(), reported.size()) << "a pair was reported twice";
    std::set<std::pair<int, int>> expected;
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i)
        for (int j = i + 1; j < static_cast<int>(boxes.size()); ++j)
            if (i % 3 != 0 && j % 3 != 0 && boxes[static_cast<std::size_t>(i)].IsFinite() &&
                boxes[static_cast<std::size_t>(j)].IsFinite() &&
                boxes[static_cast<std::size_t>(i)].Intersects(boxes[static_cast<std::size_t>(j)]))
                expected.emplace(i, j);
    EXPECT_EQ(unique, expected);
}

// Box queries and ray walks meet every box in their way.
void ExpectQueriesMatch(BroadPhase& grid, const std::vector<Bounds>& boxes, unsigned seed, int queries) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> where(-45.0f, 45.0f), unit(-1.0f, 1.0f);
    for (int q = 0; q < queries; ++q) {
        const Vector3 c{where(rng), where(rng) * 0.1f, where(rng)};
        const Bounds area{c - Vector3{3, 1, 3}, c + Vector3{3, 1, 3}};
        std::set<int> met;
        grid.ForEachInBox(area, [&](int i) { EXPECT_TRUE(met.insert(i).second) << "met twice"; });
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i)
            if (boxes[static_cast<std::size_t>(i)].Intersects(area)) {
                EXPECT_TRUE(met.count(i)) << "box " << i << " missed";
            }

        // A ray walk that wants everything must meet every box the ray passes through.
        const Vector3 dir = Vector3{unit(rng), unit(rng) * 0.2f, unit(rng)}.Normalized();
        const float length = 60.0f;
        std::set<int> walked;
        grid.ForEachAlongRay(c, dir, length, [&](int i) {
            walked.insert(i);
            return length;
        });
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            const Bounds& b = boxes[static_cast<std::size_t>(i)];
            // Sample the ray densely: any sample inside the box means the walk passed it.
            bool crossed = false;
            for (float t = 0.0f; t <= length && !crossed; t += 0.05f) crossed = b.Contains(c + dir * t);
            if (crossed) {
                EXPECT_TRUE(walked.count(i)) << "ray " << q << " skipped box " << i;
            }
        }
    }
}

} // namespace

TEST(BroadPhase, PairsMatchTheBoxesThatIntersect) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        const std::vector<Bounds> boxes = Scatter(seed, 600);
        BroadPhase grid;
        grid.Build(boxes);
        ExpectPairsMatch(grid, boxes);
    }
}

TEST(BroadPhase, BoxQueriesAndRayWalksMeetEveryBoxInTheirWay) {
    const std::vector<Bounds> boxes = Scatter(7, 600);
    BroadPhase grid;
    grid.Build(boxes);
    ExpectQueriesMatch(grid, boxes, 11, 100);
}

// Boxes moved after the build, by small hops, far jumps, out of the finite world and back,
// and so many that the grid rebuilds itself: pairs and queries still see them where they are.
TEST(BroadPhase, MovedBoxesAreMetWhereTheyNowAre) {
    std::vector<Bounds> boxes = Scatter(5, 400);
    BroadPhase grid;
    grid.Build(boxes);
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> hop(-0.4f, 0.4f), jump(-40.0f, 40.0f);
    const float inf = std::numeric_limits<float>::infinity();
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        // Round 0 moves a few boxes, later rounds enough to pass the rebuild threshold.
        const int moves = round == 0 ? 5 : 40 * round;
        for (int m = 0; m < moves; ++m) {
            const auto i = static_cast<std::size_t>(rng() % boxes.size());
            Bounds& b = boxes[i];
            if (!b.IsFinite()) {
                b = {{-1, 0, -1}, {1, 1, 1}};
            } else if (m % 17 == 16) {
                b = {{inf, inf, inf}, {inf, inf, inf}};
            } else if (m % 2 == 0) {
                const Vector3 d{hop(rng), 0.0f, hop(rng)};
                b = {b.min + d, b.max + d};
            } else {
                const Vector3 d = Vector3{jump(rng), 0.0f, jump(rng)} - b.center();
                b = {b.min + d, b.max + d};
            }
            grid.Move(static_cast<int>(i), b);
        }
        ExpectPairsMatch(grid, boxes);
        ExpectQueriesMatch(grid, boxes, 20u + static_cast<unsigned>(round), 10);
    }
}
