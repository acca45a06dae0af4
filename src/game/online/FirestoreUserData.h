#pragma once

#include <array>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The player's cloud document as a value record; copied whenever it is handed on. The
// document's fields carry the same names, in this order.
struct FirestoreUserData {
    std::string DisplayName;
    int HPPoints = 0;       // the cloud best score; the board is ordered by it
    int TotalHPPoints = 0;  // the sum of the runs that set a new cloud best
    int GorvoLevel = 0;
    int TotalTimePlayed = 0;
    int Money = 0;
    int Inv_MoreHPPoints = 0;
    int Inv_MoreCoins = 0;
    int Inv_MoreDamage = 0;
    int Inv_MoreLife = 0;
    int Inv_SecondLife = 0;
    int Inv_ComboCooldown = 0;

    static constexpr std::array<std::string_view, 12> FieldNames{
        "DisplayName",      "HPPoints",      "TotalHPPoints",  "GorvoLevel",
        "TotalTimePlayed",  "Money",         "Inv_MoreHPPoints", "Inv_MoreCoins",
        "Inv_MoreDamage",   "Inv_MoreLife",  "Inv_SecondLife", "Inv_ComboCooldown"};
    // The upgrade counters, which are also the counter names of the shop and inventory cards.
    static constexpr std::array<std::string_view, 6> InventoryNames{
        "Inv_MoreHPPoints", "Inv_MoreCoins", "Inv_MoreDamage", "Inv_MoreLife", "Inv_SecondLife", "Inv_ComboCooldown"};

    static bool IsFieldName(std::string_view name);
    static bool IsInventoryName(std::string_view name);
    // The integer field of that name; nullptr for DisplayName and unknown names.
    int* IntField(std::string_view name);
    const int* IntField(std::string_view name) const;

    bool operator==(const FirestoreUserData&) const = default;
};

// A document is read by field name: a missing or null field, or one of another type, reads
// as 0 (or empty); integers beyond 32 bits are clamped. Anything but an object reads as empty.
void to_json(nlohmann::ordered_json& json, const FirestoreUserData& data);
void from_json(const nlohmann::ordered_json& json, FirestoreUserData& data);
