#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Wiring.h"

namespace engine {

// A state machine described as data: parameters, the states of one layer with their clips'
// timing, callbacks and clip events, and the transitions between them. Immutable once loaded
// and shared by every Animator that plays it (std::shared_ptr<const AnimatorController>).
//
// JSON format (unknown keys are refused so that a misspelt key is not silently dropped):
//   {
//     "name": "Player",
//     "parameters": [
//       {"name": "RollTrigger", "type": "trigger"},
//       {"name": "MovementSpeed", "type": "float", "default": 0},
//       {"name": "Grounded", "type": "bool", "default": true},
//       {"name": "Variant", "type": "int", "default": 0}
//     ],
//     "states": [
//       {"name": "MovementBlendTree", "length": 1.0, "loop": true,
//        "speedParameter": "MovementSpeed",
//        "events": [{"time": 0.25, "operation": "OnStepStart"}]},
//       {"name": "Roll", "length": 0.8, "speed": 1.5, "behaviours": ["RollAnimatorBehaviout"],
//        "events": [{"time": 0.0, "operation": "OnRollStart"},
//                   {"time": 0.7, "operation": "OnFinishRoll", "argument": 1}]}
//     ],
//     "defaultState": "MovementBlendTree",
//     "transitions": [
//       {"from": "AnyState", "to": "Roll", "duration": 0.1,
//        "conditions": [{"parameter": "RollTrigger", "mode": "If"}]},
//       {"from": "Roll", "to": "MovementBlendTree", "hasExitTime": true, "exitTime": 0.9,
//        "duration": 0.1}
//     ]
//   }
// Defaults: "parameters", "transitions", "behaviours", "events", "conditions" empty; parameter
// "default" false / 0; state "length" 1, "loop" false, "speed" 1; "defaultState" the first
// state; "hasExitTime" false, "exitTime" 1, "duration" 0, "canTransitionToSelf" false.
// Rules: at least one state; names unique among parameters and among states; "AnyState" is not
// a state name; lengths are positive, speeds and durations not negative; event times lie
// within their clip (0..length) and an event "argument" is an int, a float or a string;
// "speedParameter" names a float parameter; "canTransitionToSelf" only on AnyState
// transitions; a transition has a condition or an exit time. Condition modes per parameter
// type: trigger "If"; bool "If"/"IfNot"; float "Greater"/"Less"; int "Greater"/"Less"/
// "Equals"/"NotEqual" (against "threshold", default 0).
class AnimatorController {
public:
    enum class ParameterType { Trigger, Float, Bool, Int };
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
    static constexpr int AnyState = -1;  // the `from` of transitions that leave any state

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Float;
        float defaultFloat = 0.0f;
        int defaultInt = 0;
        bool defaultBool = false;  // bools and triggers
    };
    struct Condition {
        int parameter = 0;  // index into parameters
        ConditionMode mode = ConditionMode::If;
        float threshold = 0.0f;
    };
    struct ClipEvent {
        float time = 0.0f;  // seconds into the clip
        std::string operation;
        WireArg argument;
    };
    struct State {
        std::string name;
        float length = 1.0f;  // seconds
        bool loop = false;
        float speed = 1.0f;
        int speedParameter = -1;  // a float parameter multiplying `speed`, or -1
        std::vector<std::string> behaviours;
        std::vector<ClipEvent> events;  // by time; equal times keep their data order
    };
    struct Transition {
        std::string name;  // "Source -> Destination", "AnyState -> Destination"
        int from = AnyState;
        int to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;  // normalized
        float duration = 0.0f;  // seconds
        bool canTransitionToSelf = false;
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<State> states;  // never empty
    int defaultState = 0;
    std::vector<Transition> transitions;  // data order

    // A machine from its JSON text; nullptr with `error` (when given) saying what is wrong.
    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::ordered_json& json, std::string* error);
    // "<resourcePath>.json" through Resources, kept once loaded. A missing or invalid asset is
    // logged as an error and answers nullptr.
    static std::shared_ptr<const AnimatorController> Load(std::string_view resourcePath);

    int FindState(std::string_view stateName) const;       // -1 when none
    int FindParameter(std::string_view parameterName) const;  // -1 when none

private:
    AnimatorController() = default;  // only FromJson makes one, so every index is valid
};

} // namespace engine
