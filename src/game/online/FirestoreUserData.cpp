/*
 * Maps the user record to and from JSON and looks up its integer fields by name. One table of
 * names and member pointers drives lookup, writing and reading, so the three agree on the integer
 * fields; DisplayName is handled separately.
 */
#include "online/FirestoreUserData.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

// Order matters: ordered_json keeps insertion order, so this is the order written after
// DisplayName. A new integer field needs a row here as well as its name in FieldNames.
constexpr std::pair<std::string_view, int FirestoreUserData::*> IntFields[] = {
    {"HPPoints", &FirestoreUserData::HPPoints},
    {"TotalHPPoints", &FirestoreUserData::TotalHPPoints},
    {"GorvoLevel", &FirestoreUserData::GorvoLevel},
    {"TotalTimePlayed", &FirestoreUserData::TotalTimePlayed},
    {"Money", &FirestoreUserData::Money},
    {"Inv_MoreHPPoints", &FirestoreUserData::Inv_MoreHPPoints},
    {"Inv_MoreCoins", &FirestoreUserData::Inv_MoreCoins},
    {"Inv_MoreDamage", &FirestoreUserData::Inv_MoreDamage},
    {"Inv_MoreLife", &FirestoreUserData::Inv_MoreLife},
    {"Inv_SecondLife", &FirestoreUserData::Inv_SecondLife},
    {"Inv_ComboCooldown", &FirestoreUserData::Inv_ComboCooldown},
};

int ReadInt(const nlohmann::ordered_json& value) {
    constexpr auto low = std::numeric_limits<int>::min();
    constexpr auto high = std::numeric_limits<int>::max();
    // Tested first because is_number_integer is also true for unsigned values. Read as signed,
    // 18446744073709551615 would turn into -1; here it becomes 2147483647.
    if (value.is_number_unsigned()) {
        return static_cast<int>(std::min<std::uint64_t>(value.get<std::uint64_t>(), high));
    }
    if (value.is_number_integer()) {
        return static_cast<int>(std::clamp<std::int64_t>(value.get<std::int64_t>(), low, high));
    }
    return 0;
}

} // namespace

bool FirestoreUserData::IsFieldName(std::string_view name) {
    return std::find(FieldNames.begin(), FieldNames.end(), name) != FieldNames.end();
}

bool FirestoreUserData::IsInventoryName(std::string_view name) {
    return std::find(InventoryNames.begin(), InventoryNames.end(), name) != InventoryNames.end();
}

int* FirestoreUserData::IntField(std::string_view name) {
    for (const auto& [fieldName, member] : IntFields) {
        if (fieldName == name) return &(this->*member);
    }
    return nullptr;
}

const int* FirestoreUserData::IntField(std::string_view name) const {
    // Dropping const is harmless as the other overload only computes an address, and the result is
    // const again.
    return const_cast<FirestoreUserData*>(this)->IntField(name);
}

void to_json(nlohmann::ordered_json& json, const FirestoreUserData& data) {
    json = nlohmann::ordered_json::object();
    json["DisplayName"] = data.DisplayName;
    for (const auto& [name, member] : IntFields) json[std::string(name)] = data.*member;
}

void from_json(const nlohmann::ordered_json& json, FirestoreUserData& data) {
    // Resetting first keeps a reused record from retaining old values for fields the document
    // lacks.
    data = FirestoreUserData{};
    if (!json.is_object()) return;
    if (auto found = json.find("DisplayName"); found != json.end() && found->is_string()) {
        data.DisplayName = found->get<std::string>();
    }
    for (const auto& [name, member] : IntFields) {
        if (auto found = json.find(std::string(name)); found != json.end()) data.*member = ReadInt(*found);
    }
}
