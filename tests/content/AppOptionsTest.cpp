#include <gtest/gtest.h>

#include "app/AppOptions.h"

using app::AppOptions;
using app::OptionsError;
using app::ParseOptions;

TEST(AppOptions, GoodCommandLinesParse) {
    auto parsed = ParseOptions({"--frames", "120", "--seed", "7", "--data-dir", "/tmp/x", "--seconds", "2.5"});
    ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed));
    const auto& o = std::get<AppOptions>(parsed);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/x"));
    EXPECT_FALSE(o.help);
    EXPECT_FALSE(o.scene.has_value()) << "scene 0 by default";
    EXPECT_TRUE(std::get<AppOptions>(ParseOptions({"--help"})).help);
    EXPECT_EQ(std::get<AppOptions>(ParseOptions({"--scene", "3"})).scene, 3);
}

TEST(AppOptions, BadCommandLinesGiveAClearError) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"}, {"--frames", "-1"}, {"--frames", "ten"}, {"--seconds", "nan"}, {"--seconds", "-2"},
        {"--seed", "x"}, {"--data-dir", ""}, {"--fly"}, {"frames"}, {"--scene"}, {"--scene", "-1"}, {"--scene", "two"},
    };
    for (const auto& args : bad) {
        auto parsed = ParseOptions(args);
        ASSERT_TRUE(std::holds_alternative<OptionsError>(parsed)) << args[0];
        EXPECT_FALSE(std::get<OptionsError>(parsed).message.empty());
    }
}
