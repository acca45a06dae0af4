/*
 * Checks how an animator controller is built from JSON and loaded as an asset. One valid machine
 * serves throughout: it is read field by field, then broken in one place per case to see which
 * error comes back, and finally written to disk for Load. FromJson reports trouble through its
 * error text, while Load returns nothing and logs the asset's path with that text. Names in the
 * JSON become indices into the parameter and state lists, which is what most of the index checks
 * are about.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "support/TempAssets.h"
#include "engine/animation/AnimatorController.h"

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

// A valid machine; each error case below breaks one piece of it.
const char* const Valid = R"({
  "name": "Player",
  "parameters": [
    {"name": "RollTrigger", "type": "trigger"},
    {"name": "MovementSpeed", "type": "float", "default": 0.5},
    {"name": "Grounded", "type": "bool", "default": true},
    {"name": "Variant", "type": "int", "default": 2}
  ],
  "states": [
    {"name": "MovementBlendTree", "loop": true, "speedParameter": "MovementSpeed"},
    {"name": "Roll", "length": 0.8, "speed": 1.5, "behaviours": ["RollAnimatorBehaviout"],
     "events": [{"time": 0.7, "operation": "OnFinishRoll", "argument": "late"},
                {"time": 0.0, "operation": "OnRollStart", "argument": 3},
                {"time": 0.7, "operation": "Second", "argument": 0.5}]}
  ],
  "defaultState": "Roll",
  "transitions": [
    {"from": "AnyState", "to": "Roll", "duration": 0.1,
     "conditions": [{"parameter": "RollTrigger", "mode": "If"}]},
    {"from": "Roll", "to": "MovementBlendTree", "hasExitTime": true, "exitTime": 0.9, "duration": 0.25,
     "conditions": [{"parameter": "Variant", "mode": "Equals", "threshold": 2}]}
  ]
})";

} // namespace

TEST(AnimatorController, ReadsStatesParametersAndTransitionsWithTheirDefaults) {
    // Starts filled so that the check below shows a successful read clears it.
    std::string error = "stale";
    auto c = AnimatorController::FromJson(Json::parse(Valid), &error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(c->name, "Player");

    // Sizes are asserted before indexing, since a failed ASSERT ends the test instead of reading
    // past the end.
    ASSERT_EQ(c->parameters.size(), 4u);
    EXPECT_EQ(c->parameters[1].type, AnimatorController::ParameterType::Float);
    EXPECT_EQ(c->parameters[1].defaultFloat, 0.5f);
    EXPECT_TRUE(c->parameters[2].defaultBool);
    EXPECT_EQ(c->parameters[3].defaultInt, 2);
    // The trigger gives no default in the JSON and reads as not set.
    EXPECT_FALSE(c->parameters[0].defaultBool);

    ASSERT_EQ(c->states.size(), 2u);
    const auto& move = c->states[0];
    // The JSON gives this state no length or speed; both fall back to 1.
    EXPECT_EQ(move.length, 1.0f);
    EXPECT_TRUE(move.loop);
    EXPECT_EQ(move.speed, 1.0f);
    // An index into `parameters`: MovementSpeed is the second entry, so 1. A state without a speed
    // parameter holds -1, as Roll does below.
    EXPECT_EQ(move.speedParameter, 1);
    const auto& roll = c->states[1];
    EXPECT_EQ(roll.length, 0.8f);
    EXPECT_FALSE(roll.loop);
    EXPECT_EQ(roll.speed, 1.5f);
    EXPECT_EQ(roll.speedParameter, -1);
    EXPECT_EQ(roll.behaviours, std::vector<std::string>{"RollAnimatorBehaviout"});
    // Sorted by time; equal times keep their order.
    ASSERT_EQ(roll.events.size(), 3u);
    EXPECT_EQ(roll.events[0].operation, "OnRollStart");
    // The argument keeps the kind it has in the JSON: 3 stays an int, \"late\" a text and 0.5 a
    // float.
    EXPECT_EQ(roll.events[0].argument, WireArg(3));
    EXPECT_EQ(roll.events[1].operation, "OnFinishRoll");
    EXPECT_EQ(roll.events[1].argument, WireArg(std::string("late")));
    EXPECT_EQ(roll.events[2].argument, WireArg(0.5f));
    EXPECT_EQ(c->defaultState, 1);

    ASSERT_EQ(c->transitions.size(), 2u);
    const auto& any = c->transitions[0];
    // The name isn't in the JSON; it is put together from the two ends, and error messages use it
    // too.
    EXPECT_EQ(any.name, "AnyState -> Roll");
    // AnyState is a marker value in place of a state index, so code that indexes `states` with
    // `from` must check for it first.
    EXPECT_EQ(any.from, AnimatorController::AnyState);
    EXPECT_EQ(any.to, 1);
    EXPECT_FALSE(any.hasExitTime);
    EXPECT_EQ(any.duration, 0.1f);
    EXPECT_FALSE(any.canTransitionToSelf);
    const auto& back = c->transitions[1];
    EXPECT_EQ(back.name, "Roll -> MovementBlendTree");
    EXPECT_EQ(back.from, 1);
    EXPECT_TRUE(back.hasExitTime);
    EXPECT_EQ(back.exitTime, 0.9f);
    ASSERT_EQ(back.conditions.size(), 1u);
    // Variant is the fourth parameter, hence index 3.
    EXPECT_EQ(back.conditions[0].parameter, 3);
    EXPECT_EQ(back.conditions[0].mode, AnimatorController::ConditionMode::Equals);
    // Thresholds are held as floats even when the parameter is an int.
    EXPECT_EQ(back.conditions[0].threshold, 2.0f);

    // The default state is the first one when none is named.
    Json noDefault = Json::parse(Valid);
    // Valid names Roll, index 1, so getting 0 afterwards can only come from the fallback.
    noDefault.erase("defaultState");
    // A null error pointer is accepted by callers that don't want the text.
    auto first = AnimatorController::FromJson(noDefault, nullptr);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->defaultState, 0);
}

TEST(AnimatorController, BadDataIsALoadErrorThatSaysWhatIsWrong) {
    struct Case {
        const char* what;
        const char* pointer;  // JSON pointer into Valid, replaced by `value`; "" replaces the whole text
        const char* value;
        const char* message;
    };
    // Pointers count from 0 but messages count from 1, so /transitions/1 is reported as transition
    // 2. Events are numbered in file order, not sorted order: moving the first one to 0.9, past
    // the length of 0.8, is still event 1. Some edits break more than one thing, such as renaming
    // Roll, which also orphans the default state; the message expected is then the one about the
    // name. 1e39 fits a double but not a float, whose maximum is about 3.4e38.
    const Case cases[] = {
        {"not an object", "", "[1, 2]", "must be an object"},
        {"no name", "/name", "\"\"", "'name' must be a non-empty text"},
        {"no states", "/states", "[]", "'states' must be a list of at least one state"},
        {"duplicate state", "/states/1/name", "\"MovementBlendTree\"", "state 'MovementBlendTree': duplicate state name"},
        {"duplicate parameter", "/parameters/3/name", "\"Grounded\"", "parameter 'Grounded': duplicate parameter name"},
        {"unknown type", "/parameters/1/type", "\"double\"", "parameter 'MovementSpeed': unknown type 'double'"},
        {"int default not whole", "/parameters/3/default", "2.5", "'default' must be a whole number"},
        {"transition to unknown state", "/transitions/0/to", "\"Rol\"", "transition 'AnyState -> Rol': unknown state 'Rol'"},
        {"transition from unknown state", "/transitions/1/from", "\"Idle\"", "transition 'Idle -> MovementBlendTree': unknown state 'Idle'"},
        {"condition on unknown parameter", "/transitions/0/conditions/0/parameter", "\"RolTrigger\"",
         "transition 'AnyState -> Roll', condition 1: unknown parameter 'RolTrigger'"},
        {"unknown mode", "/transitions/0/conditions/0/mode", "\"When\"", "unknown mode 'When'"},
        {"mode unfit for the type", "/transitions/0/conditions/0/mode", "\"Greater\"",
         "mode 'Greater' does not apply to the trigger 'RollTrigger'"},
        {"float compared for equality", "/transitions/1/conditions/0/parameter", "\"MovementSpeed\"",
         "mode 'Equals' does not apply to the float 'MovementSpeed'"},
        {"negative duration", "/transitions/0/duration", "-0.1", "'duration' must not be below 0"},
        {"zero length", "/states/1/length", "0", "state 'Roll': 'length' must be positive"},
        {"length past float range", "/states/1/length", "1e39", "'length' is out of range"},
        {"negative speed", "/states/1/speed", "-1", "'speed' must not be below 0"},
        {"event past the clip", "/states/1/events/0/time", "0.9", "state 'Roll', event 1: 'time' lies past the clip's length"},
        {"event without time", "/states/1/events/0", R"({"operation": "X"})", "'time' is missing"},
        {"event argument of another kind", "/states/1/events/0/argument", "[1]", "'argument' must be an int, a float or a text"},
        {"misspelt key", "/transitions/1/hasExitime", "true", "transition 2: unknown key 'hasExitime'"},
        {"unknown default state", "/defaultState", "\"Idle\"", "default state 'Idle' is not a state"},
        {"speed parameter not a float", "/states/0/speedParameter", "\"Grounded\"", "speed parameter 'Grounded' must be a float"},
        {"unknown speed parameter", "/states/0/speedParameter", "\"Speed\"", "unknown speed parameter 'Speed'"},
        {"self flag on a state's transition", "/transitions/1/canTransitionToSelf", "true",
         "'canTransitionToSelf' applies to AnyState transitions only"},
        {"transition that can never wait", "/transitions/0/conditions", "[]", "needs a condition or an exit time"},
        {"reserved state name", "/states/0/name", "\"AnyState\"", "'AnyState' is reserved"},
        {"behaviour not a name", "/states/1/behaviours/0", "7", "'behaviours' must list class names"},
        {"loop flag not a bool", "/states/0/loop", "1", "'loop' must be true or false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Parsed anew for each case so that earlier damage doesn't carry over.
        Json json = Json::parse(Valid);
        if (std::string(c.pointer).empty())
            json = Json::parse(c.value);
        else
            json[Json::json_pointer(c.pointer)] = Json::parse(c.value);
        std::string error;
        EXPECT_FALSE(AnimatorController::FromJson(json, &error));
        // Looks for a part of the text, so a case may leave out the prefix that says where the
        // error lies.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(AnimatorController, LoadReadsAnAssetOnceAndLogsMissingOrBrokenOnes) {
    testing_support::TempAssets assets;
    assets.Write("Animators/Player.json", Valid);
    // This one is well-formed JSON that fails the controller's own checks, whereas Garbled already
    // fails to parse. With Missing, that covers three separate ways for Load to fail.
    assets.Write("Animators/Broken.json", R"({"name": "Broken", "states": [{"name": "A", "length": -1}]})");
    assets.Write("Animators/Garbled.json", "{not json");

    // Set up before the first Load so that the messages logged by the failing loads are caught.
    LogCapture capture;
    auto player = AnimatorController::Load("Animators/Player");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->name, "Player");
    // Compares pointers, so an equal controller built a second time would fail.
    EXPECT_EQ(AnimatorController::Load("Animators/Player"), player);  // kept, not read again

    EXPECT_FALSE(AnimatorController::Load("Animators/Broken"));
    // Joins the asset path from Load with the reason from FromJson. A length of -1 is reported as
    // below 0, while a length of exactly 0 gets the separate message that it must be positive.
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Animator controller 'Animators/Broken' couldn't be loaded: "
                                                  "state 'A': 'length' must not be below 0"));
    EXPECT_FALSE(AnimatorController::Load("Animators/Garbled"));
    // A missing file is logged as an error too, not passed over silently, so a mistyped path shows
    // up in the log.
    EXPECT_FALSE(AnimatorController::Load("Animators/Missing"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "'Animators/Missing' couldn't be loaded"));
}
