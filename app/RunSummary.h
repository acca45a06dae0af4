#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace app {

// Watches a headless run and prints its one-screen summary at the end.
class RunSummary {
public:
    RunSummary();
    ~RunSummary();
    RunSummary(const RunSummary&) = delete;
    RunSummary& operator=(const RunSummary&) = delete;

    int GameOvers() const { return gameOvers; }
    // The summary's text: the same run gives the same text.
    std::string Text(engine::Engine& engine) const;

private:
    int gameOvers = 0;
    int sinkId = 0;
};

} // namespace app
