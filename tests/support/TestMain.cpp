#include <gtest/gtest.h>

#include "engine/Build.h"
#include "engine/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::Build::SetDevelopment(true);
    // Tests read the log through LogCapture; keep the output readable.
    if (!std::getenv("GORVO_TEST_LOG")) engine::Log::SetEchoToStderr(false);
    return RUN_ALL_TESTS();
}
