#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace testing_support {

// Writes "<label>.<hook>" into a shared journal for every hook it gets.
class HookRecorder : public engine::Component {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnAfterFrame() override { Note("after"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* hook) {
        if (journal) journal->push_back(label + "." + hook);
    }
};

// Adds a recorder; in a scene or template build, OnCreate waits for the build to end, so
// the label is in place first.
inline HookRecorder& AddRecorder(engine::GameObject& object, std::vector<std::string>& journal, std::string label) {
    auto& r = object.AddComponent<HookRecorder>();
    r.journal = &journal;
    r.label = std::move(label);
    return r;
}

inline std::vector<std::string> Only(const std::vector<std::string>& journal, const std::string& hook) {
    std::vector<std::string> out;
    for (const auto& entry : journal)
        if (entry.size() > hook.size() && entry.compare(entry.size() - hook.size(), hook.size(), hook) == 0) out.push_back(entry);
    return out;
}

} // namespace testing_support
