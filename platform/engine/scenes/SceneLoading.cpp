/*
 * Queues scene loads and unloads and carries them out at the end of a frame. Load and Unload check
 * the request and append an operation; Advance works from the front of the queue, so an operation
 * waits for those ahead of it. Activate then fills the scene in the world this object belongs to.
 * Operations name their scene by handle and look it up again when their turn comes, since it may
 * be gone by then.
 */
#include "platform/engine/scenes/SceneLoading.h"

#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

namespace Engine {

namespace {
constexpr float kLoadedProgress = 0.9f;
}

SceneLoading::SceneLoading(World& world)
    : _world(world)
    , _hook(world.AddHook(FramePhase::EndOfFrame, [this] { Advance(); })) {}

// A registered scene hides one of the same name from the source.
std::optional<SceneFiller> SceneLoading::Find(const std::string& name) const {
    auto found = _registered.find(name);
    if (found != _registered.end()) {
        return found->second;
    }
    return _source ? _source(name) : std::nullopt;
}

AsyncOperation SceneLoading::Load(const std::string& name, LoadSceneMode mode, bool immediate) {
    std::optional<SceneFiller> filler = Find(name);
    if (!filler) {
        Log::Error(Log::Format("Scene '{0}' couldn't be loaded: no such scene is known.", name));
        return {};
    }
    Scene& scene = _world.CreateScene(name);
    auto state = std::make_shared<AsyncOperationState>();
    _queue.push_back(Operation{state, scene.handle(), std::move(*filler), mode, false, immediate});
    return AsyncOperation(state);
}

AsyncOperation SceneLoading::Unload(Scene& scene) {
    std::size_t loaded = 0;
    for (std::size_t i = 0; i < _world.sceneCount(); ++i) {
        loaded += _world.GetSceneAt(i).isLoaded() ? 1u : 0u;
    }
    if (&scene == &_world.dontDestroyOnLoadScene() || !scene.isLoaded() || loaded <= 1) {
        Log::Error(
            Log::Format("Scene '{0}' can't be unloaded: only another loaded scene can be.", scene.name()));
        return {};
    }
    auto state = std::make_shared<AsyncOperationState>();
    _queue.push_back(Operation{state, scene.handle(), {}, LoadSceneMode::Additive, true, true});
    return AsyncOperation(state);
}

void SceneLoading::AbandonQueued() {
    std::deque<Operation> abandoned;
    abandoned.swap(_queue);
    for (Operation& operation : abandoned) {
        operation.state->Abandon();
    }
}

void SceneLoading::Advance() {
    while (!_queue.empty()) {
        Operation& operation = _queue.front();
        if (!operation.unload && !operation.immediate) {
            // With nothing ahead of it, a load queued during frame 5 reaches 0.9 in that frame's
            // pass and can activate at the end of frame 6. While its activation is held, it also
            // holds back what is queued behind it.
            if (operation.state->progress < kLoadedProgress) {
                operation.state->progress = kLoadedProgress;
                return;
            }
            if (!operation.state->allowSceneActivation) {
                return;
            }
        }
        // Taken off the queue before it runs, as fillers and callbacks may queue more operations.
        // An immediate one added that way can still run in this pass.
        Operation current = std::move(operation);
        _queue.pop_front();
        if (current.unload) {
            if (Scene* scene = _world.GetSceneByHandle(current.scene)) {
                _world.RemoveScene(*scene);
            }
        } else {
            Activate(current);
        }
        current.state->Complete();
    }
}

void SceneLoading::Activate(Operation& operation) {
    Scene* scene = _world.GetSceneByHandle(operation.scene);
    if (scene == nullptr) {
        return;
    }
    // The scene's objects are made in this world, also when another one is current.
    World::CurrentScope scope(_world);
    if (operation.mode == LoadSceneMode::Single) {
        // Goes backwards so that a removal doesn't shift the scenes still to be visited.
        for (std::size_t i = _world.sceneCount(); i-- > 0;) {
            Scene& other = _world.GetSceneAt(i);
            if (&other != scene && other.isLoaded()) {
                _world.RemoveScene(other);
            }
        }
    }
    int previous = _world.activeScene().handle();
    _world.MarkLoaded(*scene);
    // Has to come before the filler runs: the one made by UseSceneFiles relies on its scene being
    // active.
    _world.SetActiveScene(*scene);
    bool built = false;
    {
        // This scope closes before the previous scene is made active again, so the batch ends with
        // the new scene still active.
        World::ActivationBatch batch(_world);
        try {
            built = operation.filler(*scene);
        } catch (const std::exception& error) {
            Log::Error(Log::Format("Scene '{0}' failed to load: {1}", scene->name(), error.what()));
        }
    }
    // After an exception this adds a second message. The scene stays marked as loaded, and its
    // operation still completes.
    if (!built) {
        Log::Error(Log::Format("Scene '{0}' could not be built.", scene->name()));
    }
    if (operation.mode == LoadSceneMode::Additive) {
        if (Scene* before = _world.GetSceneByHandle(previous); before != nullptr && before->isLoaded()) {
            _world.SetActiveScene(*before);
        }
    }
}

} // namespace Engine
