#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The keys of the table "Data" in row order, header excluded. Kept in step with assets/Data.csv.
enum class LocalizationKeys {
    EN = 0,
    ES = 1,
    WELCOME = 2,
    PLAY = 3,
    RANKING = 4,
    INSTRUCTIONS = 5,
    SHOP = 6,
    HUD_ATTACK = 7,
    HUD_ROLL = 8,
    HUD_JUMP = 9,
    HUD_COMBO = 10,
    HUD_DANCE = 11,
    HUD_EVOLVE = 12,
    HUD_SPRINT = 13,
    HUD_PAUSE = 14,
    HUD_RESUME = 15,
    HUD_MAIN_MENU = 16,
    HUD_RESTART = 17,
    HUD_GAME_OVER = 18,
    HUD_SCORE = 19,
    HUD_QUEST = 20,
    HUD_REWARD = 21,
    HUD_TIME = 22,
    HUD_MINI_GAME = 23,
    HUD_LOADING = 24,
    HUD_PC_HINT = 25,
    OSTREL_LINE_1 = 26,
    OSTREL_LINE_2 = 27,
    OSTREL_LINE_3 = 28,
};

// The enumerators' names, by value: the texts looked up in the table.
inline constexpr std::array<std::string_view, 29> LocalizationKeyNames = {
    "EN", "ES", "WELCOME", "PLAY", "RANKING", "INSTRUCTIONS", "SHOP", "HUD_ATTACK", "HUD_ROLL",
    "HUD_JUMP", "HUD_COMBO", "HUD_DANCE", "HUD_EVOLVE", "HUD_SPRINT", "HUD_PAUSE", "HUD_RESUME",
    "HUD_MAIN_MENU", "HUD_RESTART", "HUD_GAME_OVER", "HUD_SCORE", "HUD_QUEST", "HUD_REWARD",
    "HUD_TIME", "HUD_MINI_GAME", "HUD_LOADING", "HUD_PC_HINT", "OSTREL_LINE_1", "OSTREL_LINE_2",
    "OSTREL_LINE_3"};

inline constexpr std::string_view LocalizationKeyName(LocalizationKeys key) {
    const auto index = static_cast<std::size_t>(key);
    return index < LocalizationKeyNames.size() ? LocalizationKeyNames[index] : std::string_view();
}
