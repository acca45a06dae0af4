/*
 * Checks that the tests' build reports development and a non-empty version.
 */
#include <gtest/gtest.h>

#include "engine/Build.h"

TEST(Build, TestsRunAsADevelopmentBuildWithAVersion) {
    EXPECT_TRUE(engine::Build::IsDevelopment());
    EXPECT_FALSE(engine::Build::Version().empty());
}
