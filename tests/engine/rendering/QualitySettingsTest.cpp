/*
 * Walks the process-wide quality level up, down and past both ends, checking that it stays within
 * 0 to 2 and that the name follows the index. The state is static, so each step starts where the
 * last one ended and their order matters.
 */
#include <gtest/gtest.h>

#include "engine/rendering/QualitySettings.h"

using engine::QualitySettings;

TEST(QualitySettings, StepsUpAndDownWithinTheNamedLevels) {
    ASSERT_EQ(QualitySettings::Names().size(), 3u);
    EXPECT_EQ(QualitySettings::Level(), 1) << "a process starts in the middle";
    EXPECT_EQ(QualitySettings::LevelName(), "Medium");

    QualitySettings::IncreaseLevel();
    EXPECT_EQ(QualitySettings::LevelName(), "High");
    QualitySettings::IncreaseLevel();
    EXPECT_EQ(QualitySettings::Level(), 2) << "nothing above the finest";

    QualitySettings::DecreaseLevel();
    QualitySettings::DecreaseLevel();
    EXPECT_EQ(QualitySettings::LevelName(), "Low");
    QualitySettings::DecreaseLevel();
    EXPECT_EQ(QualitySettings::Level(), 0) << "nothing below the cheapest";

    // Direct setting clamps as stepping does: 7 lands on 2 and -3 on 0. The last call puts back
    // the starting level, 1.
    QualitySettings::SetLevel(7);
    EXPECT_EQ(QualitySettings::Level(), 2);
    QualitySettings::SetLevel(-3);
    EXPECT_EQ(QualitySettings::Level(), 0);
    QualitySettings::SetLevel(1);
    EXPECT_EQ(QualitySettings::LevelName(), "Medium");
}
