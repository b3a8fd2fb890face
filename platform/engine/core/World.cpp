/*
 * Runs a world's frames and owns what lives in it: scenes own their root objects, objects own
 * their children and components, and Detach and Attach move that ownership. Step advances the
 * clock, then calls hooks, behaviours and routines in a fixed order and ends with queued
 * destruction. Changes of activity settle the flags of a whole subtree first; Synchronize then
 * compares them with what each component has been told and calls Awake, OnEnable or OnDisable.
 * Those calls can add, move or destroy objects, so loops around them go by index and check Ref
 * handles afterwards. The update list holds raw pointers, nulled when a behaviour leaves and
 * compacted at the end of a step.
 */
#include "platform/engine/core/World.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/LiveWorlds.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/routines/RoutineScheduler.h"
#include "platform/engine/scenes/SceneLoading.h"
#include "platform/log/Log.h"

namespace Engine {

namespace {

// The worlds alive, in the order they were made; the last is the current one unless a world is
// running a frame or shutting down.
std::vector<World*>& Worlds() {
    // Built on first use, so a world constructed during static initialization finds the list
    // ready.
    static std::vector<World*> worlds;
    return worlds;
}

// The world running a frame or shutting down, current meanwhile (null outside of those).
World*& RunningWorld() {
    static World* world = nullptr;
    return world;
}

// Slack, in seconds, for comparing accumulated times: a sum that lands a rounding error short of
// its due time still counts as having reached it.
constexpr double kFixedStepTolerance = 1e-9;

std::size_t PhaseIndex(FramePhase phase) {
    return static_cast<std::size_t>(phase);
}

// Pre-order list of an object and its descendants.
void CollectTree(SceneObject& root, std::vector<SceneObject*>& out) {
    // Parents come before their children. The pointers are raw, so a caller that runs hooks while
    // going through the list has to guard against objects that die meanwhile.
    out.push_back(&root);
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        CollectTree(*root.GetChildObject(i), out);
    }
}

// The same, leaving out the subtrees whose destruction is already under way further up the call
// stack (listed in `spared`).
void CollectTreeToDestroy(SceneObject& root, std::vector<SceneObject*>& out,
                          std::vector<SceneObject*>& spared) {
    out.push_back(&root);
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        SceneObject& child = *root.GetChildObject(i);
        if (child.isBeingDestroyed()) {
            // The walk does not enter a spared child: whatever hangs below it stays with it.
            spared.push_back(&child);
        } else {
            CollectTreeToDestroy(child, out, spared);
        }
    }
}

} // namespace

// Code of the system run by the engine (hooks of components, frame hooks, posted work) that raises is
// logged as an error; the frame goes on with the next one, and the engine's own state stays whole.
template <typename Work>
void World::Guarded(const char* what, const Component* component, Work&& work) {
    // Only the exception is contained; nothing is rolled back. Callers set flags such as _awoken,
    // _started and _enableCalled before the call, so a hook that throws counts as having run and
    // is not tried again.
    try {
        work();
    } catch (const std::exception& error) {
        std::string where = component != nullptr && component->sceneObject() != nullptr
                                ? Log::Format(" of '{0}'", component->sceneObject()->name())
                                : std::string();
        Log::Error(Log::Format("Exception in {0}{1}: {2}", what, where, error.what()));
    } catch (...) {
        Log::Error(Log::Format("Exception in {0}.", what));
    }
}

// ---- construction and the current world ----

const std::vector<World*>& LiveWorlds() {
    return Worlds();
}

World::World()
    : _token(std::make_shared<World*>(this))
    , _routines(std::make_unique<RoutineScheduler>(*this)) {
    // These two scenes stay out of _scenes, so lookups by handle or name do not find them and the
    // scene loop in Shutdown passes them by. The keep-alive scene is emptied there separately.
    _keepAliveScene.reset(new Scene(*this, "DontDestroyOnLoad", 0));
    _keepAliveScene->_isLoaded = true;
    _orphanedScene.reset(new Scene(*this, "Destroyed", -1));
    // Becomes the active scene, since there is none yet.
    Scene& first = CreateScene("Untitled");
    first._isLoaded = true;
    Worlds().push_back(this);
    _sceneLoading = std::make_unique<SceneLoading>(*this);
}

World::~World() {
    {
        // Current meanwhile: services may reach the world's statics while they end.
        CurrentScope running(*this);
        // Objects go before services, so the services are still there while quit and destroy hooks
        // run.
        Shutdown();
        _services.Clear();
    }
    _token.reset();
    std::erase(Worlds(), this);
}

// Scopes nest like a stack. If a hook in a step of world A destroys an object of world B, B is
// current for that destruction and A is again once the inner scope ends.
World::CurrentScope::CurrentScope(World& world)
    : _previous(std::exchange(RunningWorld(), &world)) {}

World::CurrentScope::~CurrentScope() {
    RunningWorld() = _previous;
}

// Falls back to this world for a target that is in no scene or is neither object nor component.
// Callers compare the result with `this` before forwarding, so the fallback also ends the
// forwarding.
World& World::OwnerOf(Object& target) {
    SceneObject* object = dynamic_cast<SceneObject*>(&target);
    if (object == nullptr) {
        if (auto* component = dynamic_cast<Component*>(&target)) {
            object = component->_owner;
        }
    }
    Scene* scene = object != nullptr ? object->scene() : nullptr;
    return scene != nullptr ? *scene->_world : *this;
}

World& World::of(const Object& object) {
    if (const auto* owner = dynamic_cast<const SceneObject*>(&object)) {
        return owner->world();
    }
    if (const auto* component = dynamic_cast<const Component*>(&object)) {
        return of(*component);
    }
    return current();
}

World& World::of(const Component& component) {
    Scene* scene = component._owner != nullptr ? component._owner->scene() : nullptr;
    return scene != nullptr ? *scene->_world : current();
}

World& World::current() {
    World* world = currentOrNull();
    if (world == nullptr) {
        throw std::logic_error("No engine world exists.");
    }
    return *world;
}

World* World::currentOrNull() {
    if (World* running = RunningWorld()) {
        return running;
    }
    const std::vector<World*>& worlds = Worlds();
    return worlds.empty() ? nullptr : worlds.back();
}

// Routines stop first, then quit hooks run while the objects still exist, and only then are the
// scenes taken down. Work still queued is dropped without running.
void World::Shutdown() {
    if (_shuttingDown) {
        return;
    }
    CurrentScope running(*this);
    // Set before anything is torn down: a repeated call returns at once, and RemoveScene stops
    // making a replacement when the last scene goes, without which the scene loop below would
    // never end.
    _shuttingDown = true;
    _routines->StopAll();
    // The size is read again on each round, so a behaviour enabled by a quit hook is told as well.
    // Behaviours that have not had their Start yet are included.
    for (std::size_t i = 0; i < _updateList.size(); ++i) {
        if (Behaviour* behaviour = _updateList[i]) {
            Guarded("OnApplicationQuit", behaviour, [&] { behaviour->OnApplicationQuit(); });
        }
    }
    while (!_scenes.empty()) {
        RemoveScene(*_scenes.back());
    }
    while (_keepAliveScene->rootCount() > 0) {
        DestroyObjectNow(*_keepAliveScene->_roots.back());
    }
    _destroyQueue.clear();
    _pendingStart.clear();
    _posted.clear();
    // Destroying a suspended coroutine runs the destructors of its locals. The list is swapped out
    // first, so that code they run can call ResumeLater without disturbing this loop.
    std::vector<PendingResume> abandoned;
    abandoned.swap(_pendingResumes);
    for (const PendingResume& pending : abandoned) {
        pending.coroutine.destroy();
    }
    _sceneLoading->AbandonQueued();
    // Moved out before they are destroyed: a hook's function may own a FrameHook whose destructor
    // removes hooks from these lists.
    decltype(_hooks) released;
    decltype(_addedHooks) releasedAdded;
    // The lists of all phases are emptied before the first function is released, so a FrameHook
    // destroyed below finds nothing to remove, whichever phase it belongs to.
    for (std::size_t phase = 0; phase < kPhaseCount; ++phase) {
        released[phase].swap(_hooks[phase]);
        releasedAdded[phase].swap(_addedHooks[phase]);
    }
    for (std::size_t phase = 0; phase < kPhaseCount; ++phase) {
        released[phase].clear();
        releasedAdded[phase].clear();
    }
}

// ---- frames ----

void World::Step(float unscaledDeltaTime) {
    CurrentScope running(*this);
    // A negative step counts as zero. Unscaled time takes the full step, while game time takes the
    // capped and scaled one: with maximumDeltaTime 0.1 and timeScale 2, a step of 0.5 adds 0.5 to
    // unscaledTime and 0.2 to time.
    float dt = std::max(0.0f, unscaledDeltaTime);
    _clock.frameCount += 1;
    _clock.unscaledDeltaTime = dt;
    _clock.unscaledTime += dt;
    _clock.realtimeSinceStartup += dt;
    _clock.deltaTime = std::min(dt, _clock.maximumDeltaTime) * _clock.timeScale;
    _clock.time += _clock.deltaTime;

    RunHooks(FramePhase::Input);
    RunHooks(FramePhase::BeforeUpdate);
    // Behaviours enabled by the hooks above get Start before their first FixedUpdate. The second
    // call below does the same, ahead of Update, for those enabled during the fixed steps.
    RunPendingStarts();
    RunFixedSteps();

    RunPendingStarts();
    UpdateBehaviours("Update", [](Behaviour& behaviour) { behaviour.Update(); });
    RunHooks(FramePhase::Update);

    // Runs between Update and LateUpdate, so LateUpdate sees what posted work and resumed routines
    // have changed.
    RunPostedWork();
    _routines->ResumeFrame();

    // A behaviour first enabled after the last RunPendingStarts has not started, so this pass
    // skips it; its Start comes in the next frame.
    UpdateBehaviours("LateUpdate", [](Behaviour& behaviour) { behaviour.LateUpdate(); });
    RunHooks(FramePhase::LateUpdate);
    RunHooks(FramePhase::Layout);
    RunHooks(FramePhase::Render);

    _routines->ResumeEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    // Objects queued for destruction during the frame stay usable through rendering and the
    // end-of-frame hooks. Compaction follows, since destroying behaviours leaves gaps in the
    // update list.
    ProcessDestroyQueue();
    CompactUpdateList();
}

void World::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // A target rate below 1 is taken as 1, giving frames of one second.
        Step(1.0f / static_cast<float>(std::max(1, _clock.targetFrameRate)));
    }
}

void World::RunFor(float seconds) {
    // Runs whole frames, so it can overshoot: 0.1 seconds at a target rate of 4 runs one frame of
    // 0.25. Zero or negative seconds run none. Unscaled time is what counts, so a time scale of 0
    // does not keep the loop from ending.
    double end = _clock.unscaledTime + static_cast<double>(seconds) - kFixedStepTolerance;
    while (_clock.unscaledTime < end) {
        RunFrames(1);
    }
}

void World::RunFixedSteps() {
    // Fixed time catches up with game time in whole steps and the rest carries over: with a step
    // of 0.02, fixedTime 0 and time 0.05, two steps run and 0.01 is left for later frames. The cap
    // on deltaTime in Step also bounds how many steps one long frame causes. The loop needs a step
    // above zero to end.
    double step = static_cast<double>(_clock.fixedDeltaTime);
    while (_clock.fixedTime + step <= _clock.time + kFixedStepTolerance) {
        _clock.fixedTime += step;
        _clock.inFixedStep = true;
        UpdateBehaviours("FixedUpdate", [](Behaviour& behaviour) { behaviour.FixedUpdate(); });
        RunHooks(FramePhase::FixedStep);
        _routines->ResumeAfterFixedStep();
        _clock.inFixedStep = false;
    }
}

void World::UpdateBehaviours(const char* hook, void (*call)(Behaviour&)) {
    // Behaviours enabled during this pass join from the next one.
    std::size_t count = _updateList.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Null when the behaviour was disabled or destroyed, perhaps by an earlier call in this
        // very pass. Its slot stays in place, so the indices of the others hold.
        Behaviour* behaviour = _updateList[i];
        if (behaviour != nullptr && behaviour->_started) {
            Guarded(hook, behaviour, [&] { call(*behaviour); });
        }
    }
}

void World::RunPendingStarts() {
    // A Start may enable further behaviours; the loop goes on until their starts have run too.
    while (!_pendingStart.empty()) {
        // Starts asked for meanwhile go to the emptied list of the last pass, which keeps its room.
        std::vector<Ref<Behaviour>> pending = std::move(_pendingStart);
        _pendingStart = std::move(_spareStarts);
        _pendingStart.clear();
        // Hands the buffer back when the pass is left, keeping the larger of the two, so that
        // later passes can reuse its room instead of allocating.
        struct GiveBack {
            std::vector<Ref<Behaviour>>& pending;
            std::vector<Ref<Behaviour>>& spare;
            ~GiveBack() {
                pending.clear();
                if (spare.capacity() < pending.capacity()) {
                    spare = std::move(pending);
                }
            }
        } giveBack{pending, _spareStarts};
        for (const Ref<Behaviour>& entry : pending) {
            Behaviour* behaviour = entry.get();
            // A behaviour disabled before its Start is dropped here. Clearing _startPending lets
            // EnableComponent queue it again later; left set, it would keep the behaviour from
            // ever starting.
            if (behaviour == nullptr || behaviour->_started || !behaviour->_enableCalled) {
                if (behaviour != nullptr) {
                    behaviour->_startPending = false;
                }
                continue;
            }
            // Set before the call, so a Start that switches its own component off and on does not
            // queue a second one.
            behaviour->_started = true;
            behaviour->_startPending = false;
            Guarded("Start", behaviour, [&] { behaviour->Start(); });
        }
    }
}

FrameHook World::AddHook(FramePhase phase, std::function<void()> hook, int order) {
    const std::size_t index = PhaseIndex(phase);
    if (index >= kPhaseCount) {
        throw std::invalid_argument("Not a frame phase.");
    }
    std::uint64_t id = _nextHookId++;
    // The function is shared so that RunHooks can keep it alive while the entry is cleared under
    // it.
    Hook entry{id, order, std::make_shared<std::function<void()>>(std::move(hook))};
    // A hook added while its own phase is running first runs in the next pass of that phase.
    if (_runningHooks[index] > 0) {
        // The running list keeps its shape until the pass ends.
        _addedHooks[index].push_back(std::move(entry));
    } else {
        InsertHook(_hooks[index], std::move(entry));
    }
    return FrameHook(_token, phase, id);
}

void World::InsertHook(std::vector<Hook>& hooks, Hook hook) {
    // Lower orders run first and equal ones in the order they were added: upper_bound puts a new
    // hook of order 0 into orders 0, 0, 5 at index 2, behind the equal ones.
    auto place = std::upper_bound(hooks.begin(), hooks.end(), hook.order,
                                  [](int order, const Hook& other) { return order < other.order; });
    hooks.insert(place, std::move(hook));
}

void World::RemoveHook(FramePhase phase, std::uint64_t id) {
    const std::size_t index = PhaseIndex(phase);
    // Both lists are searched, since a hook can be added and removed within one pass. An id that
    // is in neither is ignored. The emptied entry stays until the phase next finishes a pass.
    for (auto* list : {&_hooks[index], &_addedHooks[index]}) {
        for (Hook& hook : *list) {
            if (hook.id == id) {
                // Cleared, not erased: the hook list may be running right now. The function is
                // released through a local, since its destruction may remove further hooks.
                hook.id = 0;
                std::shared_ptr<std::function<void()>> released = std::move(hook.run);
                released.reset();
                return;
            }
        }
    }
}

void World::RunHooks(FramePhase phase) {
    const std::size_t index = PhaseIndex(phase);
    auto& hooks = _hooks[index];
    // Passes of one phase can nest when a hook runs the phase again. Only the outermost, which
    // brings the count back to 0, may change the list's shape, because the others are still
    // indexing into it.
    ++_runningHooks[index];
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        if (hooks[i].id != 0) {
            // Held while it runs: the hook may remove itself.
            std::shared_ptr<std::function<void()>> run = hooks[i].run;
            Guarded("a frame hook", nullptr, *run);
        }
    }
    if (--_runningHooks[index] > 0) {
        return;
    }
    std::erase_if(hooks, [](const Hook& hook) { return hook.id == 0; });
    std::vector<Hook> added;
    added.swap(_addedHooks[index]);
    // Hooks removed again while they waited carry id 0 and are left out.
    for (Hook& hook : added) {
        if (hook.id != 0) {
            InsertHook(hooks, std::move(hook));
        }
    }
}

void World::Post(std::function<void()> work) {
    _posted.push_back(std::move(work));
}

void World::ResumeLater(std::coroutine_handle<> coroutine, double realtimeDue) {
    // The frame number is kept so that the coroutine resumes in a later frame at the earliest.
    _pendingResumes.push_back(PendingResume{coroutine, realtimeDue, _clock.frameCount});
}

void World::RunPostedWork() {
    std::vector<std::function<void()>> posted;
    // Swapped out first, so work posted by this work waits for the next frame instead of
    // prolonging the loop.
    posted.swap(_posted);
    for (auto& work : posted) {
        Guarded("posted work", nullptr, work);
    }
    // Due coroutines are taken off the list before the first one resumes, because a resumed
    // coroutine may call ResumeLater and grow the list.
    std::vector<std::coroutine_handle<>> due;
    std::erase_if(_pendingResumes, [&](const PendingResume& pending) {
        // Both conditions must hold: one queued in frame 7 with a due time already past resumes in
        // frame 8, not in 7.
        bool ready = pending.postedFrame < _clock.frameCount &&
                     pending.realtimeDue <= _clock.realtimeSinceStartup + kFixedStepTolerance;
        if (ready) {
            due.push_back(pending.coroutine);
        }
        return ready;
    });
    for (std::coroutine_handle<> coroutine : due) {
        coroutine.resume();
    }
}

// ---- scenes ----

Scene& World::CreateScene(std::string name) {
    // The new scene is not marked loaded here. It becomes active when there is no active scene,
    // even before it is loaded.
    _scenes.push_back(std::unique_ptr<Scene>(new Scene(*this, std::move(name), _nextSceneHandle++)));
    Scene& scene = *_scenes.back();
    if (_activeScene == nullptr) {
        _activeScene = &scene;
    }
    return scene;
}

void World::MarkLoaded(Scene& scene) {
    scene._isLoaded = true;
}

bool World::SetActiveScene(Scene& scene) {
    // A scene of another world is made active there; this world's active scene stays as it is.
    if (scene._world != this) {
        return scene._world->SetActiveScene(scene);
    }
    if (&scene == _keepAliveScene.get() || !scene._isLoaded) {
        Log::Error(Log::Format("Scene '{0}' cannot be made active: it is not a loaded scene.", scene.name()));
        return false;
    }
    _activeScene = &scene;
    return true;
}

Scene* World::GetSceneByHandle(int handle) {
    for (const auto& scene : _scenes) {
        if (scene->handle() == handle) {
            return scene.get();
        }
    }
    return nullptr;
}

Scene* World::GetSceneByName(const std::string& name) {
    for (const auto& scene : _scenes) {
        // With several scenes of one name, the earliest in the list that is loaded wins.
        // GetSceneByHandle also finds scenes that are not loaded.
        if (scene->name() == name && scene->isLoaded()) {
            return scene.get();
        }
    }
    return nullptr;
}

void World::RemoveScene(Scene& scene) {
    if (scene._world != this) {
        scene._world->RemoveScene(scene);
        return;
    }
    if (&scene == _keepAliveScene.get()) {
        return;
    }
    CurrentScope scope(*this);
    // Destroys at once, last root first. The hooks this runs still find the scene listed and
    // marked loaded.
    while (!scene._roots.empty()) {
        DestroyObjectNow(*scene._roots.back());
    }
    scene._isLoaded = false;
    // Looked up only after the destroy hooks have run, since they may create or remove scenes and
    // so shift positions in the list.
    auto found =
        std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (found == _scenes.end()) {
        return;
    }
    // Taken off the list before a successor is chosen, so that it cannot be picked itself; the
    // scene lives until this function returns.
    std::unique_ptr<Scene> removed = std::move(*found);
    _scenes.erase(found);
    if (_activeScene == removed.get()) {
        // The successor is the first loaded scene, else the first scene of any state, else a fresh
        // one. During shutdown there may be none.
        _activeScene = nullptr;
        for (const auto& candidate : _scenes) {
            if (candidate->_isLoaded) {
                _activeScene = candidate.get();
                break;
            }
        }
        if (_activeScene == nullptr && !_scenes.empty()) {
            _activeScene = _scenes.front().get();
        }
        if (_activeScene == nullptr && !_shuttingDown) {
            // There is always a scene to put new objects in.
            Scene& fresh = CreateScene("Untitled");
            fresh._isLoaded = true;
            _activeScene = &fresh;
        }
    }
}

// ---- destruction ----

void World::Destroy(Object* target, float delay) {
    if (target == nullptr || !target->alive()) {
        return;
    }
    if (World& owner = OwnerOf(*target); &owner != this) {
        owner.Destroy(target, delay);
        return;
    }
    // Without a positive delay the target goes when the queue is next processed, whatever the
    // clock says. A delay counts in game time, so it stretches with the time scale and stands
    // still at 0. Queuing a target twice does no harm: once it is gone, the other entry's Ref is
    // null.
    bool atFrameEnd = delay <= 0.0f;
    _destroyQueue.push_back(
        PendingDestroy{Ref<Object>(target), _clock.time + static_cast<double>(delay), atFrameEnd});
}

void World::DestroyImmediate(Object* target) {
    if (target == nullptr || !target->alive()) {
        return;
    }
    if (World& owner = OwnerOf(*target); &owner != this) {
        owner.DestroyImmediate(target);
        return;
    }
    CurrentScope scope(*this);
    if (auto* object = dynamic_cast<SceneObject*>(target)) {
        DestroyObjectNow(*object);
    } else if (auto* component = dynamic_cast<Component*>(target)) {
        DestroyComponentNow(*component);
    }
}

void World::ProcessDestroyQueue() {
    // Destroy hooks may ask for more destruction: those due now run in this same pass.
    for (std::size_t i = 0; i < _destroyQueue.size(); ++i) {
        // A copy, because hooks run by the destruction may append to the queue and move its
        // storage. The queued target is reset first, which marks the entry as done for the sweep
        // below.
        PendingDestroy entry = _destroyQueue[i];
        if (!entry.atFrameEnd && entry.dueTime > _clock.time + kFixedStepTolerance) {
            continue;
        }
        _destroyQueue[i].target.Reset();
        DestroyImmediate(entry.target.get());
    }
    // Also drops delayed entries whose target was destroyed some other way in the meantime.
    std::erase_if(_destroyQueue, [](const PendingDestroy& entry) { return entry.target == nullptr; });
}

void World::DestroyObjectNow(SceneObject& object) {
    // Destruction goes through the whole subtree phase by phase: mark, disable, call OnDestroy,
    // mark destroyed, free. Thus an OnDestroy hook still finds the other members' memory intact,
    // and no member is freed before all have had their hooks.
    if (object._beingDestroyed) {
        return;
    }
    std::vector<SceneObject*> tree;
    std::vector<SceneObject*> spared;
    CollectTreeToDestroy(object, tree, spared);
    for (SceneObject* member : tree) {
        // Marked before any disable or destroy hook runs, so hooks that destroy a member again
        // return at once, and Synchronize leaves the members alone.
        member->_beingDestroyed = true;
        StopRoutinesOf(*member);
    }
    for (SceneObject* member : tree) {
        for (std::size_t i = 0; i < member->_components.size(); ++i) {
            Component& component = *member->_components[i];
            if (component._enableCalled) {
                DisableComponent(component);
            }
        }
    }
    for (SceneObject* member : tree) {
        for (std::size_t i = 0; i < member->_components.size(); ++i) {
            Component& component = *member->_components[i];
            // A component that was never awoken, say on an object that was never active, gets no
            // OnDestroy unless it asks for one through destroyHookWithoutAwake.
            if (component._awoken || component.destroyHookWithoutAwake()) {
                Guarded("OnDestroy", &component, [&] { component.OnDestroy(); });
            }
        }
    }
    for (SceneObject* member : tree) {
        for (const auto& component : member->_components) {
            if (auto* behaviour = ComponentAs<Behaviour>(component.get())) {
                // The update list does not own its behaviours, so a slot still pointing here must
                // be nulled before the memory goes.
                if (behaviour->_updateSlot >= 0) {
                    _updateList[static_cast<std::size_t>(behaviour->_updateSlot)] = nullptr;
                    behaviour->_updateSlot = -1;
                    _updateListHasGaps = true;
                }
            }
            component->MarkDestroyed();
        }
        member->MarkDestroyed();
    }
    // Descendants whose own destruction is running (a destroy hook of theirs destroyed this object)
    // are finished, and freed, by that destruction.
    for (SceneObject* member : spared) {
        // Moved to another owner, because resetting `owned` below would free them along with this
        // object while their own destruction is still using them.
        Attach(Detach(*member), nullptr, _orphanedScene.get());
    }
    // Parents own their children, so releasing the top object frees the rest of the subtree.
    std::unique_ptr<SceneObject> owned = Detach(object);
    owned.reset();
}

void World::DestroyComponentNow(Component& component) {
    if (ComponentAs<Transform>(&component) != nullptr) {
        Log::Error("Can't destroy a Transform component: destroy its scene object instead.");
        return;
    }
    SceneObject& owner = *component._owner;
    // The destruction of the whole object, already under way, takes care of its components.
    if (owner._beingDestroyed) {
        return;
    }
    if (auto* host = ComponentAs<Behaviour>(&component)) {
        _routines->StopAllOf(*host);
    }
    // Its hooks may destroy its whole object at once: then that destruction has finished it.
    Ref<Component> self(&component);
    if (component._enableCalled) {
        DisableComponent(component);
    }
    if (self != nullptr && (component._awoken || component.destroyHookWithoutAwake())) {
        // Cleared before the call, so a nested destroy of this component from its own hook no
        // longer finds it awake.
        component._awoken = false;
        Guarded("OnDestroy", &component, [&] { component.OnDestroy(); });
    }
    if (self == nullptr) {
        return;
    }
    if (auto* behaviour = ComponentAs<Behaviour>(&component)) {
        // Its last hooks may have started routines on it: they end with it.
        _routines->StopAllOf(*behaviour);
        if (behaviour->_updateSlot >= 0) {
            _updateList[static_cast<std::size_t>(behaviour->_updateSlot)] = nullptr;
            behaviour->_updateSlot = -1;
            _updateListHasGaps = true;
        }
    }
    component.MarkDestroyed();
    auto& components = owner._components;
    auto found = std::find_if(components.begin(), components.end(),
                              [&](const auto& candidate) { return candidate.get() == &component; });
    if (found != components.end()) {
        // Moved out before the erase, so the destructor runs when the component list is already
        // whole again.
        std::unique_ptr<Component> removed = std::move(*found);
        components.erase(found);
    }
}

void World::CompactUpdateList() {
    if (!_updateListHasGaps) {
        return;
    }
    // Keeps the order and renumbers: A, null, B becomes A, B, and B's slot goes from 2 to 1. It
    // must not happen during a pass of UpdateBehaviours, which would then skip behaviours.
    std::erase(_updateList, nullptr);
    for (std::size_t i = 0; i < _updateList.size(); ++i) {
        _updateList[i]->_updateSlot = static_cast<std::ptrdiff_t>(i);
    }
    _updateListHasGaps = false;
}

// ---- hierarchy ownership ----

std::unique_ptr<SceneObject> World::Detach(SceneObject& object) {
    // A root is listed by its scene, any other object by its parent. The caller receives sole
    // ownership: letting the result go frees the whole subtree, and until Attach the object has
    // neither parent nor scene.
    auto& siblings = object._parent != nullptr ? object._parent->_children : object._scene->_roots;
    auto found = std::find_if(siblings.begin(), siblings.end(),
                              [&](const auto& candidate) { return candidate.get() == &object; });
    if (found == siblings.end()) {
        throw std::logic_error("Scene object '" + object._name + "' is missing from its parent.");
    }
    std::unique_ptr<SceneObject> owned = std::move(*found);
    siblings.erase(found);
    if (object._parent != nullptr) {
        // Noted while the old parent is still known; Attach notes the arrival at the new one.
        object._parent->_transform->NoteHierarchyChanged();
    }
    object._parent = nullptr;
    object._scene = nullptr;
    return owned;
}

void World::Attach(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene) {
    SceneObject& attached = *object;
    // Only roots carry a scene pointer, so with a parent given `scene` is ignored. The object
    // becomes the last sibling. Active state is not worked out here: a caller that changes the
    // parent needs OnHierarchyChanged for that.
    if (parent != nullptr) {
        attached._parent = parent;
        attached._scene = nullptr;
        parent->_children.push_back(std::move(object));
        parent->_transform->NoteHierarchyChanged();
    } else {
        attached._parent = nullptr;
        attached._scene = scene;
        scene->_roots.push_back(std::move(object));
    }
}

void World::DontDestroyOnLoad(SceneObject* target) {
    if (target == nullptr || !target->alive()) {
        return;
    }
    if (World& owner = OwnerOf(*target); &owner != this) {
        owner.DontDestroyOnLoad(target);
        return;
    }
    // Only roots belong to a scene directly, so asking for a nested object keeps its whole tree
    // alive. The tree's top stays a root, which leaves its active state unchanged.
    SceneObject* root = target;
    while (root->_parent != nullptr) {
        root = root->_parent;
    }
    if (root->_scene == _keepAliveScene.get()) {
        return;
    }
    Attach(Detach(*root), nullptr, _keepAliveScene.get());
}

// ---- objects handed out again ----

void World::AddObjectWork(ObjectWork& work) {
    // Held by raw pointer: the work must be removed with RemoveObjectWork before it is destroyed.
    _objectWork.push_back(&work);
}

void World::RemoveObjectWork(ObjectWork& work) {
    std::erase(_objectWork, &work);
}

void World::StopWorkOf(SceneObject& root) {
    if (World& owner = root.world(); &owner != this) {
        owner.StopWorkOf(root);
        return;
    }
    CurrentScope scope(*this);
    // Stopping work may run code (a tween's kill callback, say) that hands more objects back: each
    // call keeps the part of the list past its caller's, and reads it by index.
    const std::size_t start = _stoppingTree.size();
    // Cuts the list back however the call is left. If the outer call uses entries 0 to 4, a nested
    // one for two objects takes 5 and 6 and then shrinks the list to five again.
    struct Trim {
        std::vector<SceneObject*>& tree;
        std::size_t start;
        ~Trim() { tree.resize(start); }
    } trim{_stoppingTree, start};
    CollectTree(root, _stoppingTree);
    const std::size_t end = _stoppingTree.size();
    for (std::size_t i = start; i < end; ++i) {
        StopRoutinesOf(*_stoppingTree[i]);
    }
    for (std::size_t i = 0; i < _objectWork.size(); ++i) {
        // A view of this call's part, taken afresh: nested calls may have moved the list.
        _objectWork[i]->StopWorkOf(std::span<SceneObject* const>(_stoppingTree.data() + start, end - start));
    }
}

// ---- lifecycle ----

World::ActivationBatch::ActivationBatch(World& world)
    : _world(world) {
    ++_world._activationBatchDepth;
}

World::ActivationBatch::~ActivationBatch() {
    // Only the outermost batch does the work: of two nested ones, the inner takes the depth from 2
    // to 1 and returns, the outer takes it to 0 and goes on.
    if (--_world._activationBatchDepth > 0) {
        return;
    }
    // Hooks may touch more objects; those join the list and are handled in this same loop.
    CurrentScope scope(_world);
    // An object may be listed several times; once its components match its state, a further
    // Synchronize calls no hooks. One destroyed while the batch was open gives null and is
    // skipped.
    for (std::size_t i = 0; i < _world._batchedObjects.size(); ++i) {
        if (SceneObject* object = _world._batchedObjects[i].get()) {
            _world.Synchronize(*object);
        }
    }
    _world._batchedObjects.clear();
}

void World::OnComponentAdded(Component& component) {
    SceneObject& owner = *component._owner;
    if (_activationBatchDepth > 0) {
        _batchedObjects.emplace_back(&owner);
        return;
    }
    CurrentScope scope(*this);
    Synchronize(owner);
}

void World::RecomputeActive(SceneObject& object, std::vector<Ref<SceneObject>>& changed) {
    // Parents are settled before their children, which read the result: an object with _activeSelf
    // true under an inactive parent is inactive.
    bool parentActive = object._parent == nullptr || object._parent->_activeInHierarchy;
    bool active = object._activeSelf && parentActive;
    if (active != object._activeInHierarchy) {
        object._activeInHierarchy = active;
    }
    // Listed even when its activity did not change. Synchronize then finds nothing to enable or
    // disable there.
    changed.emplace_back(&object);
    for (const auto& child : object._children) {
        RecomputeActive(*child, changed);
    }
}

void World::OnHierarchyChanged(SceneObject& root) {
    // The objects touched lie past those of the calls under way further up (hooks may change more).
    const std::size_t start = _touched.size();
    struct Trim {
        std::vector<Ref<SceneObject>>& touched;
        std::size_t start;
        ~Trim() { touched.resize(start); }
    } trim{_touched, start};
    // Flags of the whole subtree are settled before the first hook runs, so no hook sees it half
    // switched.
    RecomputeActive(root, _touched);
    if (_activationBatchDepth > 0) {
        for (std::size_t i = start; i < _touched.size(); ++i) {
            _batchedObjects.push_back(std::move(_touched[i]));
        }
        return;
    }
    CurrentScope scope(*this);
    const std::size_t end = _touched.size();
    for (std::size_t i = start; i < end; ++i) {
        // Synchronize reads the flags as they are now, not as they were when listed, so a change
        // made by an earlier hook counts. Objects that hook destroyed are skipped.
        if (SceneObject* live = _touched[i].get()) {
            Synchronize(*live);
        }
    }
}

void World::SynchronizeTree(SceneObject& root) {
    std::vector<SceneObject*> tree;
    CollectTree(root, tree);
    // Turned into handles before any hook runs, since a hook for one object may destroy others in
    // the list.
    std::vector<Ref<SceneObject>> handles(tree.begin(), tree.end());
    for (const Ref<SceneObject>& object : handles) {
        if (SceneObject* live = object.get()) {
            Synchronize(*live);
        }
    }
}

// Brings every component of the object in line with its active state: awake and enable components of
// an active object that are not yet, disable those of an inactive one.
void World::Synchronize(SceneObject& object) {
    if (object._beingDestroyed) {
        return;
    }
    Ref<SceneObject> self(&object);
    if (!object._activeInHierarchy) {
        // Routines end with the object's activity. DisableComponent does not stop them, so they
        // are not tied to the component's own switch.
        StopRoutinesOf(object);
    }
    // By index: hooks may add components.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Ref<Component> handle(object._components[i].get());
        Component& component = *handle;
        if (object._activeInHierarchy) {
            if (!component._awoken) {
                // Set first, so that an Awake which changes the hierarchy and lands here again
                // does not awaken the component twice.
                component._awoken = true;
                Guarded("Awake", &component, [&] { component.Awake(); });
            }
            // Awake may have destroyed the component or its object, leaving the references
            // dangling, so the handles are checked before either is touched.
            if (self == nullptr || handle == nullptr || object._beingDestroyed) {
                return;
            }
            // Read again because Awake may have switched the object or component off. A disabled
            // component of an active object is awoken but not enabled. Each component gets Awake
            // and OnEnable before the next one gets its Awake.
            if (object._activeInHierarchy && component._enabled && !component._enableCalled) {
                EnableComponent(component);
            } else if (!component._enabled && component._enableCalled) {
                // Switched off while an activation batch was open.
                DisableComponent(component);
            }
        } else if (component._enableCalled) {
            DisableComponent(component);
        }
        if (self == nullptr || object._beingDestroyed) {
            return;
        }
    }
}

void World::StopRoutinesOf(SceneObject& object) {
    for (const auto& component : object._components) {
        if (auto* host = ComponentAs<Behaviour>(component.get())) {
            _routines->StopAllOf(*host);
        }
    }
}

void World::EnableComponent(Component& component) {
    component._enableCalled = true;
    if (auto* behaviour = ComponentAs<Behaviour>(&component)) {
        // Behaviours update in the order they were enabled; one switched off and on again joins at
        // the end.
        if (behaviour->_updateSlot < 0) {
            behaviour->_updateSlot = static_cast<std::ptrdiff_t>(_updateList.size());
            _updateList.push_back(behaviour);
        }
        // Start is queued once: switching off and on before it has run keeps the entry already
        // waiting.
        if (!behaviour->_started && !behaviour->_startPending) {
            behaviour->_startPending = true;
            _pendingStart.emplace_back(behaviour);
        }
    }
    component._owner->_transform->NoteHierarchyChanged();
    Guarded("OnEnable", &component, [&] { component.OnEnable(); });
}

void World::DisableComponent(Component& component) {
    component._enableCalled = false;
    if (auto* behaviour = ComponentAs<Behaviour>(&component)) {
        if (behaviour->_updateSlot >= 0) {
            // Nulled rather than erased, since a pass over the list may be under way. A behaviour
            // disabled by one ahead of it gets no call in that pass.
            _updateList[static_cast<std::size_t>(behaviour->_updateSlot)] = nullptr;
            behaviour->_updateSlot = -1;
            _updateListHasGaps = true;
        }
    }
    component._owner->_transform->NoteHierarchyChanged();
    Guarded("OnDisable", &component, [&] { component.OnDisable(); });
}

void World::SetComponentEnabled(Component& component, bool value) {
    if (!component.canBeDisabled() || component._enabled == value) {
        return;
    }
    component._enabled = value;
    SceneObject& owner = *component._owner;
    // With a batch open only the flag changes, and Synchronize acts on its final value: switching
    // on and off again within one batch calls no hooks. For an object being destroyed the flag is
    // merely stored.
    if (owner._beingDestroyed || _activationBatchDepth > 0) {
        if (_activationBatchDepth > 0) {
            _batchedObjects.emplace_back(&owner);
        }
        return;
    }
    CurrentScope scope(*this);
    // A component not yet awoken is left to Synchronize, which calls Awake first. Inside its own
    // Awake it already counts as awoken, so enabling it there calls OnEnable at once.
    if (value && owner._activeInHierarchy && component._awoken && !component._enableCalled) {
        EnableComponent(component);
    } else if (!value && component._enableCalled) {
        DisableComponent(component);
    }
}

} // namespace Engine
