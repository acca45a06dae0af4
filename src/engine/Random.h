#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The game's one random source (xoshiro256** seeded through splitmix64). The same seed gives
// the same sequence on every platform and standard library, so a headless run repeats. Before
// any InitState call it is seeded with 0; it is never seeded from the clock. Not thread-safe:
// it belongs to the game thread.
class Random {
public:
    static void InitState(std::uint64_t seed);

    // A value in [minInclusive, maxExclusive), every one equally likely. Returns minInclusive
    // when maxExclusive <= minInclusive: a pick from an empty list is defined but meaningless,
    // so guarding it is the caller's job.
    static int Range(int minInclusive, int maxExclusive);
    // A value between the bounds, both included; the bounds may come in either order.
    static float Range(float minInclusive, float maxInclusive);
    // A value in [0, 1], both ends included.
    static float Value();

    static Vector3 InsideUnitSphere();  // uniform in the ball, magnitude <= 1
    static Vector2 InsideUnitCircle();  // uniform in the disc, magnitude <= 1
    static Vector3 OnUnitSphere();      // uniform direction, magnitude 1

    // Fisher-Yates over this source, so the order repeats under the same seed (std::shuffle's
    // order differs between standard libraries).
    template <std::random_access_iterator It>
    static void Shuffle(It first, It last) {
        for (auto n = last - first; n > 1; --n) {
            const auto pick = static_cast<decltype(n)>(Below(static_cast<std::uint64_t>(n)));
            std::iter_swap(first + (n - 1), first + pick);
        }
    }

private:
    // An unbiased value in [0, bound); 0 when bound is 0.
    static std::uint64_t Below(std::uint64_t bound);
};

} // namespace engine
