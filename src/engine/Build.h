#pragma once

#include <string_view>

namespace engine {

// Facts fixed when the program was built.
class Build {
public:
    // On in debug builds and in tests, off in release builds.
    static bool IsDevelopment() { return development; }
    // The test programs switch it on whatever the build type.
    static void SetDevelopment(bool on) { development = on; }
    static constexpr std::string_view Version() { return GORVO_VERSION_TEXT; }

private:
    static inline bool development = GORVO_DEVELOPMENT_BUILD != 0;
};

} // namespace engine
