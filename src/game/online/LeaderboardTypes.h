/*
 * Names the board kinds; Leaderboard's JSON stores their integer values.
 */
#pragma once

enum class LeaderboardTypes {
    BestHPPoints = 0,
    MyHPPoints = 1,
};
