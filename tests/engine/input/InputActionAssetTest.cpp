/*
 * Loads input action definitions from JSON and checks the resulting maps, actions, bindings and
 * control schemes. Most tests parse the shared definition through Build, then look objects up by
 * name, id or binding mask and compare values or addresses. Bindings refer to actions by text, so
 * several tests turn on how that reference is resolved, including one that leads nowhere. The last
 * tests cover enabling, defaults for absent fields, and the errors given for malformed input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputActionAsset.h"

using namespace engine;

namespace {

// The runs of blanks are part of the device name and must match the definition below character for
// character. A loader that trimmed or collapsed them would break the comparison.
constexpr const char* kHid = "<HID::Pad Maker   Twin   USB  Pad  >";

// One map with a stick, a button with two bindings, and a keyboard composite; two schemes.
const std::string kDefinition = R"({
  "name": "TestActions",
  "maps": [{
    "name": "Play", "id": "map-1",
    "actions": [
      {"name": "Move", "type": "Value", "id": "a-move", "expectedControlType": "Stick",
       "processors": "", "interactions": "", "initialStateCheck": true},
      {"name": "Jump", "type": "Button", "id": "a-jump", "expectedControlType": "Button"},
      {"name": "Walk", "type": "PassThrough", "id": "a-walk", "expectedControlType": "Vector2",
       "processors": "normalize", "interactions": "hold"}
    ],
    "bindings": [
      {"name": "", "id": "b-1", "path": "<Gamepad>/leftStick", "groups": "Pad", "action": "Move",
       "isComposite": false, "isPartOfComposite": false},
      {"id": "b-2", "path": "<Gamepad>/buttonSouth", "groups": "", "action": "Jump"},
      {"id": "b-3", "path": "<Keyboard>/space", "groups": "Desk;Pad", "action": "a-jump"},
      {"name": "WASD", "id": "b-4", "path": "2DVector", "action": "Walk", "isComposite": true},
      {"name": "up", "id": "b-5", "path": "<Keyboard>/w", "groups": "Desk", "action": "Walk", "isPartOfComposite": true},
      {"name": "down", "id": "b-6", "path": "<Keyboard>/s", "groups": "Desk", "action": "Walk", "isPartOfComposite": true},
      {"id": "b-7", "path": "<Mouse>/delta", "groups": "Desk", "action": "Nowhere"}
    ]
  }],
  "controlSchemes": [
    {"name": "Desk", "bindingGroup": "Desk",
     "devices": [{"devicePath": "<HID::Pad Maker   Twin   USB  Pad  >", "isOptional": false, "isOR": false},
                 {"devicePath": "<Keyboard>", "isOptional": true, "isOR": true}]},
    {"name": "Pad", "bindingGroup": "PadGroup", "devices": []}
  ]
})";

// Uses EXPECT because the ASSERT macros return without a value and so do not compile in a function
// that returns one. On failure the caller gets null, which is why each caller asserts the result
// before using it.
std::shared_ptr<InputActionAsset> Build() {
    std::string error;
    auto asset = InputActionAsset::FromJson(kDefinition, &error);
    EXPECT_NE(asset, nullptr) << error;
    return asset;
}

} // namespace

TEST(InputActionAsset, LoadsMapsActionsBindingsAndSchemesInOrder) {
    auto asset = Build();
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->name, "TestActions");
    ASSERT_EQ(asset->actionMaps().size(), 1u);
    const InputActionMap& map = *asset->actionMaps()[0];
    EXPECT_EQ(map.name, "Play");
    EXPECT_EQ(map.id, "map-1");
    // The map points back to the asset that owns it, just as each action below points back to its
    // map.
    EXPECT_EQ(map.asset(), asset.get());

    const struct {
        const char* name;
        InputAction::Type type;
        const char* control;
        bool initialStateCheck;
    } actions[] = {{"Move", InputAction::Type::Value, "Stick", true},
                   {"Jump", InputAction::Type::Button, "Button", false},
                   {"Walk", InputAction::Type::PassThrough, "Vector2", false}};
    // Stops the test on a wrong count, so that the loop cannot index past the loaded actions.
    ASSERT_EQ(map.actions().size(), std::size(actions));
    for (std::size_t i = 0; i < std::size(actions); ++i) {
        const InputAction& action = map.actions()[i];
        EXPECT_EQ(action.name, actions[i].name);
        EXPECT_EQ(action.type, actions[i].type) << action.name;
        EXPECT_EQ(action.expectedControlType, actions[i].control) << action.name;
        // Only Move sets this field in the definition; for Jump and Walk it shows the default,
        // false.
        EXPECT_EQ(action.initialStateCheck, actions[i].initialStateCheck) << action.name;
        EXPECT_EQ(action.actionMap(), &map);
    }
    EXPECT_EQ(map.actions()[2].processors, "normalize");
    EXPECT_EQ(map.actions()[2].interactions, "hold");

    // All seven are kept in file order, including b-7, whose action "Nowhere" does not exist.
    // Loading does not reject or drop a binding with an unresolved action.
    ASSERT_EQ(map.bindings().size(), 7u);
    const InputBinding& composite = map.bindings()[3];
    EXPECT_EQ(composite.name, "WASD");
    EXPECT_EQ(composite.path, "2DVector");
    EXPECT_TRUE(composite.isComposite);
    EXPECT_FALSE(composite.isPartOfComposite);
    const InputBinding& part = map.bindings()[4];
    EXPECT_EQ(part.name, "up");
    EXPECT_EQ(part.path, "<Keyboard>/w");
    EXPECT_TRUE(part.isPartOfComposite);
    EXPECT_FALSE(part.isComposite);
    EXPECT_EQ(asset->Bindings().size(), 7u);

    ASSERT_EQ(asset->controlSchemes().size(), 2u);
    const InputControlScheme& desk = asset->controlSchemes()[0];
    EXPECT_EQ(desk.bindingGroup, "Desk");
    ASSERT_EQ(desk.devices.size(), 2u);
    EXPECT_EQ(desk.devices[0].devicePath, kHid);
    EXPECT_FALSE(desk.devices[0].isOptional);
    EXPECT_FALSE(desk.devices[0].isOR);
    EXPECT_TRUE(desk.devices[1].isOptional);
    EXPECT_TRUE(desk.devices[1].isOR);
    // This scheme is named "Pad" but its group is "PadGroup", so a loader that filled one from the
    // other would be caught.
    EXPECT_EQ(asset->controlSchemes()[1].bindingGroup, "PadGroup");
}

TEST(InputActionAsset, ActionsFindTheirBindingsByNameOrIdIncludingCompositeParts) {
    auto asset = Build();
    ASSERT_TRUE(asset);
    // The action must exist, since the result of FindAction is dereferenced unchecked.
    auto paths = [&](const char* action) {
        std::vector<std::string> found;
        for (const InputBinding* b : asset->FindAction(action)->bindings()) found.push_back(b->path);
        return found;
    };
    // The first binding refers to the action as "Jump" and the second by its id, "a-jump"; both
    // belong to it, in file order.
    EXPECT_EQ(paths("Jump"), (std::vector<std::string>{"<Gamepad>/buttonSouth", "<Keyboard>/space"}));
    // The composite itself comes first, followed by its parts, because each of the three names
    // Walk as its action.
    EXPECT_EQ(paths("Walk"), (std::vector<std::string>{"2DVector", "<Keyboard>/w", "<Keyboard>/s"}));
    EXPECT_EQ(paths("Move"), (std::vector<std::string>{"<Gamepad>/leftStick"}));
}

TEST(InputActionAsset, FindsMapsActionsAndSchemesByExactNamesAndIds) {
    auto asset = Build();
    ASSERT_TRUE(asset);
    InputActionMap* play = asset->FindActionMap("Play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(asset->FindActionMap("map-1"), play);

    // Lookups are compared by address, so each must return the map's own action and not an equal
    // copy.
    const InputAction* jump = &play->actions()[1];
    // A query is an action's name or id, optionally preceded by a map's name or id and a slash.
    // Matching is case-sensitive, so "jump" finds nothing, and a qualified query such as
    // "Other/Jump" does not fall back to searching every map.
    const struct {
        const char* query;
        const InputAction* expected;
    } lookups[] = {{"Play/Jump", jump}, {"Jump", jump},   {"a-jump", jump},   {"Play/a-jump", jump},
                   {"map-1/Jump", jump}, {"jump", nullptr}, {"Other/Jump", nullptr}, {"Play/", nullptr},
                   {"", nullptr},        {"Nowhere", nullptr}};
    for (auto [query, expected] : lookups) EXPECT_EQ(asset->FindAction(query), expected) << query;
    EXPECT_EQ(asset->FindActionMap("play"), nullptr);

    ASSERT_EQ(asset->Actions().size(), 3u);
    EXPECT_EQ(asset->Actions()[2]->name, "Walk");
    EXPECT_TRUE(asset->Contains(*jump));
    auto other = Build();
    ASSERT_TRUE(other);
    // Both assets come from the same text, so their Jump actions have equal contents. Contains
    // must therefore go by identity.
    EXPECT_FALSE(asset->Contains(*other->FindAction("Jump")));

    // The same scheme every time; the device name only matches with its exact blanks.
    EXPECT_EQ(asset->FindControlSchemeIndex("Pad"), 1);
    // Repeated lookups must give the same address, so that callers can compare schemes by pointer.
    EXPECT_EQ(asset->FindControlScheme("Pad"), asset->FindControlScheme("Pad"));
    EXPECT_EQ(asset->FindControlScheme("Pad"), &asset->controlSchemes()[1]);
    // The search goes by scheme name; the binding group of the same scheme does not count.
    EXPECT_EQ(asset->FindControlSchemeIndex("PadGroup"), -1);
    EXPECT_EQ(asset->FindControlScheme("Nope"), nullptr);
    EXPECT_NE(asset->FindControlScheme("Desk")->devices[0].devicePath, "<HID::Pad Maker Twin USB Pad >");
}

TEST(InputActionAsset, FindBindingMatchesTheMaskAndGivesTheIndexWithinItsAction) {
    auto asset = Build();
    ASSERT_TRUE(asset);
    // The index counts within the action and not the map. "<Keyboard>/s" is the sixth binding of
    // the map but the third of Walk, after the composite and "<Keyboard>/w", hence 2. A mask of
    // "Desk;Pad" passes over Move, which is in Pad only, and reaches Jump's second binding. Path
    // and groups must both fit, so "<Keyboard>/s" with "Pad" fails, and "Des" shows that part of a
    // group name is no match.
    const struct {
        const char* path;
        const char* groups;
        int index;
        const char* action;
    } cases[] = {
        {"<Keyboard>/space", "", 1, "Jump"},
        {"", "Pad", 0, "Move"},
        {"", "Desk;Pad", 1, "Jump"},
        {"<Keyboard>/s", "Desk", 2, "Walk"},
        {"<Keyboard>/s", "Pad", -1, nullptr},
        {"<Mouse>/delta", "", -1, nullptr},  // its action does not exist
        {"", "Des", -1, nullptr},
    };
    InputAction sentinel;
    for (const auto& c : cases) {
        InputBinding mask;
        mask.path = c.path;
        mask.groups = c.groups;
        // Starts out non-null, so a failed search that left the pointer alone would be caught by
        // the null check below.
        InputAction* action = &sentinel;  // overwritten on every answer
        EXPECT_EQ(asset->FindBinding(mask, &action), c.index) << c.path << " " << c.groups;
        if (c.action) {
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(action->name, c.action);
        } else {
            EXPECT_EQ(action, nullptr);
        }
    }
}

TEST(InputActionAsset, EnablingTheSetEnablesEveryMapAndSetsAreIndependent) {
    // Map B has no actions, which shows that a map can be enabled without any.
    const std::string twoMaps = R"({"maps": [{"name": "A", "actions": [{"name": "Fire"}]}, {"name": "B"}]})";
    auto first = InputActionAsset::FromJson(twoMaps, nullptr);
    auto second = InputActionAsset::FromJson(twoMaps, nullptr);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->enabled());
    EXPECT_FALSE(first->FindAction("Fire")->enabled());

    first->Enable();
    second->Enable();
    EXPECT_TRUE(first->FindActionMap("A")->enabled());
    EXPECT_TRUE(first->FindActionMap("B")->enabled());
    EXPECT_TRUE(first->FindAction("Fire")->enabled());

    // The asset counts as enabled while at least one of its maps is, whereas an action follows its
    // own map. Fire is therefore off here although the asset is still on.
    first->FindActionMap("A")->Disable();
    EXPECT_TRUE(first->enabled());  // map B still on
    EXPECT_FALSE(first->FindAction("Fire")->enabled());
    first->Disable();
    EXPECT_FALSE(first->enabled());
    EXPECT_FALSE(first->FindActionMap("B")->enabled());
    // Disabling the first asset must not reach the second, although both were built from the same
    // text.
    EXPECT_TRUE(second->enabled());
    EXPECT_TRUE(second->FindAction("Fire")->enabled());
}

TEST(InputActionAsset, MissingOptionalFieldsTakeDefaults) {
    // A successful load leaves the caller's error string as it was, so its contents say nothing
    // about success; the returned pointer does.
    std::string error = "untouched";
    auto asset = InputActionAsset::FromJson(
        R"({"maps": [{"actions": [{"name": "Poke", "type": null}], "bindings": [{"path": "<Mouse>/leftButton"}]}]})",
        &error);
    ASSERT_TRUE(asset);
    EXPECT_EQ(error, "untouched");
    EXPECT_EQ(asset->name, "");
    EXPECT_TRUE(asset->controlSchemes().empty());
    const InputAction& poke = asset->actionMaps()[0]->actions()[0];
    // An explicit null for the type is treated like an absent field and gives Value, not an error.
    EXPECT_EQ(poke.type, InputAction::Type::Value);
    EXPECT_FALSE(poke.initialStateCheck);
    const InputBinding& click = asset->actionMaps()[0]->bindings()[0];
    EXPECT_EQ(click.action, "");
    EXPECT_FALSE(click.isComposite);
    // Poke was given no id and the binding names no action; two absent values must not count as a
    // match.
    EXPECT_TRUE(poke.bindings().empty());  // an unnamed binding belongs to no action
}

TEST(InputActionAsset, MalformedDefinitionsGiveNullAndSayWhy) {
    // Each reason is a fragment that the error has to contain. For wrongly typed fields it is the
    // path to the culprit: {"name": 5} in the first action of the first map is reported as
    // maps[0].actions[0].name.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "not valid JSON"},
        {R"({"maps": [)", "not valid JSON"},
        {"[1, 2]", "not a JSON object"},
        {R"({"name": "X"})", "\"maps\""},
        {R"({"maps": {}})", "\"maps\""},
        {R"({"maps": [3]})", "maps[0]"},
        {R"({"maps": [{"actions": [{"name": "A", "type": "Trigger"}]}]})", "unknown action type \"Trigger\""},
        {R"({"maps": [{"actions": [{"name": 5}]}]})", "maps[0].actions[0].name"},
        {R"({"maps": [{"bindings": [{"path": "p", "isComposite": "yes"}]}]})", "maps[0].bindings[0].isComposite"},
        {R"({"maps": [{"actions": "Jump"}]})", "maps[0].actions"},
        {R"({"maps": [], "controlSchemes": [{"devices": [{"devicePath": 1}]}]})", "controlSchemes[0].devices[0].devicePath"},
    };
    for (auto [text, reason] : cases) {
        // Made afresh for each case, so that a message left from the case before cannot satisfy
        // the check.
        std::string error;
        EXPECT_EQ(InputActionAsset::FromJson(text, &error), nullptr) << text;
        EXPECT_NE(error.find(reason), std::string::npos) << text << " -> " << error;
        // The error pointer is optional on the failing path too: the result is still null and
        // nothing is written through it.
        EXPECT_EQ(InputActionAsset::FromJson(text, nullptr), nullptr) << text;
    }
}
