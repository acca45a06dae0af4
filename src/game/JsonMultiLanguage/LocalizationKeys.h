#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The keys of the table "Data" in row order, header excluded. Kept in step with assets/Data.csv.
enum class LocalizationKeys { EN = 0, ES = 1, WELCOME = 2, PLAY = 3, RANKING = 4, INSTRUCTIONS = 5, SHOP = 6 };

// The enumerators' names, by value: the texts looked up in the table.
inline constexpr std::array<std::string_view, 7> LocalizationKeyNames = {
    "EN", "ES", "WELCOME", "PLAY", "RANKING", "INSTRUCTIONS", "SHOP"};

inline constexpr std::string_view LocalizationKeyName(LocalizationKeys key) {
    const auto index = static_cast<std::size_t>(key);
    return index < LocalizationKeyNames.size() ? LocalizationKeyNames[index] : std::string_view();
}
