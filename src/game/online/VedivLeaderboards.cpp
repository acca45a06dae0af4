#include "online/VedivLeaderboards.h"

#include "engine/Prefs.h"

void VedivLeaderboards::SaveLeaderboardToPlayerPrefs() {
    if (!BestHPPointsLeaderboard) return;
    nlohmann::ordered_json json = *BestHPPointsLeaderboard;
    // Names come from players' documents; bytes that are not UTF-8 must not stop the save.
    engine::Prefs::SetString(BestHPPointsLeaderboardKey,
                             json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    engine::Prefs::Save();
}
