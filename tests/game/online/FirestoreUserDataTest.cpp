/*
 * Checks how the user record is written to JSON, read back, and looked up by field name. A shared
 * builder gives each integer field its own number, so a value stored under the wrong name shows as
 * a mismatch. The cases then cover the exact output, reading of documents that do not fit, and
 * exact matching of names.
 */
#include <gtest/gtest.h>

#include "online/FirestoreUserData.h"

namespace {

using nlohmann::ordered_json;

// Walks FieldNames in order and numbers only the names for which IntField gives a pointer.
// DisplayName gives null and uses up no number, so HPPoints gets 1 and Inv_ComboCooldown gets 11.
FirestoreUserData Numbered() {
    FirestoreUserData data;
    data.DisplayName = "Vigil";
    int next = 1;
    for (std::string_view name : FirestoreUserData::FieldNames) {
        if (int* field = data.IntField(name)) *field = next++;
    }
    return data;
}

TEST(FirestoreUserData, WritesTheTwelveFieldsByNameInOrder) {
    // ordered_json keeps the order of insertion, so comparing the dumped text checks the order of
    // the fields as well as their values.
    ordered_json json = Numbered();
    EXPECT_EQ(json.dump(),
              R"({"DisplayName":"Vigil","HPPoints":1,"TotalHPPoints":2,"GorvoLevel":3,"TotalTimePlayed":4,"Money":5,)"
              R"("Inv_MoreHPPoints":6,"Inv_MoreCoins":7,"Inv_MoreDamage":8,"Inv_MoreLife":9,"Inv_SecondLife":10,)"
              R"("Inv_ComboCooldown":11})");
    EXPECT_EQ(json.get<FirestoreUserData>(), Numbered());
}

TEST(FirestoreUserData, ReadsByNameAndTakesWhatDoesNotFitAsZeroOrEmpty) {
    struct Case {
        const char* document;
        std::string name;
        int hpPoints;
        int money;
    };
    // Whole numbers out of range are clamped to the nearest int limit, so 9999999999 reads as
    // 2147483647. A fraction, a boolean or a number in quotes counts as a wrong type and reads as
    // 0.
    const Case cases[] = {
        {R"({"Money":5,"DisplayName":"Late","HPPoints":7,"Extra":true})", "Late", 7, 5},  // any order, unknown fields
        {R"({"Money":5})", "", 0, 5},                                                     // missing fields
        {R"({"DisplayName":null,"HPPoints":null,"Money":5})", "", 0, 5},
        {R"({"DisplayName":12,"HPPoints":"7","Money":[5]})", "", 0, 0},                    // wrong types
        {R"({"HPPoints":7.5,"Money":true})", "", 0, 0},
        {R"({"HPPoints":9999999999,"Money":-9999999999})", "", 2147483647, -2147483648},  // beyond 32 bits
        {R"({"HPPoints":18446744073709551615})", "", 2147483647, 0},
        {R"([1,2,3])", "", 0, 0},                                                          // not an object
        {R"("users")", "", 0, 0},
        {R"(null)", "", 0, 0},
    };
    for (const Case& c : cases) {
        auto data = ordered_json::parse(c.document).get<FirestoreUserData>();
        EXPECT_EQ(data.DisplayName, c.name) << c.document;
        EXPECT_EQ(data.HPPoints, c.hpPoints) << c.document;
        EXPECT_EQ(data.Money, c.money) << c.document;
        // None of the documents names this field, so it must be zero in each case.
        EXPECT_EQ(data.Inv_ComboCooldown, 0) << c.document;
    }
}

TEST(FirestoreUserData, NamesItsIntegerFieldsAndItsSixCounters) {
    FirestoreUserData data = Numbered();
    int expected = 1;
    for (std::string_view name : FirestoreUserData::FieldNames) {
        EXPECT_TRUE(FirestoreUserData::IsFieldName(name));
        // DisplayName is a field name without an integer behind it; skipping it keeps expected in
        // step with the numbering.
        if (name == "DisplayName") continue;
        ASSERT_NE(data.IntField(name), nullptr) << name;
        EXPECT_EQ(*data.IntField(name), expected++) << name;
    }
    EXPECT_EQ(data.IntField("DisplayName"), nullptr);
    EXPECT_EQ(data.IntField("money"), nullptr);
    // Names match exactly: a trailing space or a lower-case first letter is enough to miss.
    EXPECT_FALSE(FirestoreUserData::IsFieldName("HPPoints "));
    EXPECT_FALSE(FirestoreUserData::IsInventoryName("Money"));
    // The bare prefix is refused, so looking only for "Inv_" at the start would not be enough.
    EXPECT_FALSE(FirestoreUserData::IsInventoryName("Inv_"));
    for (std::string_view name : FirestoreUserData::InventoryNames) {
        EXPECT_TRUE(FirestoreUserData::IsInventoryName(name));
        EXPECT_EQ(name.substr(0, 4), "Inv_");
    }
}

} // namespace
