#pragma once

#include <string>

// The player's four forms, in ladder order.
enum class GorvoEvolutions { Normal = 0, InvertedJacket = 1, Pig = 2, ArmorPig = 3 };

// The enumerator's name ("InvertedJacket"); a value outside the four reads as its number.
inline std::string GorvoEvolutionName(GorvoEvolutions form) {
    switch (form) {
    case GorvoEvolutions::Normal: return "Normal";
    case GorvoEvolutions::InvertedJacket: return "InvertedJacket";
    case GorvoEvolutions::Pig: return "Pig";
    case GorvoEvolutions::ArmorPig: return "ArmorPig";
    }
    return std::to_string(static_cast<int>(form));
}
