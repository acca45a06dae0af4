/*
 * Checks how a text field edits, masks and holds the focus. Editing counts whole UTF-8 characters,
 * not bytes, and the change event fires only when typing or erasing alters the text. The focus is
 * one static slot: giving it to a second field ends the first one's edit, and hiding the holder
 * empties it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/InputField.h"

using namespace engine;

TEST(InputField, APasswordFieldShowsOneStarPerCharacter) {
    Engine engine;
    InputField& field = GameObject::Create("password").AddComponent<InputField>();
    // The escape for the second byte ends at the o, which is no hex digit, so the literal needs no
    // split there.
    field.text = "se\xc3\xb1or!";  // 6 characters, 7 bytes
    EXPECT_EQ(field.ShownText(), "se\xc3\xb1or!");
    field.contentType = InputField::ContentType::Password;
    EXPECT_EQ(field.ShownText(), "******");
    field.text.clear();
    EXPECT_EQ(field.ShownText(), "");
}

TEST(InputField, TypingKeepsWholeCharactersWithinTheLimit) {
    Engine engine;
    InputField& field = GameObject::Create("name").AddComponent<InputField>();
    std::vector<std::string> changes;
    field.onValueChanged.AddListener([&](std::string text) { changes.push_back(std::move(text)); });
    field.characterLimit = 4;
    field.Type("ab");
    // Two of the four characters are used, so two of these three go in, making 4 characters in 6
    // bytes.
    field.Type("\xc3\xb1\xc3\xb1\xc3\xb1");  // only one more fits
    EXPECT_EQ(field.text, "ab\xc3\xb1\xc3\xb1");
    field.Type("z");  // full: nothing changes
    field.Backspace();
    EXPECT_EQ(field.text, "ab\xc3\xb1") << "the backspace took a byte, not a character";
    field.text.clear();
    field.Backspace();  // nothing to take
    // Three entries for six steps: typing into a full field, clearing the text directly and
    // erasing from an empty field raise nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "ab\xc3\xb1\xc3\xb1", "ab\xc3\xb1"}));
}

TEST(InputField, OnlyAShownLiveFieldTakesTheFocusAndSwitchingItOffDropsIt) {
    Engine engine;
    InputField& first = GameObject::Create("first").AddComponent<InputField>();
    InputField& second = GameObject::Create("second").AddComponent<InputField>();
    std::vector<std::string> ended;
    first.onEndEdit.AddListener([&](std::string text) { ended.push_back("first:" + text); });
    engine.Frame();

    second.interactable = false;
    EXPECT_FALSE(second.Focus());
    EXPECT_EQ(InputField::Focused(), nullptr);
    EXPECT_TRUE(first.Focus());
    first.Type("hi");
    second.interactable = true;
    // Ending the first field's edit passes its final text, hi, to its listener.
    EXPECT_TRUE(second.Focus());  // the first one's edit ends
    EXPECT_EQ(ended, (std::vector<std::string>{"first:hi"}));
    EXPECT_TRUE(second.IsFocused());
    second.gameObject().SetActive(false);
    EXPECT_EQ(InputField::Focused(), nullptr);
    EXPECT_FALSE(second.Focus()) << "a hidden field took the focus";
}
