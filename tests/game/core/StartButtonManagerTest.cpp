/*
 * Clicks the start button once directly and once by message name, with a counting listener on both
 * events, so a double call or a call to the wrong event shows in the counts.
 */
#include <gtest/gtest.h>

#include "core/StartButtonManager.h"
#include "engine/core/Engine.h"

TEST(StartButtonManager, EachClickRaisesTheMobileEventOnceAndNeverTheStandaloneOne) {
    engine::Engine engine;
    auto& manager = engine::GameObject::Create("Start").AddComponent<StartButtonManager>();
    int mobile = 0, standalone = 0;
    manager.doOnMobileClick.AddListener([&] { ++mobile; });
    manager.doOnStandaloneClick.AddListener([&] { ++standalone; });
    manager.OnStartClick();
    EXPECT_EQ(mobile, 1);
    manager.gameObject().SendMessage("OnStartClick");  // as the scene wires it
    EXPECT_EQ(mobile, 2);
    EXPECT_EQ(standalone, 0);
}
