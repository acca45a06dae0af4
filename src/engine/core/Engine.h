#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentIndex.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

class PhysicsWorld;

// The engine: the loaded scenes, their objects and the loop. One thread. Exactly one Engine
// exists at a time; the app and every scenario test make their own and step it.
//
// Each Frame(), in this order:
//   0. frame pollers (deliveries of the platform services);
//   1. physics steps while the accumulated scaled time allows (fixed step 0.02 s, none at
//      time scale 0): physics-step hooks, then the physics world's step (bodies move,
//      contacts are reported), then routines waiting for the physics step;
//   2. frame hooks, then delayed calls, then routines waiting for the next frame, for seconds
//      or for a condition;
//   3. the animation phase (state machines advance, fire their callbacks and clip events);
//   4. after-frame hooks, then the draw callback, then routines waiting for the end of the frame;
//   5. deferred destroys, then a pending scene switch.
// Components are called in creation order, so a run repeats. First-frame hooks of components
// that became ready run at the start of each of these phases (and before each physics step).
class Engine {
public:
    struct Options {
        double frameDelta = 1.0 / 60.0;  // the fixed frame delta of Frame()
        int sceneLoadFrames = 3;         // frames an asynchronous load takes before it can activate
        double maxFrameDelta = 1.0 / 3.0;
    };

    Engine();
    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    // The loop.
    void Frame();                   // one frame of the fixed delta
    void Frame(double realDelta);   // one frame of a measured delta
    void RunFrames(int count);
    void RunSeconds(double gameSeconds);  // frames of the fixed delta until that much real time passed
    const Options& options() const { return settings; }
    Clock& clock() { return clockState; }
    RoutineScheduler& routines() { return scheduler; }
    PhysicsWorld& physics() { return *physicsWorld; }
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    // Called once per frame before the physics steps; how the platform's services deliver
    // their completions on the main loop.
    int AddFramePoller(std::function<void()> poller);
    void RemoveFramePoller(int id);
    void SetDrawCallback(std::function<void()> draw) { drawCallback = std::move(draw); }

    // Scenes.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    void LoadScene(int buildIndex);  // switches at the end of the current frame
    Scene& ActiveScene() { return *activeScene; }
    Scene& PersistentScene() { return *persistentScene; }
    void DontDestroyOnLoad(GameObject& object);
    bool SceneLoadPending() const { return !loadQueue.empty(); }

    // Objects.
    GameObject& CreateObject(std::string name, Transform* parent);
    void Destroy(GameObject& object, float delaySeconds = 0.0f);
    void Destroy(Component& component, float delaySeconds = 0.0f);
    // Every loaded component that is a T (its class or one derived from it): those of the
    // objects of the active scene, then of the persistent scene, each in its scene's object list,
    // and within an object in the order they were added. Only objects active in the hierarchy
    // unless asked; disabled components are found. A component destroyed on its own is gone at
    // once; those of an object that is going are found until it is removed. Costs the matches.
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        const std::vector<Component*>& matches = index.Of<T>(*activeScene, *persistentScene);
        std::vector<T*> found;
        found.reserve(matches.size());
        for (Component* c : matches) {
            const GameObject& o = c->gameObject();
            if ((includeInactive || o.activeInHierarchy()) && o.Visible(*c)) found.push_back(ComponentType::Cast<T>(c));
        }
        return found;
    }
    GameObject* FindObject(std::string_view name) const;
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;

    // While a scene or template builds, creation hooks wait until the outermost build ends,
    // so the builder's tuning values are in place before OnCreate runs.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

    // Used by the object model.
    void Attach(Component& component, unsigned hookMask);
    void OnBecameActive(GameObject& object);
    void OnBecameInactive(GameObject& object);
    void NotifyEnabled(Component& component);
    void NotifyDisabled(Component& component);
    void ScheduleInvoke(Component& component, const std::string& operation, float delay);
    void CancelInvokes(const Component& component, const std::string* operation);
    bool IsInvoking(const Component& component, const std::string& operation) const;
    void MoveToScene(GameObject& object, Scene& scene);
    // An object already going that was moved out from under the object it was going with.
    void OnDoomedObjectMovedOut(GameObject& object);

private:
    struct PendingDestroy {
        Ref<Object> target;
        double at;
    };
    struct PendingInvoke {
        Ref<Component> target;
        std::string operation;
        double at;
        std::uint64_t order;
        bool cancelled = false;
    };

    void BeginFrame(double realDelta);
    void RunPhysicsSteps();
    void FlushStarts();
    void FlushCreations();
    void CreateComponent(Component& component);
    void RunHooks(std::vector<Component*>& list, void (Component::*hook)(), const char* where);
    void RunInvokes();
    void AdvanceSceneLoads();
    void ProcessDestroys();
    void SwitchScene(AsyncOperation& operation);
    void MarkDestroyed(GameObject& object);
    void JoinSceneList(GameObject& object, Scene& scene);
    void DestroyNow(std::vector<GameObject*> objects);
    void UnloadScene(Scene& scene);
    void PurgeLists();

    Options settings;
    Clock clockState;
    RoutineScheduler scheduler;
    std::unique_ptr<PhysicsWorld> physicsWorld;
    bool quitRequested = false;

    std::unique_ptr<Scene> activeSceneOwner;
    Scene* activeScene = nullptr;
    std::unique_ptr<Scene> persistentScene;

    std::uint64_t nextSerial = 1;
    std::uint64_t nextListOrder = 1;
    mutable ComponentIndex index;
    std::vector<Component*> frameHooks;
    std::vector<Component*> physicsHooks;
    std::vector<Component*> afterFrameHooks;
    std::vector<Component*> animateHooks;
    std::vector<Component*> pendingStarts;
    std::vector<Component*> pendingCreations;
    int buildDepth = 0;
    bool listsDirty = false;

    std::vector<PendingDestroy> destroys;
    std::vector<PendingInvoke> invokes;
    std::vector<PendingInvoke> dueInvokes;  // the batch RunInvokes is calling
    std::uint64_t nextInvokeOrder = 0;
    std::vector<std::shared_ptr<AsyncOperation>> loadQueue;

    std::vector<std::pair<int, std::function<void()>>> pollers;
    int nextPollerId = 1;
    std::function<void()> drawCallback;
};

// Shorthands for game code.
inline void Destroy(GameObject& object, float delaySeconds = 0.0f) { Engine::Current().Destroy(object, delaySeconds); }
inline void Destroy(Component& component, float delaySeconds = 0.0f) { Engine::Current().Destroy(component, delaySeconds); }
inline void DontDestroyOnLoad(GameObject& object) { Engine::Current().DontDestroyOnLoad(object); }

} // namespace engine
