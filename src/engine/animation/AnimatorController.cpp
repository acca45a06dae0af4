/*
 * Builds an AnimatorController from JSON and keeps loaded ones for reuse. Load fetches the
 * resource, passes it to FromJson and caches a success. FromJson reads parameters, then states,
 * the default state and transitions; that order matters, because later parts look up names from
 * earlier ones and store them as indexes. The readers of one parse write to a shared error string
 * that keeps the first problem. A failure stops the parse and gives null, so callers never receive
 * a half-built controller.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>
#include <set>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;
using Type = AnimatorController::ParameterType;
using Mode = AnimatorController::ConditionMode;

// Reads one JSON object, remembering the first problem with where it was found.
class Reader {
public:
    Reader(const Json& json, std::string where, std::string& error)
        : json(json), where(std::move(where)), error(error) {}

    // Refusing unknown keys turns a misspelling into an error; otherwise the optional readers
    // would take the intended key as absent and silently keep the default. It also establishes
    // that the value is an object, so it runs before the keys are read.
    bool Check(std::initializer_list<std::string_view> allowed) {
        if (!json.is_object()) return Fail("must be an object");
        for (const auto& [key, value] : json.items()) {
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
                return Fail("unknown key '" + key + "'");
        }
        return true;
    }

    bool Has(const char* key) const { return json.contains(key); }
    const Json& At(const char* key) const { return json.at(key); }

    bool String(const char* key, std::string& out, bool required) {
        // An absent optional key succeeds and leaves `out` alone. For a required key, Fail records
        // the message and its false becomes the result.
        if (!Has(key)) return !required || Fail(std::string("'") + key + "' is missing");
        const Json& value = json.at(key);
        if (!value.is_string() || value.get_ref<const std::string&>().empty())
            return Fail(std::string("'") + key + "' must be a non-empty text");
        out = value.get<std::string>();
        return true;
    }

    bool Bool(const char* key, bool& out) {
        // Absent keys leave `out` as it was, here and in Number and Int, so the initial value of
        // the caller's variable serves as the default.
        if (!Has(key)) return true;
        const Json& value = json.at(key);
        if (!value.is_boolean()) return Fail(std::string("'") + key + "' must be true or false");
        out = value.get<bool>();
        return true;
    }

    // A finite number that fits a float, at least `minimum`.
    bool Number(const char* key, float& out, double minimum = -std::numeric_limits<double>::infinity()) {
        if (!Has(key)) return true;
        const Json& value = json.at(key);
        if (!value.is_number()) return Fail(std::string("'") + key + "' must be a number");
        const double number = value.get<double>();
        // Tested as a double before narrowing: 1e39 is a finite double but lies beyond the largest
        // float, about 3.4e38.
        if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
            return Fail(std::string("'") + key + "' is out of range");
        if (number < minimum) return Fail(std::string("'") + key + "' must not be below " + Text(minimum));
        out = static_cast<float>(number);
        return true;
    }

    bool Int(const char* key, int& out) {
        if (!Has(key)) return true;
        const Json& value = json.at(key);
        // Goes by how the number is written: 2 is accepted, 2.0 is stored as a floating-point
        // number and refused.
        if (!value.is_number_integer()) return Fail(std::string("'") + key + "' must be a whole number");
        // The library stores non-negative integers as unsigned. Reading 18446744073709551615 as
        // signed first would give -1 and pass the range test, so each kind is compared in its own
        // type.
        if (value.is_number_unsigned() ? value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)
                                       : (value.get<std::int64_t>() < INT_MIN || value.get<std::int64_t>() > INT_MAX))
            return Fail(std::string("'") + key + "' is out of range");
        out = static_cast<int>(value.get<std::int64_t>());
        return true;
    }

    // An optional array, each element read by `each(element, index)`.
    template <class Fn>
    bool Array(const char* key, Fn&& each) {
        // An absent list counts as an empty one. A caller that needs the list has to test for it
        // separately, as FromJson does for the states.
        if (!Has(key)) return true;
        const Json& value = json.at(key);
        if (!value.is_array()) return Fail(std::string("'") + key + "' must be a list");
        // Stops at the first element whose callback returns false; the callback is expected to
        // have recorded the reason through Fail.
        for (std::size_t i = 0; i < value.size(); ++i)
            if (!each(value[i], i)) return false;
        return true;
    }

    bool Fail(const std::string& message) {
        // Only the first message is kept, so an outer reader cannot overwrite the more precise one
        // from an inner reader. The root reader has an empty place and adds no prefix.
        if (error.empty()) error = where.empty() ? message : where + ": " + message;
        return false;
    }

private:
    static std::string Text(double number) {
        // std::to_string writes six decimals, so 0.5 arrives as "0.500000" and is cut to "0.5".
        // For 10 the stripping ends at the point, giving "10." and then "10", so zeros of the
        // whole part survive.
        std::string text = std::to_string(number);
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.') text.pop_back();
        return text;
    }

    // Refers to the caller's JSON and error string without copying them; both must outlive the
    // reader.
    const Json& json;
    std::string where;
    std::string& error;
};

bool ParseType(const std::string& text, Type& out) {
    static const std::map<std::string, Type, std::less<>> names{
        {"trigger", Type::Trigger}, {"float", Type::Float}, {"bool", Type::Bool}, {"int", Type::Int}};
    auto found = names.find(text);
    if (found == names.end()) return false;
    out = found->second;
    return true;
}

bool ParseMode(const std::string& text, Mode& out) {
    static const std::map<std::string, Mode, std::less<>> names{
        {"If", Mode::If},         {"IfNot", Mode::IfNot},   {"Greater", Mode::Greater},
        {"Less", Mode::Less},     {"Equals", Mode::Equals}, {"NotEqual", Mode::NotEqual}};
    // Names match exactly, case included: "If" is known, "if" is not. On a miss `out` is left
    // untouched.
    auto found = names.find(text);
    if (found == names.end()) return false;
    out = found->second;
    return true;
}

// Keeps conditions in line with Animator::ConditionsHold, which reads the bool for If and IfNot
// and the number for the other modes. A trigger can only be tested for being set, and a float has
// no equality modes.
bool ModeFits(Mode mode, Type type) {
    switch (type) {
    case Type::Trigger: return mode == Mode::If;
    case Type::Bool: return mode == Mode::If || mode == Mode::IfNot;
    case Type::Float: return mode == Mode::Greater || mode == Mode::Less;
    case Type::Int: return mode != Mode::If && mode != Mode::IfNot;
    }
    return false;
}

const char* TypeName(Type type) {
    switch (type) {
    case Type::Trigger: return "trigger";
    case Type::Float: return "float";
    case Type::Bool: return "bool";
    case Type::Int: return "int";
    }
    return "?";
}

// Counts from 1 for people reading the message: index 0 of the states becomes "state 1".
std::string Ordinal(const char* what, std::size_t index) { return std::string(what) + " " + std::to_string(index + 1); }

} // namespace

// Returns the first match, or -1. FromJson refuses duplicate names, so in its controllers there is
// at most one match.
int AnimatorController::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::ordered_json& json,
                                                                       std::string* error) {
    std::string problem;
    std::shared_ptr<AnimatorController> made(new AnimatorController());
    AnimatorController& c = *made;

    auto fail = [&]() -> std::shared_ptr<const AnimatorController> {
        // The caller's string may be null, so messages gather in the local one and are copied out
        // here.
        if (error) *error = problem;
        return nullptr;
    };

    Reader root(json, "", problem);
    if (!root.Check({"name", "parameters", "states", "defaultState", "transitions"})) return fail();
    if (!root.String("name", c.name, true)) return fail();

    bool ok = root.Array("parameters", [&](const Json& item, std::size_t i) {
        Parameter p;
        std::string label = Ordinal("parameter", i);
        // Takes the name from the raw JSON before validation, so that an error in another key can
        // already mention it. The tests come first because reading a missing or non-text name this
        // way is not allowed.
        if (item.is_object() && item.contains("name") && item["name"].is_string())
            label = "parameter '" + item["name"].get<std::string>() + "'";
        Reader r(item, label, problem);
        std::string type;
        if (!r.Check({"name", "type", "default"}) || !r.String("name", p.name, true) || !r.String("type", type, true))
            return false;
        if (!ParseType(type, p.type)) return r.Fail("unknown type '" + type + "' (trigger, float, bool or int)");
        // Looked up before the new parameter is appended; afterwards it would find itself.
        if (c.FindParameter(p.name) >= 0) return r.Fail("duplicate parameter name");
        // The declared type decides how "default" is read, so 1.5 is refused for an int. A trigger
        // takes true or false, like a bool.
        const bool read = p.type == Type::Float ? r.Number("default", p.defaultFloat)
                          : p.type == Type::Int ? r.Int("default", p.defaultInt)
                                                : r.Bool("default", p.defaultBool);
        if (!read) return false;
        c.parameters.push_back(std::move(p));
        return true;
    });
    if (!ok) return fail();

    // Array accepts an absent or empty list, so both are ruled out here. The Animator needs at
    // least one state, because Bind makes a state current at once.
    if (!root.Has("states") || !root.At("states").is_array() || root.At("states").empty()) {
        root.Fail("'states' must be a list of at least one state");
        return fail();
    }
    ok = root.Array("states", [&](const Json& item, std::size_t i) {
        State s;
        std::string label = Ordinal("state", i);
        if (item.is_object() && item.contains("name") && item["name"].is_string())
            label = "state '" + item["name"].get<std::string>() + "'";
        Reader r(item, label, problem);
        if (!r.Check({"name", "length", "loop", "speed", "speedParameter", "behaviours", "events"}) ||
            !r.String("name", s.name, true))
            return false;
        // The transitions below use this word as a source that stands for no single state, so a
        // state of that name could not be told apart.
        if (s.name == "AnyState") return r.Fail("'AnyState' is reserved for transitions from any state");
        if (c.FindState(s.name) >= 0) return r.Fail("duplicate state name");
        if (!r.Number("length", s.length, 0.0) || !r.Bool("loop", s.loop) || !r.Number("speed", s.speed, 0.0))
            return false;
        // Number allows the minimum itself, hence the strict test. It also catches a tiny value
        // such as 1e-50, which becomes 0 as a float; Animator::Advance divides by the length.
        if (!(s.length > 0.0f)) return r.Fail("'length' must be positive");
        std::string speedName;
        if (!r.String("speedParameter", speedName, false)) return false;
        if (!speedName.empty()) {
            // The parameter list is complete by now, so the index stays valid in the finished
            // controller.
            s.speedParameter = c.FindParameter(speedName);
            if (s.speedParameter < 0) return r.Fail("unknown speed parameter '" + speedName + "'");
            if (c.parameters[s.speedParameter].type != Type::Float)
                return r.Fail("speed parameter '" + speedName + "' must be a float");
        }
        const bool lists =
            r.Array("behaviours", [&](const Json& behaviour, std::size_t) {
                if (!behaviour.is_string() || behaviour.get_ref<const std::string&>().empty())
                    return r.Fail("'behaviours' must list class names");
                s.behaviours.push_back(behaviour.get<std::string>());
                return true;
            }) &&
            r.Array("events", [&](const Json& event, std::size_t e) {
                ClipEvent clipEvent;
                // The label names both levels, for example "state 'Run', event 2".
                Reader er(event, label + ", " + Ordinal("event", e), problem);
                if (!er.Check({"time", "operation", "argument"}) || !er.String("operation", clipEvent.operation, true))
                    return false;
                // Number treats an absent key as success, so the required time needs its own test.
                if (!er.Has("time")) return er.Fail("'time' is missing");
                if (!er.Number("time", clipEvent.time, 0.0)) return false;
                // An event exactly at the end is allowed: with a length of 2, a time of 2 passes
                // and 2.1 is refused.
                if (clipEvent.time > s.length) return er.Fail("'time' lies past the clip's length");
                if (er.Has("argument")) {
                    const Json& arg = er.At("argument");
                    // The way the number is written picks the type: 3 gives an int argument and
                    // 3.0 a float. Without the key the argument keeps its initial value; true,
                    // null, lists and objects are refused.
                    if (arg.is_number_integer()) {
                        int value = 0;
                        if (!er.Int("argument", value)) return false;
                        clipEvent.argument = value;
                    } else if (arg.is_number_float()) {
                        float value = 0.0f;
                        if (!er.Number("argument", value)) return false;
                        clipEvent.argument = value;
                    } else if (arg.is_string()) {
                        clipEvent.argument = arg.get<std::string>();
                    } else {
                        return er.Fail("'argument' must be an int, a float or a text");
                    }
                }
                s.events.push_back(std::move(clipEvent));
                return true;
            });
        if (!lists) return false;
        // Animator::Enter stops at the first event after time 0 and FireEvents fires in list
        // order, so both need the events sorted by time. The stable sort keeps events with equal
        // times in the order of the data.
        std::stable_sort(s.events.begin(), s.events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
        c.states.push_back(std::move(s));
        return true;
    });
    if (!ok) return fail();

    std::string defaultName;
    if (!root.String("defaultState", defaultName, false)) return fail();
    // Without the key, defaultState keeps the value it was constructed with.
    if (!defaultName.empty()) {
        c.defaultState = c.FindState(defaultName);
        if (c.defaultState < 0) {
            root.Fail("default state '" + defaultName + "' is not a state");
            return fail();
        }
    }

    ok = root.Array("transitions", [&](const Json& item, std::size_t i) {
        Transition t;
        // Two readers look at the same item: this one goes by position until both ends are read,
        // and `named` then reports with the "from -> to" name.
        Reader r(item, Ordinal("transition", i), problem);
        std::string from, to;
        if (!r.Check({"from", "to", "conditions", "hasExitTime", "exitTime", "duration", "canTransitionToSelf"}) ||
            !r.String("from", from, true) || !r.String("to", to, true))
            return false;
        t.name = from + " -> " + to;
        Reader named(item, "transition '" + t.name + "'", problem);
        t.from = from == "AnyState" ? AnyState : c.FindState(from);
        // Tests the text as well as the index, so an AnyState source is accepted whatever number
        // stands for it.
        if (from != "AnyState" && t.from < 0) return named.Fail("unknown state '" + from + "'");
        t.to = c.FindState(to);
        if (t.to < 0) return named.Fail("unknown state '" + to + "'");
        if (!named.Bool("hasExitTime", t.hasExitTime) || !named.Number("exitTime", t.exitTime, 0.0) ||
            !named.Number("duration", t.duration, 0.0) || !named.Bool("canTransitionToSelf", t.canTransitionToSelf))
            return false;
        if (t.canTransitionToSelf && t.from != AnyState)
            return named.Fail("'canTransitionToSelf' applies to AnyState transitions only");
        const bool conditions = named.Array("conditions", [&](const Json& condition, std::size_t k) {
            Condition cond;
            Reader cr(condition, "transition '" + t.name + "', " + Ordinal("condition", k), problem);
            std::string parameter, mode;
            if (!cr.Check({"parameter", "mode", "threshold"}) || !cr.String("parameter", parameter, true) ||
                !cr.String("mode", mode, true) || !cr.Number("threshold", cond.threshold))
                return false;
            // Resolved to an index here, so the Animator reads the value directly without
            // searching by name in each phase.
            cond.parameter = c.FindParameter(parameter);
            if (cond.parameter < 0) return cr.Fail("unknown parameter '" + parameter + "'");
            if (!ParseMode(mode, cond.mode))
                return cr.Fail("unknown mode '" + mode + "' (If, IfNot, Greater, Less, Equals or NotEqual)");
            const Type type = c.parameters[cond.parameter].type;
            // Checked after both names are resolved, since the message needs the parameter's type:
            // a Greater on a bool is refused here and never reaches the Animator.
            if (!ModeFits(cond.mode, type))
                return cr.Fail("mode '" + mode + "' does not apply to the " + TypeName(type) + " '" + parameter + "'");
            t.conditions.push_back(cond);
            return true;
        });
        if (!conditions) return false;
        // With neither, nothing would hold the transition back: it would start as soon as the
        // Animator tried it.
        if (t.conditions.empty() && !t.hasExitTime) return named.Fail("needs a condition or an exit time");
        c.transitions.push_back(std::move(t));
        return true;
    });
    if (!ok) return fail();

    // Cleared on success, so a string the caller uses for several parses does not keep an old
    // message.
    if (error) error->clear();
    return made;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view resourcePath) {
    // Keyed by the assets folder too, so a changed root never answers another folder's machine.
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
    const std::string key = Resources::Root().string() + '\n' + std::string(resourcePath);
    // Callers with the same root and path share one const controller. The cache holds a reference
    // too, so it stays alive after the last Animator lets go, and later changes to the file are
    // not picked up.
    if (auto found = cache.find(key); found != cache.end()) return found->second;

    auto json = Resources::LoadJson(resourcePath);
    // Failures return before the cache is filled, so the next call for this path reads the file
    // again and logs again if it still fails.
    if (!json) {
        Log::Error("Animator controller '" + std::string(resourcePath) + "' couldn't be loaded: missing or not valid JSON");
        return nullptr;
    }
    std::string error;
    auto controller = FromJson(*json, &error);
    if (!controller) {
        Log::Error("Animator controller '" + std::string(resourcePath) + "' couldn't be loaded: " + error);
        return nullptr;
    }
    cache.emplace(key, controller);
    return controller;
}

} // namespace engine
