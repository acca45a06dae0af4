#pragma once

namespace engine {

// An asynchronous scene load. Progress climbs while the scene loads and holds at exactly 0.9f
// while activation is not allowed; once allowed, the scene switches at the end of that frame
// and the operation is done with progress 1.
class AsyncOperation {
public:
    explicit AsyncOperation(int buildIndex) : index(buildIndex) {}

    int buildIndex() const { return index; }
    float progress() const { return currentProgress; }
    bool isDone() const { return done; }
    // True when the build index has no scene: the load was logged and ignored.
    bool failed() const { return hasFailed; }
    bool allowSceneActivation() const { return allowActivation; }
    void SetAllowSceneActivation(bool allow) { allowActivation = allow; }

private:
    friend class Engine;
    int index;
    float currentProgress = 0.0f;
    bool done = false;
    bool hasFailed = false;
    bool allowActivation = true;
    int framesLoaded = 0;
};

} // namespace engine
