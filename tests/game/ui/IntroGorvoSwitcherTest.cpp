#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "engine/Random.h"
#include "engine/core/Engine.h"
#include "ui/IntroGorvoSwitcher.h"

using namespace engine;

namespace {

struct Drawn {
    std::vector<bool> shown;
    int randomInt = -1;
};

// A switcher over `count` variants, all switched off, after its first frame.
Drawn RunSwitcher(Engine& engine, int count, std::uint64_t seed) {
    Random::InitState(seed);
    std::vector<GameObject*> variants;
    IntroGorvoSwitcher* switcher = nullptr;
    {
        Engine::BuildScope scope;
        GameObject& group = GameObject::Create("GorvoVariants");
        switcher = &group.AddComponent<IntroGorvoSwitcher>();
        for (int i = 0; i < count; ++i) {
            GameObject& variant = GameObject::Create("Variant", &group.transform());
            variant.SetActive(false);
            variants.push_back(&variant);
            switcher->gorvoList.emplace_back(variant);
        }
    }
    engine.RunFrames(1);
    Drawn drawn;
    for (GameObject* variant : variants) drawn.shown.push_back(variant->activeSelf());
    drawn.randomInt = switcher->randomInt;
    return drawn;
}

} // namespace

// The draw's upper bound is the last index, excluded: the last of several variants never
// shows, a single one always does, and an empty list shows nothing.
TEST(IntroGorvoSwitcher, SwitchesOnOneVariantDrawnFromAllButTheLast) {
    struct Case {
        int count;
        std::set<int> possible;
    };
    const Case cases[] = {{0, {}}, {1, {0}}, {2, {0}}, {4, {0, 1, 2}}};
    for (const Case& c : cases) {
        std::set<int> seen;
        for (std::uint64_t seed = 0; seed < 40; ++seed) {
            Engine engine;
            const Drawn drawn = RunSwitcher(engine, c.count, seed);
            int shownCount = 0;
            for (std::size_t i = 0; i < drawn.shown.size(); ++i) {
                if (!drawn.shown[i]) continue;
                ++shownCount;
                seen.insert(static_cast<int>(i));
                EXPECT_EQ(static_cast<int>(i), drawn.randomInt) << c.count;
            }
            EXPECT_EQ(shownCount, c.count == 0 ? 0 : 1) << c.count << " seed " << seed;
        }
        EXPECT_EQ(seen, c.possible) << c.count;
    }
}
