/*
 * Pairs each localization key's number with the text used to look it up. The enumerator's value is
 * the index into the name array, so PLAY, value 3, gives the entry at index 3, "PLAY". The two
 * lists must therefore keep the same order.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The keys of the table "Data" in row order, header excluded. Kept in step with assets/Data.csv.
enum class LocalizationKeys {
    // EN and ES are table keys here, separate from the enumerators of the same names in Languages.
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
    BEST_SCORE = 29,
    INVENTORY = 30,
    CLOSE = 31,
    COINS = 32,
    TAB_ALL = 33,
    TAB_OBJECTS = 34,
    TAB_SKINS = 35,
    TAB_WEAPONS = 36,
    BUY = 37,
    EQUIP = 38,
    UPGRADE_MORE_HP_POINTS = 39,
    UPGRADE_MORE_COINS = 40,
    UPGRADE_MORE_DAMAGE = 41,
    UPGRADE_MORE_LIFE = 42,
    UPGRADE_SECOND_LIFE = 43,
    UPGRADE_COMBO_COOLDOWN = 44,
    LOGIN_TITLE = 45,
    LOGIN_GUEST = 46,
    LOGIN_FACEBOOK = 47,
    LOGIN_PLAYGAMES = 48,
    LOGIN_GOOGLE = 49,
    LOGIN_EMAIL = 50,
    LOGIN_PASSWORD = 51,
    LOGIN_NAME = 52,
    LOGIN_SUBMIT = 53,
    // The last value is 54, hence 55 names below. A key added after it needs a name at the end and
    // a larger array size; raising the size without adding the name would leave an empty text
    // there.
    LOGIN_REGISTER = 54,
};

// The enumerators' names, by value: the texts looked up in the table.
inline constexpr std::array<std::string_view, 55> LocalizationKeyNames = {
    "EN", "ES", "WELCOME", "PLAY", "RANKING", "INSTRUCTIONS", "SHOP", "HUD_ATTACK", "HUD_ROLL",
    "HUD_JUMP", "HUD_COMBO", "HUD_DANCE", "HUD_EVOLVE", "HUD_SPRINT", "HUD_PAUSE", "HUD_RESUME",
    "HUD_MAIN_MENU", "HUD_RESTART", "HUD_GAME_OVER", "HUD_SCORE", "HUD_QUEST", "HUD_REWARD",
    "HUD_TIME", "HUD_MINI_GAME", "HUD_LOADING", "HUD_PC_HINT", "OSTREL_LINE_1", "OSTREL_LINE_2",
    "OSTREL_LINE_3", "BEST_SCORE", "INVENTORY", "CLOSE", "COINS", "TAB_ALL", "TAB_OBJECTS",
    "TAB_SKINS", "TAB_WEAPONS", "BUY", "EQUIP", "UPGRADE_MORE_HP_POINTS", "UPGRADE_MORE_COINS",
    "UPGRADE_MORE_DAMAGE", "UPGRADE_MORE_LIFE", "UPGRADE_SECOND_LIFE", "UPGRADE_COMBO_COOLDOWN",
    "LOGIN_TITLE", "LOGIN_GUEST", "LOGIN_FACEBOOK", "LOGIN_PLAYGAMES", "LOGIN_GOOGLE",
    "LOGIN_EMAIL", "LOGIN_PASSWORD", "LOGIN_NAME", "LOGIN_SUBMIT", "LOGIN_REGISTER"};

inline constexpr std::string_view LocalizationKeyName(LocalizationKeys key) {
    // The unsigned cast lets one comparison cover both ends: 55 and a negative value both fail it
    // and give an empty name.
    const auto index = static_cast<std::size_t>(key);
    return index < LocalizationKeyNames.size() ? LocalizationKeyNames[index] : std::string_view();
}
