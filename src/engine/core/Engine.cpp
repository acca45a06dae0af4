/*
 * Runs the game loop over lists of component pointers and handles creation, activation, delayed
 * calls, destruction and scene switching. Attach puts components on the lists, CreateComponent and
 * NotifyEnabled run OnCreate and OnEnable, and pendingStarts holds them until FlushStarts runs
 * OnFirstFrame. Destroying has two stages: MarkDestroyed sets flags that the loops check, and
 * ProcessDestroys frees the memory after the frame's hooks, so the raw pointers in the lists stay
 * usable while those hooks run.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <unordered_set>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/core/Event.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
Engine* current = nullptr;
// Progress at which a load waits for allowActivation; only SwitchScene takes it on to 1.
constexpr float HeldProgress = 0.9f;
} // namespace

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options) : settings(options), physicsWorld(std::make_unique<PhysicsWorld>()) {
    if (current) Log::Error("A second engine was created while one exists; the new one replaces it");
    current = this;
    activeSceneOwner = std::make_unique<Scene>(-1, "Untitled");
    activeScene = activeSceneOwner.get();
    persistentScene = std::make_unique<Scene>(-2, "DontDestroyOnLoad");
}

// The current pointer is cleared last, so hooks run by the unloading can still use Current. The
// comparison leaves a newer engine in place if one has taken over.
Engine::~Engine() {
    UnloadScene(*activeScene);
    UnloadScene(*persistentScene);
    scheduler.Collect();
    if (current == this) current = nullptr;
}

// Dereferences without a check, so ask Exists first where there may be no engine.
Engine& Engine::Current() { return *current; }
bool Engine::Exists() { return current != nullptr; }

// ---- the loop ----

void Engine::Frame() { Frame(settings.frameDelta); }

void Engine::Frame(double realDelta) {
    BeginFrame(realDelta);

    // Copied because a poller may add or remove pollers during the loop. One removed in this pass
    // still gets its call this frame.
    auto snapshot = pollers;
    for (auto& [id, poll] : snapshot) GuardedCall("frame poller", poll);
    AdvanceSceneLoads();

    FlushStarts();
    RunPhysicsSteps();

    // Physics hooks may have enabled further components. Without this flush RunHooks would skip
    // them this frame, as they have not started.
    FlushStarts();
    RunHooks(frameHooks, &Component::OnFrame, "frame hook");
    RunInvokes();
    scheduler.ResumeAfterFrame();

    RunHooks(animateHooks, &Component::OnAnimate, "animation");

    FlushStarts();
    RunHooks(afterFrameHooks, &Component::OnAfterFrame, "after-frame hook");
    if (drawCallback) GuardedCall("draw", drawCallback);
    scheduler.ResumeEndOfFrame();

    ProcessDestroys();
    // The switch frees the whole active scene, so it waits until the frame's hooks and destroys
    // are done. At most one load is switched in per frame.
    if (!loadQueue.empty() && loadQueue.front()->currentProgress >= HeldProgress &&
        loadQueue.front()->allowActivation) {
        // The copied pointer keeps the operation alive after it leaves the queue. It leaves before
        // the switch, so a load requested by a hook or the scene builder queues up behind the
        // remaining ones only.
        auto operation = loadQueue.front();
        loadQueue.erase(loadQueue.begin());
        SwitchScene(*operation);
    }
    scheduler.Collect();
    if (listsDirty) PurgeLists();
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count && !quitRequested; ++i) Frame();
}

void Engine::RunSeconds(double seconds) {
    // The tolerance stops rounding from costing an extra frame: ten additions of 0.1 give
    // 0.9999999999999999, which still counts as having reached 1 second.
    double end = clockState.realTime + seconds - 1e-9;
    while (clockState.realTime < end && !quitRequested) Frame();
}

void Engine::BeginFrame(double realDelta) {
    Clock& c = clockState;
    // Time beyond the limit is dropped, from realTime as well. With a limit of 0.1 and a time
    // scale of 0.5, a real delta of 0.4 advances realTime by 0.1 and game time by 0.05.
    realDelta = std::clamp(realDelta, 0.0, settings.maxFrameDelta);
    c.unscaledDelta = realDelta;
    c.frameDelta = realDelta * c.timeScale;
    c.time += c.frameDelta;
    c.realTime += realDelta;
    c.frameCount++;
}

void Engine::RunPhysicsSteps() {
    Clock& c = clockState;
    // While time stands still the accumulator is left alone, so the unspent part of a step carries
    // over the pause.
    if (c.timeScale <= 0.0f) return;
    // Game time is saved up and spent in whole steps. Were the step 0.02, a delta of 0.05 on an
    // empty accumulator would run two steps and keep 0.01 for the next frame.
    c.physicsAccumulator += c.frameDelta;
    constexpr double step = Time::FixedStep;
    // A small tolerance so that whole multiples of the step are not lost to rounding.
    while (c.physicsAccumulator >= step - 1e-9) {
        c.physicsAccumulator -= step;
        FlushStarts();
        c.physicsStepCount++;
        c.inPhysicsStep = true;
        RunHooks(physicsHooks, &Component::OnPhysicsStep, "physics-step hook");
        FlushStarts();  // what those hooks made starts before it meets any contact
        physicsWorld->Step(static_cast<float>(step));
        c.inPhysicsStep = false;
        scheduler.ResumeAfterPhysicsStep();
    }
}

void Engine::RunHooks(std::vector<Component*>& list, void (Component::*hook)(), const char* where) {
    // Components added during the pass join from the next pass.
    const std::size_t count = list.size();
    // Indexing survives a push_back that reallocates the list in mid-pass. Nothing may erase from
    // the list during a pass, since count would then reach past its end; PurgeLists is therefore
    // called outside the passes.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // Read afresh for each component, because an earlier hook in the same pass may have
        // disabled or destroyed it.
        if (c->destroyRequested || !c->started || !c->enableNotified) continue;
        GuardedCall(where, [&] { (c->*hook)(); });
    }
}

void Engine::FlushStarts() {
    while (!pendingStarts.empty()) {
        std::vector<Component*> batch;
        // Swapped out because OnFirstFrame may enable components that push onto pendingStarts.
        // Those form the next batch, and the queue is empty on return.
        batch.swap(pendingStarts);
        for (Component* c : batch) {
            // An entry disabled since it was queued is dropped here; NotifyEnabled queues it again
            // at its next enabling, as started is still false. Toggling can queue a component
            // twice, and the started flag, set before the hook, keeps it to one OnFirstFrame.
            if (c->destroyRequested || c->started || !c->enableNotified) continue;
            c->started = true;
            GuardedCall("first-frame hook", [&] { c->OnFirstFrame(); });
        }
    }
}

// ---- creation, activation, enabling ----

Engine::BuildScope::BuildScope() { current->buildDepth++; }

Engine::BuildScope::~BuildScope() {
    // Scopes nest, and only the outermost one flushes, so a builder can finish a whole tree before
    // any creation hook runs. The depth is already 0 by then, so components attached by those
    // hooks are created directly.
    if (--current->buildDepth == 0) current->FlushCreations();
}

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
    Scene* scene = parent ? parent->gameObject().scene() : activeScene;
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    GameObject& object = *owned;
    // Must precede AddComponent: attaching the transform files it in the index, which sorts by
    // this order.
    JoinSceneList(object, *scene);
    scene->objects.push_back(std::move(owned));
    object.AddComponent<Transform>();
    object.objectTransform = object.GetComponent<Transform>();
    // The object had no transform yet while this one was being added, so its link to itself is set
    // here.
    object.objectTransform->ownTransform = object.objectTransform;
    if (parent) {
        object.objectTransform->SetParent(parent, false);
        // Made under an object that is going (from its destroy or disable hooks): it goes too,
        // and nothing added to it comes to life.
        if (parent->gameObject().destroyRequested) MarkDestroyed(object);
    }
    return object;
}

void Engine::Attach(Component& component, unsigned hookMask) {
    // Set before index.Add, which uses the serial to place the component among those of the same
    // object.
    component.serial = nextSerial++;
    component.hooks = hookMask;
    index.Add(component);
    if (component.gameObject().destroyRequested) {
        component.destroyRequested = true;  // goes with its object, unborn
        return;
    }
    // Components join the hook lists even while inactive. RunHooks filters by flags, so switching
    // objects on and off never changes these lists.
    if (hookMask & HookFrame) frameHooks.push_back(&component);
    if (hookMask & HookPhysicsStep) physicsHooks.push_back(&component);
    if (hookMask & HookAfterFrame) afterFrameHooks.push_back(&component);
    if (hookMask & HookAnimate) animateHooks.push_back(&component);
    // With no build scope open and the object inactive, neither branch runs; OnBecameActive
    // creates the component when the object is switched on.
    if (buildDepth > 0)
        pendingCreations.push_back(&component);
    else if (component.gameObject().activeInHierarchy())
        CreateComponent(component);
}

void Engine::FlushCreations() {
    while (!pendingCreations.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingCreations);
        for (Component* c : batch) {
            // Entries on inactive objects are not lost: created stays false and OnBecameActive
            // picks them up later. The created check also covers a component queued twice in one
            // scope, by Attach and then by OnBecameActive.
            if (!c->destroyRequested && !c->created && c->gameObject().activeInHierarchy()) CreateComponent(*c);
        }
    }
}

void Engine::CreateComponent(Component& c) {
    // Set before the hook, so that an OnCreate which switches its own object off and on does not
    // run a second time.
    c.created = true;
    GuardedCall("creation hook", [&] { c.OnCreate(); });
    // OnCreate may have disabled or destroyed the component or switched its object off, so all
    // three are checked after it.
    if (c.isEnabled && !c.destroyRequested && c.gameObject().activeInHierarchy()) NotifyEnabled(c);
}

void Engine::NotifyEnabled(Component& c) {
    if (c.enableNotified || !c.created || c.destroyRequested) return;
    // Set before the hook, so a NotifyDisabled triggered inside OnEnable finds the flag and runs
    // the matching OnDisable.
    c.enableNotified = true;
    GuardedCall("enable hook", [&] { c.OnEnable(); });
    if (!c.started) pendingStarts.push_back(&c);
}

void Engine::NotifyDisabled(Component& c) {
    // The destroy flag is deliberately not tested: DestroyNow marks components first and then
    // relies on this call to give them OnDisable.
    if (!c.enableNotified) return;
    c.enableNotified = false;
    GuardedCall("disable hook", [&] { c.OnDisable(); });
}

void Engine::OnBecameActive(GameObject& object) {
    // Index loop: a hook may add components to this object.
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        Component& c = *object.components[i];
        if (c.destroyRequested) continue;
        // The first activation goes through creation, which also handles enabling. Later ones only
        // enable, and the object's activity is read again there because the hook of an earlier
        // component may have switched it off.
        if (!c.created) {
            if (buildDepth == 0)
                CreateComponent(c);
            else
                pendingCreations.push_back(&c);
        } else if (c.isEnabled && object.activeInHierarchy()) {
            NotifyEnabled(c);
        }
    }
}

void Engine::OnBecameInactive(GameObject& object) {
    for (std::size_t i = 0; i < object.components.size(); ++i) NotifyDisabled(*object.components[i]);
}

// ---- delayed calls ----

void Engine::ScheduleInvoke(Component& component, const std::string& operation, float delay) {
    // A negative delay counts as 0. The order number settles ties between calls due at the same
    // moment.
    invokes.push_back({Ref<Component>(component), operation, clockState.time + std::max(0.0f, delay), nextInvokeOrder++});
}

void Engine::CancelInvokes(const Component& component, const std::string* operation) {
    // A null operation matches every delayed call of the component.
    auto matches = [&](const PendingInvoke& p) {
        return p.target.Get() == &component && (!operation || p.operation == *operation);
    };
    std::erase_if(invokes, matches);
    // Calls of the batch now running that have not run yet are cancelled too.
    for (PendingInvoke& p : dueInvokes)
        if (matches(p)) p.cancelled = true;
}

bool Engine::IsInvoking(const Component& component, const std::string& operation) const {
    // Calls already moved to dueInvokes are not counted, so an operation asking about itself while
    // it runs gets false unless it was scheduled again.
    return std::any_of(invokes.begin(), invokes.end(), [&](const PendingInvoke& p) {
        return p.target.Get() == &component && p.operation == operation;
    });
}

void Engine::RunInvokes() {
    if (invokes.empty()) return;
    dueInvokes.clear();
    // All due calls are taken out before the first one runs. A call that schedules another with no
    // delay therefore sees it run next frame, not in this loop.
    std::erase_if(invokes, [&](PendingInvoke& p) {
        if (!p.target || p.target->destroyRequested) return true;  // destroying cancels
        if (p.at > clockState.time + 1e-9) return false;
        dueInvokes.push_back(std::move(p));
        return true;
    });
    std::sort(dueInvokes.begin(), dueInvokes.end(), [](const PendingInvoke& a, const PendingInvoke& b) {
        // Calls due at 1.0 and 1.2 run in that order even if a single frame passes both times;
        // equal times run in the order they were scheduled.
        return a.at != b.at ? a.at < b.at : a.order < b.order;
    });
    // Index loop: a call may cancel later calls of the batch.
    for (std::size_t i = 0; i < dueInvokes.size(); ++i) {
        if (dueInvokes[i].cancelled) continue;
        Component* target = dueInvokes[i].target.Get();
        // Checked again because an earlier call of the batch may have destroyed this target.
        if (!target || target->destroyRequested) continue;
        const std::string operation = dueInvokes[i].operation;
        if (!target->CallWired(operation))
            Log::Error("Delayed call '" + operation + "' has no operation of that name on '" + target->name() + "'");
    }
    dueInvokes.clear();
}

// ---- frame pollers ----

int Engine::AddFramePoller(std::function<void()> poller) {
    int id = nextPollerId++;
    pollers.emplace_back(id, std::move(poller));
    return id;
}

void Engine::RemoveFramePoller(int id) {
    std::erase_if(pollers, [id](const auto& p) { return p.first == id; });
}

// ---- destroying ----

void Engine::Destroy(GameObject& object, float delaySeconds) {
    if (object.destroyRequested) return;
    if (delaySeconds > 0.0f) {
        // No flag is set yet, so the object lives on normally and can still be destroyed sooner.
        // The later entry then finds no target or a duplicate, and ProcessDestroys drops it.
        destroys.push_back({Ref<Object>(static_cast<Object&>(object)), clockState.time + delaySeconds});
        return;
    }
    MarkDestroyed(object);
    // Time 0 is already due, so the next ProcessDestroys takes it.
    destroys.push_back({Ref<Object>(static_cast<Object&>(object)), 0.0});
}

void Engine::Destroy(Component& component, float delaySeconds) {
    if (component.destroyRequested) return;
    // MarkDestroyed and DestroyNow reach children through the transform, so an object has to keep
    // it until it is freed itself.
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error("A transform cannot be destroyed on its own; destroy its object");
        return;
    }
    if (delaySeconds > 0.0f) {
        destroys.push_back({Ref<Object>(static_cast<Object&>(component)), clockState.time + delaySeconds});
        return;
    }
    component.destroyRequested = true;
    destroys.push_back({Ref<Object>(static_cast<Object&>(component)), 0.0});
}

// Only sets flags, down the whole subtree; no hook runs and nothing is freed, so repeating it on
// the same objects changes nothing.
void Engine::MarkDestroyed(GameObject& object) {
    object.destroyRequested = true;
    for (auto& c : object.components) c->destroyRequested = true;
    for (Transform* child : object.transform().children()) MarkDestroyed(child->gameObject());
}

void Engine::JoinSceneList(GameObject& object, Scene& scene) {
    // The persistent scene's objects come after the active scene's, whenever they joined.
    constexpr std::uint64_t PersistentRank = 1ull << 62;
    // With nextListOrder at 7, an object joining the active scene gets 7 and one joining the
    // persistent scene gets 2^62 + 7, which sorts behind it.
    object.listOrder = (&scene == persistentScene.get() ? PersistentRank : 0) + nextListOrder++;
}

void Engine::ProcessDestroys() {
    if (destroys.empty()) return;
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
    // One object or component may be due more than once (two delayed destroys): once is enough.
    std::unordered_set<const Object*> due;
    // No hook runs inside this predicate, so nothing can push onto destroys while entries are
    // being erased. Targets already freed, for instance along with a parent, are dropped.
    std::erase_if(destroys, [&](PendingDestroy& d) {
        Object* target = d.target.Get();
        if (!target) return true;
        if (d.at > clockState.time + 1e-9) return false;
        if (!due.insert(target).second) return true;
        // The Destroy overloads queue objects and components, so what is not a GameObject is cast
        // straight to Component.
        if (auto* object = dynamic_cast<GameObject*>(target)) {
            // A delayed destroy has set no flags so far, and children may have joined since an
            // immediate one.
            MarkDestroyed(*object);
            objects.push_back(object);
        } else if (auto* component = static_cast<Component*>(target)) {
            component->destroyRequested = true;
            components.push_back(component);
        }
        return true;
    });
    // A component whose object goes as well goes with it.
    std::erase_if(components, [](Component* c) { return c->owner->destroyRequested; });
    for (Component* c : components) {
        NotifyDisabled(*c);
        if (c->created) GuardedCall("destroy hook", [&] { c->OnDestroy(); });
        // Comes after OnDestroy, so routines started by that hook are stopped too.
        scheduler.StopAllOf(*c);
    }
    // The hook lists hold raw pointers and must let go of these components before they are freed.
    PurgeLists();
    // Freed now even when a hook meanwhile destroyed the object: it has had its destroy hook.
    index.Remove(components);
    for (Component* c : components)
        std::erase_if(c->owner->components, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    DestroyNow(std::move(objects));
}

void Engine::DestroyNow(std::vector<GameObject*> roots) {
    // Every object of the subtrees, parents before children, each once.
    std::vector<GameObject*> all;
    // Roots may overlap, as when a parent and its child are both due. Without this set an object
    // would be collected, and later deleted, twice.
    std::unordered_set<const GameObject*> seen;
    auto collect = [&](GameObject* root) {
        std::vector<GameObject*> stack{root};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (!seen.insert(o).second) continue;
            all.push_back(o);
            auto& kids = o->transform().children();
            // Pushed in reverse so the first child is popped first: for children A and B the stack
            // takes B, then A, and A's whole subtree lands in `all` ahead of B.
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->gameObject());
        }
    };
    for (GameObject* root : roots) collect(root);
    // Hooks may add components, or put children under an object that is going: those go too,
    // in a further round. Index loops throughout, as the lists may grow.
    std::size_t begun = 0;
    // Each round handles the objects found since the last one. Its OnDisable pass finishes before
    // its first OnDestroy, so destroy hooks meet a subtree that is already disabled.
    while (begun < all.size()) {
        const std::size_t end = all.size();
        for (std::size_t i = begun; i < end; ++i) MarkDestroyed(*all[i]);
        for (std::size_t i = begun; i < end; ++i)
            for (std::size_t k = 0; k < all[i]->components.size(); ++k) NotifyDisabled(*all[i]->components[k]);
        for (std::size_t i = begun; i < end; ++i)
            for (std::size_t k = 0; k < all[i]->components.size(); ++k) {
                Component* c = all[i]->components[k].get();
                if (c->created) GuardedCall("destroy hook", [&] { c->OnDestroy(); });
                scheduler.StopAllOf(*c);
            }
        begun = end;
        // Starts from 0 again, because a hook may have put a new child under an object handled in
        // an earlier round.
        for (std::size_t i = 0; i < end; ++i)
            for (Transform* child : all[i]->transform().children())
                if (!seen.count(&child->gameObject())) collect(&child->gameObject());
    }
    if (all.empty()) return;
    PurgeLists();
    for (GameObject* o : all) {
        Transform& t = o->transform();
        if (t.parentTransform && !t.parentTransform->gameObject().destroyRequested)
            std::erase(t.parentTransform->childList, &t);
    }
    // Out of the index, then out of their scenes' lists in one pass per scene, then freed in the
    // order of `all`, parents before children.
    std::vector<Component*> going;
    for (GameObject* o : all) {
        o->leaving = true;
        for (auto& c : o->components) going.push_back(c.get());
    }
    index.Remove(going);
    std::vector<Scene*> scenes;
    for (GameObject* o : all)
        if (std::find(scenes.begin(), scenes.end(), o->ownerScene) == scenes.end()) scenes.push_back(o->ownerScene);
    for (Scene* scene : scenes)
        std::erase_if(scene->objects, [](std::unique_ptr<GameObject>& p) {
            if (!p->leaving) return false;
            // Clearing the flag records that the scene has given up ownership. The delete loop
            // below frees only such objects; one still held by a scene's list would otherwise be
            // freed twice.
            p->leaving = false;
            static_cast<void>(p.release());  // freed below
            return true;
        });
    for (GameObject* o : all)
        if (!o->leaving) delete o;
}

// Works by the destroy flags, so components must be marked before this is called. The remaining
// entries keep their order, and hooks go on running in the order of attachment.
void Engine::PurgeLists() {
    auto dead = [](Component* c) { return c->destroyRequested; };
    std::erase_if(frameHooks, dead);
    std::erase_if(physicsHooks, dead);
    std::erase_if(afterFrameHooks, dead);
    std::erase_if(animateHooks, dead);
    std::erase_if(pendingStarts, dead);
    std::erase_if(pendingCreations, dead);
    listsDirty = false;
}

// ---- scenes ----

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int buildIndex) {
    auto operation = std::make_shared<AsyncOperation>(buildIndex);
    if (!SceneRegistry::Find(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: no scene has that index");
        // An unknown index still yields an operation, marked both failed and done, so code waiting
        // for done does not wait forever.
        operation->hasFailed = true;
        operation->done = true;
        return operation;
    }
    loadQueue.push_back(operation);
    return operation;
}

void Engine::LoadScene(int buildIndex) {
    auto operation = LoadSceneAsync(buildIndex);
    if (operation->failed()) return;
    // Counts as loaded at once. If it is first in the queue and activation is allowed, the scene
    // switches at the end of the frame; behind other loads it waits its turn.
    operation->framesLoaded = settings.sceneLoadFrames;
    operation->currentProgress = HeldProgress;
}

void Engine::AdvanceSceneLoads() {
    // Loads run one after the other, in the order they were asked for.
    if (loadQueue.empty()) return;
    AsyncOperation& op = *loadQueue.front();
    // Also catches a setting of 0 frames, which would otherwise reach the division below.
    if (op.framesLoaded >= settings.sceneLoadFrames) {
        op.currentProgress = HeldProgress;
        return;
    }
    op.framesLoaded++;
    // With sceneLoadFrames at 3 the progress is 0.3, 0.6, then 0.9. The last value is assigned,
    // not calculated, so rounding cannot leave it just short of the test in Frame.
    op.currentProgress = op.framesLoaded >= settings.sceneLoadFrames
                             ? HeldProgress
                             : HeldProgress * static_cast<float>(op.framesLoaded) / static_cast<float>(settings.sceneLoadFrames);
}

void Engine::SwitchScene(AsyncOperation& operation) {
    // Used without a null check: LoadSceneAsync queues an operation only after finding its index.
    const SceneRegistry::Entry* entry = SceneRegistry::Find(operation.index);
    // Runs while activeScene still points to the old scene, so parentless objects made by destroy
    // hooks land there and are cleared by the same loop.
    UnloadScene(*activeScene);
    activeSceneOwner = std::make_unique<Scene>(operation.index, entry->name);
    activeScene = activeSceneOwner.get();
    {
        // The block closes the scope before done is set, so the creation hooks of the new scene's
        // active objects have run when the load reports done.
        BuildScope scope;
        GuardedCall("scene builder", entry->build);
    }
    operation.currentProgress = 1.0f;
    operation.done = true;
}

void Engine::UnloadScene(Scene& scene) {
    // Destroy hooks may create objects in the scene that is going: repeat until it is empty.
    while (!scene.objects.empty()) {
        std::vector<GameObject*> roots;
        for (auto& o : scene.objects) {
            MarkDestroyed(*o);
            // Objects with a parent in this scene are reached through that parent. One whose
            // parent lives in another scene has to be a root itself, or the loop would never empty
            // the list.
            if (!o->transform().parent() || o->transform().parent()->gameObject().scene() != &scene)
                roots.push_back(o.get());
        }
        DestroyNow(std::move(roots));
    }
    scene.loaded = false;
}

void Engine::OnDoomedObjectMovedOut(GameObject& object) {
    // Queued directly, as Destroy returns at once for an object already marked.
    destroys.push_back({Ref<Object>(static_cast<Object&>(object)), 0.0});
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    // The whole tree moves, starting from its root, so parent and children stay in the same scene.
    GameObject& root = object.transform().root().gameObject();
    MoveToScene(root, *persistentScene);
}

void Engine::MoveToScene(GameObject& object, Scene& scene) {
    Scene* from = object.ownerScene;
    if (from != &scene) {
        auto& objects = from->objects;
        auto it = std::find_if(objects.begin(), objects.end(), [&](const auto& p) { return p.get() == &object; });
        if (it != objects.end()) {
            JoinSceneList(object, scene);
            // Ownership moves out before the slot is erased; otherwise the erase would delete the
            // object.
            scene.objects.push_back(std::move(*it));
            objects.erase(it);
            // The new list order changes where these components belong. Without this, ListOf would
            // return a stale order and Add would do its binary search on an unsorted list.
            index.Reorder(object.components);
        }
        object.ownerScene = &scene;
    }
    for (Transform* child : object.transform().children()) MoveToScene(child->gameObject(), scene);
}

GameObject* Engine::FindObject(std::string_view name) const {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& o) {
        // The walk has no early exit, so the test on found keeps the first match. The active scene
        // is visited first and wins over the persistent one; with no match the result is null.
        if (!found && !o.destroyRequested && o.activeInHierarchy() && o.name() == name) found = &o;
    });
    return found;
}

void Engine::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    // The size is read again at each step, so objects the visitor adds to the scene being walked
    // are visited too.
    for (Scene* scene : {activeScene, persistentScene.get()}) {
        // Index loop: the visitor may create objects.
        for (std::size_t i = 0; i < scene->objects.size(); ++i) visit(*scene->objects[i]);
    }
}

} // namespace engine
