#pragma once

#include <array>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/core/Clock.h"
#include "platform/engine/core/FrameHook.h"
#include "platform/engine/core/Layers.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Services.h"

namespace Engine {

class Behaviour;
class Component;
class Object;
class RoutineScheduler;
class SceneLoading;

// The running engine: its scenes, clock, layer names, frame hooks, engine-level services and the
// lifecycle of every scene object. One world is current at a time: the worlds alive form a stack in
// the order they were made, each leaves it when it ends (in any order), and the current one is the
// last made that still lives, except that a world running a frame (Step) or shutting down is the
// current one until it is done. The engine's static helpers (Time, Destroy, SceneObject::Create, ...)
// and the services' static facades (Physics::Raycast, tween starts, Resources::Load, ...) act on it.
// Calls on an object act on the world the object belongs to instead, whichever is current: enabling,
// activating, adding components, re-parenting, destroying, starting routines; while they run that
// world is the current one (as for a frame), so the hooks they call see it. A new object goes under
// its parent's world, or to the current world at the root; World::of tells an object's world. Headless:
// time only moves by Step.
//
// One frame, Step(dt):
//   1. the clock advances (deltaTime = min(dt, maximumDeltaTime) * timeScale); Input hooks, then
//      BeforeUpdate hooks;
//   2. Start of behaviours enabled since the last frame;
//   3. zero or more physics steps of fixedDeltaTime scaled seconds, each: FixedUpdate of the
//      behaviours, FixedStep hooks, routines waiting for the physics step;
//   4. Update of the behaviours, then Update hooks;
//   5. main-thread work posted by tasks and other callers (Post);
//   6. routines waiting for a frame, for (real) seconds or for a condition;
//   7. LateUpdate of the behaviours, then LateUpdate hooks, Layout hooks and Render hooks;
//   8. routines waiting for the end of the frame, EndOfFrame hooks, then deferred destruction.
// The hooks of a phase run by their order value (see HookOrder), equal values in registration order.
// A hook added while its phase runs first runs in the phase's next pass; one removed while its phase
// runs does not run in that pass if it has not yet.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Throws std::logic_error when no world exists.
    static World& current();
    static World* currentOrNull();
    // The world an object belongs to: a scene object's, or that of a component's object (the current
    // world for a component on no object yet).
    static World& of(const Object& object);
    static World& of(const SceneObject& object) { return object.world(); }
    static World& of(const Component& component);

    // Makes a world the current one for its own scope (as while it runs a frame), then gives the
    // place back; for engine code working on one world's objects while another may be current.
    class CurrentScope {
    public:
        explicit CurrentScope(World& world);
        ~CurrentScope();
        CurrentScope(const CurrentScope&) = delete;
        CurrentScope& operator=(const CurrentScope&) = delete;

    private:
        World* _previous;
    };

    // ---- services ----
    // The world's service of type T, made on first use (see Services). Services end with the world,
    // after its objects and scenes, the last made first.
    template <typename T>
    T& Service() {
        return _services.Get<T>();
    }
    // The service of type T if this world has made it, else nullptr.
    template <typename T>
    T* FindService() const {
        return _services.Find<T>();
    }
    Services& services() { return _services; }

    Clock& clock() { return _clock; }
    const Clock& clock() const { return _clock; }
    Layers& layers() { return _layers; }
    RoutineScheduler& routines() { return *_routines; }
    SceneLoading& sceneLoading() { return *_sceneLoading; }

    // ---- frames ----
    void Step(float unscaledDeltaTime);
    // count frames of 1 / targetFrameRate seconds each.
    void RunFrames(int count);
    // Frames of 1 / targetFrameRate seconds until at least `seconds` of unscaled time have passed.
    void RunFor(float seconds);
    FrameHook AddHook(FramePhase phase, std::function<void()> hook, int order = HookOrder::Default);
    // Runs work on the main loop during the next frame's posted-work phase (step 5), in posting order.
    void Post(std::function<void()> work);
    // Resumes a suspended task coroutine during the posted-work phase of the first frame whose real
    // time has reached realtimeDue (the next frame for 0). Coroutines still waiting when the world
    // shuts down are destroyed.
    void ResumeLater(std::coroutine_handle<> coroutine, double realtimeDue = 0.0);

    // ---- scenes ----
    // The scene new objects go to. The world starts with one empty loaded scene, "Untitled"; while
    // the world shuts down it is the keep-alive scene (torn down last).
    Scene& activeScene() { return _activeScene != nullptr ? *_activeScene : *_keepAliveScene; }
    bool SetActiveScene(Scene& scene);
    // A new empty scene; it counts as loaded once MarkLoaded is called (the scene manager does).
    Scene& CreateScene(std::string name);
    void MarkLoaded(Scene& scene);
    // Loaded and loading scenes in creation order, without the keep-alive scene.
    std::size_t sceneCount() const { return _scenes.size(); }
    Scene& GetSceneAt(std::size_t index) { return *_scenes[index]; }
    Scene* GetSceneByName(const std::string& name);
    Scene* GetSceneByHandle(int handle);
    // Holds the objects kept across scene loads.
    Scene& dontDestroyOnLoadScene() { return *_keepAliveScene; }
    // Destroys every object of the scene (disable and destroy hooks) and removes it. The last
    // remaining scene becomes active when the active one goes. Both act on the scene's own world.
    void RemoveScene(Scene& scene);

    // ---- objects ----
    // Destroys after delay scaled seconds, or at the end of the current frame for 0; a null or
    // destroyed target is ignored. These act on the world the target belongs to.
    void Destroy(Object* target, float delay = 0.0f);
    // Destroys at once. Meant for tools and teardown; never call it on an object whose code is
    // running.
    void DestroyImmediate(Object* target);
    // Moves a root object (or the root of the given object) to its world's keep-alive scene.
    void DontDestroyOnLoad(SceneObject* target);
    // Every component that is a T in every loaded scene (keep-alive scene last).
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // ---- objects handed out again ----
    // Work a service keeps on behalf of objects (tweens, timers, ...) that ends when a pool takes the
    // objects back. A service registers itself with its world and removes itself before it ends.
    class ObjectWork {
    public:
        // Ends the work kept for any of the objects or their components. The list holds until code of
        // the game runs (a kill callback, say): read it first.
        virtual void StopWorkOf(std::span<SceneObject* const> objects) = 0;

    protected:
        ~ObjectWork() = default;
    };
    void AddObjectWork(ObjectWork& work);
    void RemoveObjectWork(ObjectWork& work);
    // Ends what runs on behalf of an object and its descendants, so that a pool can hand the object
    // out again without its previous use reaching the next: the routines of their behaviours and the
    // work the services keep for them. Acts on the object's own world.
    void StopWorkOf(SceneObject& root);

    // While one lives, creation and enable hooks of new or activated objects wait; when the last one
    // ends they run for every object touched, depth first in creation order. Templates and scene
    // loading build whole trees under one.
    class ActivationBatch {
    public:
        explicit ActivationBatch(World& world);
        ~ActivationBatch();
        ActivationBatch(const ActivationBatch&) = delete;
        ActivationBatch& operator=(const ActivationBatch&) = delete;

    private:
        World& _world;
    };

    // Calls OnApplicationQuit on every behaviour, then destroys every object and scene. Runs once;
    // the destructor calls it.
    void Shutdown();
    bool isShuttingDown() const { return _shuttingDown; }

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;
    friend class FrameHook;

    static constexpr std::size_t kPhaseCount = static_cast<std::size_t>(FramePhase::Count);

    struct Hook {
        std::uint64_t id;
        int order;
        // Shared so that a running hook stays alive while it removes itself, without a copy of
        // the function on every frame.
        std::shared_ptr<std::function<void()>> run;
    };
    struct PendingDestroy {
        Ref<Object> target;
        double dueTime;
        bool atFrameEnd;
    };

    // The world the target belongs to: its object's, else this one.
    World& OwnerOf(Object& target);
    template <typename Work>
    static void Guarded(const char* what, const Component* component, Work&& work);
    void RemoveHook(FramePhase phase, std::uint64_t id);
    static void InsertHook(std::vector<Hook>& hooks, Hook hook);
    void RunHooks(FramePhase phase);
    void RunPendingStarts();
    void RunFixedSteps();
    void UpdateBehaviours(const char* hook, void (*call)(Behaviour&));
    void ProcessDestroyQueue();
    void CompactUpdateList();

    // Lifecycle.
    void OnComponentAdded(Component& component);
    void OnHierarchyChanged(SceneObject& root);
    void Synchronize(SceneObject& object);
    void SynchronizeTree(SceneObject& root);
    void StopRoutinesOf(SceneObject& object);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void SetComponentEnabled(Component& component, bool value);
    void DestroyObjectNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    static void RecomputeActive(SceneObject& object, std::vector<Ref<SceneObject>>& changed);
    std::unique_ptr<SceneObject> Detach(SceneObject& object);
    void Attach(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene);

    Clock _clock;
    Layers _layers;
    std::shared_ptr<World*> _token;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _keepAliveScene;
    // Holds, until their own destruction finishes, objects in the middle of being destroyed whose
    // parent a destroy hook destroyed at once.
    std::unique_ptr<Scene> _orphanedScene;
    Scene* _activeScene = nullptr;
    std::vector<ObjectWork*> _objectWork;
    // Kept between calls so that a warm pool cycle makes no list: the objects an activity change
    // touches and the trees whose work stops (nested calls use the room past the caller's).
    std::vector<Ref<SceneObject>> _touched;
    std::vector<SceneObject*> _stoppingTree;
    // Each phase's hooks by order; those added while their phase runs wait in _addedHooks.
    std::array<std::vector<Hook>, kPhaseCount> _hooks;
    std::array<std::vector<Hook>, kPhaseCount> _addedHooks;
    std::array<int, kPhaseCount> _runningHooks{};
    std::uint64_t _nextHookId = 1;
    std::vector<std::function<void()>> _posted;
    struct PendingResume {
        std::coroutine_handle<> coroutine;
        double realtimeDue;
        int postedFrame;
    };
    std::vector<PendingResume> _pendingResumes;
    void RunPostedWork();
    std::vector<Behaviour*> _updateList;
    bool _updateListHasGaps = false;
    std::vector<Ref<Behaviour>> _pendingStart;
    std::vector<Ref<Behaviour>> _spareStarts; // empty, kept for its room
    std::vector<PendingDestroy> _destroyQueue;
    int _activationBatchDepth = 0;
    std::vector<Ref<SceneObject>> _batchedObjects;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<SceneLoading> _sceneLoading;
    int _nextSceneHandle = 1;
    bool _shuttingDown = false;
    // Last: destroyed first, once Shutdown has torn the scenes down.
    Services _services{*this};
};

template <typename T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> result;
    auto collect = [&](const Scene& scene) {
        if (scene.isLoaded()) {
            for (T* match : scene.FindObjectsOfType<T>(includeInactive)) {
                result.push_back(match);
            }
        }
    };
    for (const auto& scene : _scenes) {
        collect(*scene);
    }
    collect(*_keepAliveScene);
    return result;
}

// ---- the engine's static helpers, acting on the current world (destruction on the target's) ----
// The forms given an object act on that object's world instead.

inline void Destroy(Object* target, float delay = 0.0f) {
    World::current().Destroy(target, delay);
}
template <typename T>
void Destroy(const Ref<T>& target, float delay = 0.0f) {
    World::current().Destroy(target.get(), delay);
}
inline void DestroyImmediate(Object* target) {
    World::current().DestroyImmediate(target);
}
inline void DontDestroyOnLoad(SceneObject* target) {
    World::current().DontDestroyOnLoad(target);
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::current().FindObjectsOfType<T>(includeInactive);
}
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    std::vector<T*> all = World::current().FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}
// In the world `from` (a scene object or a component, usually the caller) belongs to.
template <typename T>
std::vector<T*> FindObjectsOfType(const Object& from, bool includeInactive = false) {
    return World::of(from).FindObjectsOfType<T>(includeInactive);
}
template <typename T>
T* FindObjectOfType(const Object& from, bool includeInactive = false) {
    std::vector<T*> all = World::of(from).FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

} // namespace Engine
