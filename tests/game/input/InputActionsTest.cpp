/*
 * Checks the action set that InputActions builds against two tables written out here, one of
 * actions and one of bindings. Order is part of the expectation, because a table and the built set
 * are walked with the same index. The later tests use the set through its gameplay view: lookups,
 * enabling, callback registration and disposal. Callback tests invoke an action's started,
 * performed and canceled events directly, so they need no device and no input loop. Each test
 * builds its own InputActions and hooks its own listeners.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "input/InputActions.h"

using namespace engine;

namespace {

// The runs of several blanks belong to the device name. The binding rows and the scheme test
// compare whole strings, so collapsing them breaks both. It must also stay above Bindings: objects
// in one source file are constructed from top to bottom, and that table concatenates this string
// while it is being built.
const std::string Joystick = "<HID::DragonRise Inc.   Generic   USB  Joystick  >";

// One row per action. The name has a second use besides the lookup: the callback test prefixes it
// with "On" to get the handler it expects, so "Jump" has to pair with OnJump.
struct ExpectedAction {
    const char* name;
    InputAction::Type type;
    const char* expectedControl;
    bool initialStateCheck;
    const char* id;
    // Pointer to a const accessor of the gameplay view. It lets a loop call the accessor that
    // belongs to the row, as in (set.Gameplay().*want.property)(), and compare the result with the
    // action found by index.
    InputAction* (InputActions::GameplayActions::*property)() const;
};

using Gameplay = InputActions::GameplayActions;
using Type = InputAction::Type;

// Row i is compared with action i of the map and with entry i of set.Actions(), so a row inserted
// in the wrong place makes the rows after it fail too. In this table the two Value actions are the
// ones that ask for an initial state check.
const ExpectedAction Actions[] = {
    {"MoveGamepadStick", Type::Value, "Stick", true, "37dfc7a8-8f6c-4ffa-a156-db5ecdf208f1", &Gameplay::MoveGamepadStick},
    {"Rotate", Type::Value, "Stick", true, "6d016710-b1a7-4542-b779-2b6963c2efc3", &Gameplay::Rotate},
    {"Attack", Type::Button, "Button", false, "50039ae7-e960-4ac9-accd-dc14707a6302", &Gameplay::Attack},
    {"Roll", Type::Button, "Button", false, "8dfab3cf-e954-4657-9a20-87b3456fab6c", &Gameplay::Roll},
    {"Jump", Type::Button, "Button", false, "b02e5eab-8230-4736-805b-d0b385690995", &Gameplay::Jump},
    {"Combo", Type::Button, "Button", false, "8d38aeec-c0bc-4af7-b15c-d876cee06274", &Gameplay::Combo},
    {"PauseMenu", Type::Button, "Button", false, "c9bc0303-51e8-4961-a62a-3af6134698a7", &Gameplay::PauseMenu},
    {"MoveKeyboard", Type::PassThrough, "Vector2", false, "5d8078c7-9bdf-4fdf-ad24-a15ceec69e30", &Gameplay::MoveKeyboard},
    {"RotateMouse", Type::PassThrough, "Vector2", false, "12c256ef-d0c0-4b0e-b540-09af14dee1e9", &Gameplay::RotateMouse},
    {"Dance", Type::Button, "Button", false, "f5e70510-9e19-46f7-abc8-0497148a25e3", &Gameplay::Dance},
    {"Sprint", Type::Button, "Button", false, "91b11e41-1023-40a8-8ec7-644ba0b30479", &Gameplay::Sprint},
    {"MoveGamepadArrows", Type::PassThrough, "Vector2", false, "6c908b97-cdcd-4dbe-8f00-98ab386482ff", &Gameplay::MoveGamepadArrows},
};

struct ExpectedBinding {
    // A std::string and not a const char* like its neighbours, because the joystick rows are
    // concatenated at run time and the row has to own the result.
    std::string path;
    const char* action;
    const char* groups;
    const char* name;  // composite or part name
    bool isComposite;
    bool isPart;
};

// Flat list in definition order. A composite row comes directly before its parts: "WASD" is
// followed by up, down, left and right, then "Arrows" by its own four. The composite rows have no
// group, while their parts carry the scheme's group.
const ExpectedBinding Bindings[] = {
    {"<Gamepad>/leftStick", "MoveGamepadStick", "GeneralScheme", "", false, false},
    {"<Gamepad>/rightStick", "Rotate", "GeneralScheme", "", false, false},
    {"<Gamepad>/buttonWest", "Attack", "GeneralScheme", "", false, false},
    {"<Mouse>/leftButton", "Attack", "GeneralScheme", "", false, false},
    {"<Gamepad>/buttonEast", "Roll", "GeneralScheme", "", false, false},
    {"<Keyboard>/ctrl", "Roll", "GeneralScheme", "", false, false},
    {"<Gamepad>/buttonSouth", "Jump", "", "", false, false},
    {"<Keyboard>/space", "Jump", "GeneralScheme", "", false, false},
    {"<Gamepad>/buttonNorth", "Combo", "", "", false, false},
    {"<Mouse>/rightButton", "Combo", "GeneralScheme", "", false, false},
    {"<Gamepad>/start", "PauseMenu", "", "", false, false},
    {"<Keyboard>/escape", "PauseMenu", "", "", false, false},
    {"2DVector", "MoveKeyboard", "", "WASD", true, false},
    {"<Keyboard>/w", "MoveKeyboard", "GeneralScheme", "up", false, true},
    {"<Keyboard>/s", "MoveKeyboard", "GeneralScheme", "down", false, true},
    {"<Keyboard>/a", "MoveKeyboard", "GeneralScheme", "left", false, true},
    {"<Keyboard>/d", "MoveKeyboard", "GeneralScheme", "right", false, true},
    {"2DVector", "MoveKeyboard", "", "Arrows", true, false},
    {"<Keyboard>/upArrow", "MoveKeyboard", "GeneralScheme", "up", false, true},
    {"<Keyboard>/downArrow", "MoveKeyboard", "GeneralScheme", "down", false, true},
    {"<Keyboard>/leftArrow", "MoveKeyboard", "GeneralScheme", "left", false, true},
    {"<Keyboard>/rightArrow", "MoveKeyboard", "GeneralScheme", "right", false, true},
    {"<Mouse>/delta", "RotateMouse", "GeneralScheme", "", false, false},
    {Joystick + "/button7", "Dance", "GeneralScheme", "", false, false},
    {Joystick + "/button8", "Dance", "GeneralScheme", "", false, false},
    {"<Keyboard>/q", "Dance", "", "", false, false},
    {"<XInputController>/leftTrigger", "Dance", "", "", false, false},
    {"<XInputController>/rightTrigger", "Dance", "", "", false, false},
    {Joystick + "/button6", "Sprint", "GeneralScheme", "", false, false},
    {"<Keyboard>/shift", "Sprint", "", "", false, false},
    {"<XInputController>/rightShoulder", "Sprint", "", "", false, false},
    {"<Gamepad>/dpad", "MoveGamepadArrows", "", "", false, false},
};

// Writes down which handler each phase reached.
struct RecordingTarget : InputActions::IGameplayActions {
    using CallbackContext = InputActions::CallbackContext;

    // One entry per handler call, oldest first, written as handler and action name, for example
    // "OnJump:Jump".
    std::vector<std::string> calls;

    // The handler name comes from the override that ran and the action name from the context, so a
    // wrong hookup shows up as a mismatched pair such as "OnRoll:Jump". A context without an
    // action is written as "?" instead of being dereferenced.
    void Record(const char* handler, const CallbackContext& context) {
        calls.push_back(std::string(handler) + ":" + (context.action ? context.action->name : "?"));
    }
    void OnMoveGamepadStick(const CallbackContext& c) override { Record("OnMoveGamepadStick", c); }
    void OnRotate(const CallbackContext& c) override { Record("OnRotate", c); }
    void OnAttack(const CallbackContext& c) override { Record("OnAttack", c); }
    void OnRoll(const CallbackContext& c) override { Record("OnRoll", c); }
    void OnJump(const CallbackContext& c) override { Record("OnJump", c); }
    void OnCombo(const CallbackContext& c) override { Record("OnCombo", c); }
    void OnPauseMenu(const CallbackContext& c) override { Record("OnPauseMenu", c); }
    void OnMoveKeyboard(const CallbackContext& c) override { Record("OnMoveKeyboard", c); }
    void OnRotateMouse(const CallbackContext& c) override { Record("OnRotateMouse", c); }
    void OnDance(const CallbackContext& c) override { Record("OnDance", c); }
    void OnSprint(const CallbackContext& c) override { Record("OnSprint", c); }
    void OnMoveGamepadArrows(const CallbackContext& c) override { Record("OnMoveGamepadArrows", c); }
};

// Invokes the three events one after the other with the same context, so a target hooked once to
// each event records exactly three calls. The expected counts of 3 further down rest on this.
void RaiseAllPhases(InputAction& action) {
    const InputAction::CallbackContext context{&action};
    action.started.Invoke(context);
    action.performed.Invoke(context);
    action.canceled.Invoke(context);
}

} // namespace

TEST(InputActions, TheDefinitionBuildsOneGameplayMapWithTwelveActionsInOrder) {
    InputActions set;
    ASSERT_NE(set.asset(), nullptr);
    EXPECT_EQ(set.asset()->name, "InputActions");
    ASSERT_EQ(set.asset()->actionMaps().size(), 1u);
    // The map is indexed and dereferenced here, which is why the checks above are ASSERTs: a
    // failure there ends the test before a null asset or an empty list is used.
    const InputActionMap& map = *set.asset()->actionMaps()[0];
    EXPECT_EQ(map.name, "Gameplay");
    EXPECT_EQ(map.id, "2408f169-136c-4e80-9dc0-301dfda78b13");
    // Compares addresses, not contents: the view has to hand out the map held by the asset and not
    // a copy of it.
    EXPECT_EQ(set.Gameplay().Get(), &map);

    ASSERT_EQ(map.actions().size(), std::size(Actions));
    const std::vector<InputAction*> enumerated = set.Actions();
    ASSERT_EQ(enumerated.size(), std::size(Actions));
    for (std::size_t i = 0; i < std::size(Actions); ++i) {
        const ExpectedAction& want = Actions[i];
        const InputAction& action = map.actions()[i];
        // Adds the action's name to any failure in this turn of the loop, since the index alone
        // wouldn't say which row is wrong.
        SCOPED_TRACE(want.name);
        EXPECT_EQ(action.name, want.name);
        EXPECT_EQ(action.id, want.id);
        EXPECT_EQ(action.type, want.type);
        EXPECT_EQ(action.expectedControlType, want.expectedControl);
        EXPECT_EQ(action.initialStateCheck, want.initialStateCheck);
        EXPECT_EQ(action.processors, "");
        EXPECT_EQ(action.interactions, "");
        // From here the same action is reached by three more routes, the set's enumeration, the
        // view's accessor and Contains, and the first two must yield the very object stored in the
        // map.
        EXPECT_EQ(enumerated[i], &action);
        EXPECT_EQ((set.Gameplay().*want.property)(), &action);
        EXPECT_TRUE(set.Contains(action));
    }
}

TEST(InputActions, TheBindingsFollowTheDefinitionWithUniqueIds) {
    InputActions set;
    const std::vector<const InputBinding*> bindings = set.bindings();
    ASSERT_EQ(bindings.size(), std::size(Bindings));
    // Binding ids aren't listed in the table. Each must be non-empty, and the set drops
    // duplicates, so its size at the end equals the number of rows only if no two bindings share
    // an id.
    std::set<std::string> ids;
    for (std::size_t i = 0; i < std::size(Bindings); ++i) {
        const ExpectedBinding& want = Bindings[i];
        const InputBinding& binding = *bindings[i];
        // Many rows share an action name, so the trace combines the index with the path, for
        // example "13 <Keyboard>/w".
        SCOPED_TRACE(std::to_string(i) + " " + want.path);
        EXPECT_EQ(binding.path, want.path);
        EXPECT_EQ(binding.action, want.action);
        EXPECT_EQ(binding.groups, want.groups);
        EXPECT_EQ(binding.name, want.name);
        EXPECT_EQ(binding.isComposite, want.isComposite);
        EXPECT_EQ(binding.isPartOfComposite, want.isPart);
        EXPECT_EQ(binding.processors, "");
        EXPECT_EQ(binding.interactions, "");
        EXPECT_FALSE(binding.id.empty());
        ids.insert(binding.id);
    }
    EXPECT_EQ(ids.size(), std::size(Bindings));
}

TEST(InputActions, TheGeneralSchemeNeedsTheJoystickKeyboardAndMouse) {
    InputActions set;
    ASSERT_EQ(set.controlSchemes().size(), 1u);
    const InputControlScheme& scheme = set.GeneralSchemeScheme();
    EXPECT_EQ(&scheme, &set.GeneralSchemeScheme());  // looked up once, then the same scheme
    EXPECT_EQ(&scheme, &set.controlSchemes()[0]);
    EXPECT_EQ(scheme.name, "GeneralScheme");
    EXPECT_EQ(scheme.bindingGroup, "GeneralScheme");
    // The order counts here as well, because the scheme's devices are compared by index. All three
    // are required: none is optional and none is an alternative to another.
    const std::string devices[] = {Joystick, "<Keyboard>", "<Mouse>"};
    ASSERT_EQ(scheme.devices.size(), std::size(devices));
    for (std::size_t i = 0; i < std::size(devices); ++i) {
        EXPECT_EQ(scheme.devices[i].devicePath, devices[i]);
        EXPECT_FALSE(scheme.devices[i].isOptional);
        EXPECT_FALSE(scheme.devices[i].isOR);
    }
}

TEST(InputActions, TheJoystickNameMatchesOnlyWithItsExactBlanks) {
    InputActions set;
    // The same device name with every run of blanks reduced to a single one.
    const std::string singleBlanks = "<HID::DragonRise Inc. Generic USB Joystick >";
    EXPECT_NE(set.GeneralSchemeScheme().devices[0].devicePath, singleBlanks);

    InputBinding mask;
    mask.path = singleBlanks + "/button7";
    // Starts out as a real action on purpose. A failed search has to return -1 and also reset the
    // pointer to null, which a pointer that was null from the start couldn't show.
    InputAction* action = set.Gameplay().Jump();
    EXPECT_EQ(set.FindBinding(mask, &action), -1);
    EXPECT_EQ(action, nullptr);

    mask.path = Joystick + "/button8";  // the second of the dance bindings
    // The index counts within the bindings of the action that was found, not within the whole set.
    // This path is row 24 of the table counted from 0, but the second binding of Dance, hence 1.
    EXPECT_EQ(set.FindBinding(mask, &action), 1);
    EXPECT_EQ(action, set.Gameplay().Dance());
}

// The lookup accepts a bare name, a "map/action" path or an id. An unknown name gives null by
// default, and the exception needs the second argument to be true.
TEST(InputActions, FindActionTakesNamesPathsAndIdsAndThrowsOnlyWhenAsked) {
    InputActions set;
    EXPECT_EQ(set.FindAction("Jump"), set.Gameplay().Jump());
    EXPECT_EQ(set.FindAction("Gameplay/Sprint"), set.Gameplay().Sprint());
    EXPECT_EQ(set.FindAction("12c256ef-d0c0-4b0e-b540-09af14dee1e9"), set.Gameplay().RotateMouse());
    EXPECT_EQ(set.FindAction("Fly"), nullptr);
    EXPECT_EQ(set.FindAction("Gameplay/Fly"), nullptr);
    EXPECT_THROW(set.FindAction("Fly", true), std::invalid_argument);
    EXPECT_NO_THROW(set.FindAction("Dance", true));
}

TEST(InputActions, TwoSetsAreIndependent) {
    InputActions first;
    InputActions second;
    EXPECT_NE(first.asset(), second.asset());
    // Both sets come from the same definition, so their Attack actions have equal names and ids.
    // Contains must therefore go by the object itself.
    EXPECT_FALSE(first.Contains(*second.Gameplay().Attack()));
    first.Enable();
    second.Enable();
    // Disabling the first set after both are enabled shows that the enabled flag isn't shared,
    // neither at the asset nor at a single action.
    first.Disable();
    EXPECT_FALSE(first.asset()->enabled());
    EXPECT_TRUE(second.asset()->enabled());
    EXPECT_TRUE(second.Gameplay().Attack()->enabled());
    EXPECT_FALSE(first.Gameplay().Attack()->enabled());
}

TEST(InputActions, TheGameplayViewEnablesAndDisablesItsMap) {
    InputActions set;
    // A const view can still enable the map, since it refers to the set's map and holds no state
    // of its own that would change.
    const InputActions::GameplayActions gameplay = set.Gameplay();
    EXPECT_FALSE(gameplay.enabled());
    gameplay.Enable();
    EXPECT_TRUE(gameplay.enabled());
    EXPECT_TRUE(set.asset()->enabled());
    // Uses the view's implicit conversion to a map pointer.
    InputActionMap* map = gameplay;
    EXPECT_TRUE(map->enabled());
    gameplay.Disable();
    EXPECT_FALSE(set.asset()->enabled());
}

TEST(InputActions, SetCallbacksRoutesEveryPhaseOfEachActionToItsHandler) {
    InputActions set;
    RecordingTarget target;
    set.Gameplay().SetCallbacks(&target);
    for (const ExpectedAction& want : Actions) {
        // The target stays hooked for the whole loop, so calls of the previous action have to be
        // cleared before the next one is raised.
        target.calls.clear();
        RaiseAllPhases(*(set.Gameplay().*want.property)());
        // For the Jump row this gives "OnJump:Jump", expected three times, once per phase. A phase
        // hooked to a different handler or hooked twice changes the list.
        const std::string call = std::string("On") + want.name + ":" + want.name;
        EXPECT_EQ(target.calls, (std::vector<std::string>{call, call, call}));
    }
}

TEST(InputActions, SetCallbacksUnhooksThePreviousTarget) {
    InputActions set;
    InputAction& jump = *set.Gameplay().Jump();
    RecordingTarget first;
    RecordingTarget second;
    set.Gameplay().SetCallbacks(&first);
    set.Gameplay().SetCallbacks(&first);  // the same target again: still hooked once
    RaiseAllPhases(jump);
    // Three phases, one call each. If the second registration of the same target had added its
    // hooks again, this would be 6.
    EXPECT_EQ(first.calls.size(), 3u);

    set.Gameplay().SetCallbacks(&second);
    RaiseAllPhases(jump);
    // Still 3: the first target got nothing from the second round, while the new target got all
    // three of its calls.
    EXPECT_EQ(first.calls.size(), 3u);
    EXPECT_EQ(second.calls.size(), 3u);

    // Null removes the current target without putting another in its place. The listener counts
    // are checked on every action and phase, because raising jump alone wouldn't reveal a leftover
    // hook elsewhere.
    set.Gameplay().SetCallbacks(nullptr);
    for (InputAction* action : set.Actions()) {
        EXPECT_EQ(action->started.ListenerCount(), 0u) << action->name;
        EXPECT_EQ(action->performed.ListenerCount(), 0u) << action->name;
        EXPECT_EQ(action->canceled.ListenerCount(), 0u) << action->name;
    }
    RaiseAllPhases(jump);
    EXPECT_EQ(second.calls.size(), 3u);
}

TEST(InputActions, AnotherListenerOnAnActionSurvivesSetCallbacks) {
    InputActions set;
    InputAction& attack = *set.Gameplay().Attack();
    int own = 0;
    // Added directly on the event and not through SetCallbacks. Unhooking a target must take away
    // just the hooks that were made for it, so clearing the whole listener list would fail here.
    attack.performed.AddListener([&own](const InputAction::CallbackContext&) { ++own; });
    RecordingTarget target;
    set.Gameplay().SetCallbacks(&target);
    set.Gameplay().SetCallbacks(nullptr);
    attack.performed.Invoke({&attack});
    EXPECT_EQ(own, 1);
    EXPECT_TRUE(target.calls.empty());
}

TEST(InputActions, AfterDisposeTheSetIsGoneAndCallsAreHarmless) {
    InputActions set;
    // A weak pointer watches the asset without keeping it alive. Holding a shared pointer here
    // would make the expired check below fail.
    std::weak_ptr<InputActionAsset> asset = set.asset();
    set.Dispose();
    EXPECT_TRUE(asset.expired());
    EXPECT_EQ(set.Gameplay().Attack(), nullptr);
    EXPECT_EQ(set.Gameplay().Get(), nullptr);
    EXPECT_EQ(set.FindAction("Attack"), nullptr);
    EXPECT_TRUE(set.Actions().empty());
    EXPECT_TRUE(set.bindings().empty());
    EXPECT_TRUE(set.controlSchemes().empty());
    // This accessor returns a reference and has no null to give back, so a missing scheme is
    // reported by an exception, unlike the lookups above.
    EXPECT_THROW(set.GeneralSchemeScheme(), std::out_of_range);
    set.Enable();
    EXPECT_FALSE(set.Gameplay().enabled());
    // There is nothing to expect from these last calls except that they return without an action
    // to hook to.
    RecordingTarget target;
    set.Gameplay().SetCallbacks(&target);
    set.Gameplay().SetCallbacks(nullptr);
}
