#pragma once

#include <string>
#include <vector>

namespace engine {

// The graphics quality levels, from the cheapest to the finest, and the one in use. Headless
// runs keep the level; a windowed run may read it. The level stays for the whole process.
class QualitySettings {
public:
    static const std::vector<std::string>& Names() { return names; }
    static int Level() { return level; }
    static const std::string& LevelName() { return names[static_cast<std::size_t>(level)]; }
    // Clamped to the list.
    static void SetLevel(int index);
    // One level finer or cheaper; at the end of the list nothing changes.
    static void IncreaseLevel() { SetLevel(level + 1); }
    static void DecreaseLevel() { SetLevel(level - 1); }

private:
    static inline const std::vector<std::string> names = {"Low", "Medium", "High"};
    static inline int level = 1;
};

} // namespace engine
