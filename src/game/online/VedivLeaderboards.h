#pragma once

#include <memory>

#include "online/Leaderboard.h"

// The process-wide best-score board now held, and its cache in the preference store.
class VedivLeaderboards {
public:
    VedivLeaderboards() = delete;

    static constexpr const char* BestHPPointsLeaderboardKey = "BestHPPointsLeaderboard";

    // Empty until the cloud's top-ten query (or the cache) provides a board.
    static inline std::shared_ptr<Leaderboard> BestHPPointsLeaderboard;

    // Stores the held board under "BestHPPointsLeaderboard" and saves the store; with no board
    // held it stores nothing.
    static void SaveLeaderboardToPlayerPrefs();
};
