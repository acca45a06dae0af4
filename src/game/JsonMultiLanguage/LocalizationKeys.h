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
    LOGIN_TITLE = 26,
    LOGIN_GUEST = 27,
    LOGIN_FACEBOOK = 28,
    LOGIN_PLAYGAMES = 29,
    LOGIN_GOOGLE = 30,
    LOGIN_EMAIL = 31,
    LOGIN_PASSWORD = 32,
    LOGIN_NAME = 33,
    LOGIN_SUBMIT = 34,
    LOGIN_REGISTER = 35,
};

// The enumerators' names, by value: the texts looked up in the table.
inline constexpr std::array<std::string_view, 36> LocalizationKeyNames = {
    "EN", "ES", "WELCOME", "PLAY", "RANKING", "INSTRUCTIONS", "SHOP", "HUD_ATTACK", "HUD_ROLL",
    "HUD_JUMP", "HUD_COMBO", "HUD_DANCE", "HUD_EVOLVE", "HUD_SPRINT", "HUD_PAUSE", "HUD_RESUME",
    "HUD_MAIN_MENU", "HUD_RESTART", "HUD_GAME_OVER", "HUD_SCORE", "HUD_QUEST", "HUD_REWARD",
    "HUD_TIME", "HUD_MINI_GAME", "HUD_LOADING", "HUD_PC_HINT", "LOGIN_TITLE", "LOGIN_GUEST",
    "LOGIN_FACEBOOK", "LOGIN_PLAYGAMES", "LOGIN_GOOGLE", "LOGIN_EMAIL", "LOGIN_PASSWORD", "LOGIN_NAME", "LOGIN_SUBMIT", "LOGIN_REGISTER"};

inline constexpr std::string_view LocalizationKeyName(LocalizationKeys key) {
    const auto index = static_cast<std::size_t>(key);
    return index < LocalizationKeyNames.size() ? LocalizationKeyNames[index] : std::string_view();
}
