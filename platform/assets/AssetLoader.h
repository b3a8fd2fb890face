#pragma once

#include "platform/assets/LoadHandle.h"
#include "platform/engine/core/FrameHook.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/tasks/Task.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {
class SceneObject;
class Transform;
class World;
} // namespace Engine

namespace Assets {

// Loads assets on demand by key (an asset path below the assets root, as an asset reference holds
// it), on top of the engine's asset store. Each key has one shared load, counted once per caller:
// the asset stays loaded while any caller holds its count and unloads when the last one is released.
// A load completes in the loader's BeforeUpdate hook of a later frame (one frame after the request
// unless SetLoadFrames asks for more), never inside the call that asks for it. Everything is local:
// there are no remote catalogues or downloads.
//
// Bad input never throws here and leaves nothing counted: an empty or unknown key, a file that does
// not read (the engine's reader logs the file, object and field) and an asset of another class than
// asked for each fail the caller's task with an AssetLoadError whose message (also logged) names the
// key.
//
// One loader per engine world (`world.Service<Assets::AssetLoader>()`, or `current()`).
class AssetLoader {
public:
    explicit AssetLoader(Engine::World& world);
    ~AssetLoader();
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;

    // The current engine world's loader (throws std::logic_error when no world exists).
    static AssetLoader& current();

    // Counts a load of the key for the caller and starts it unless it is loading or loaded already.
    template <typename T>
    LoadHandle<T> LoadAsync(std::string_view key);
    // Drops the handle's count once; a second release of the same count is logged and ignored. At no
    // count left the asset unloads. Releasing a failed handle does nothing.
    template <typename T>
    void Release(const LoadHandle<T>& handle) {
        ReleaseTicket(handle._ticket.get());
    }
    // Whether the key has a load under way or done that is not released.
    bool HasLoad(std::string_view key) const;
    // Whether the key's load has succeeded and is not released.
    bool IsLoaded(std::string_view key) const;
    // The callers counting the key's load (0 without one).
    int LoadCount(std::string_view key) const;

    // Counts a load of the key's template and, on a later frame, makes a copy of it under parent
    // (local placement; at the root of the active scene for nullptr). The copy's count is dropped by
    // ReleaseInstance, which also destroys it, or once when the copy is destroyed any other way. Fails
    // like LoadAsync, also for an asset that is not a template and for a parent destroyed meanwhile.
    Engine::Task<Engine::SceneObject*> InstantiateAsync(std::string_view key,
                                                        Engine::Transform* parent = nullptr);
    // Destroys a copy made by InstantiateAsync and drops its count; false (logged) for any other
    // object, or one already released.
    bool ReleaseInstance(Engine::SceneObject* instance);

    // Frames from a request to its completion (at least 1); for tests that hold loads.
    void SetLoadFrames(int frames);
    int loadFrames() const { return _loadFrames; }

    // Nothing is remote: no catalogue updates, no download sizes, downloads finished at once.
    Engine::Task<std::vector<std::string>> CheckForCatalogUpdates();
    Engine::Task<std::int64_t> GetDownloadSizeAsync(std::string_view key);
    Engine::Task<> DownloadDependenciesAsync(std::string_view key);
    Engine::Task<> UpdateCatalogs(const std::vector<std::string>& catalogs);

private:
    // The operation of the key, made and scheduled when there is none; counts the ticket's caller.
    std::shared_ptr<LoadTicket> Count(std::string_view key);
    // Runs work for the ticket once its load has ended (on a later frame when it already has).
    void WhenDone(const std::shared_ptr<LoadTicket>& ticket, std::function<void()> work);
    // Fails the caller's count for a class mismatch: logged, uncounted.
    void FailTicket(LoadTicket& ticket, std::string message);
    // Gives the ticket its load's failure; false when the load succeeded.
    static bool TakeFailure(LoadTicket& ticket);
    void ReleaseTicket(LoadTicket* ticket);
    void OnBeforeUpdate();
    void Finish(LoadOperation& operation);
    static std::string WrongClassMessage(std::string_view key, const Engine::Asset& asset,
                                         std::type_index expected);

    Engine::World& _world;
    Engine::FrameHook _hook;
    int _loadFrames = 1;
    std::map<std::string, std::shared_ptr<LoadOperation>, std::less<>> _operations;
    // Loads to finish, in request order.
    std::vector<std::shared_ptr<LoadOperation>> _pending;
    struct Delivery {
        int dueFrame;
        std::function<void()> work;
    };
    std::vector<Delivery> _deliveries;
    // Read by the copies' release components, which may outlive the loader at shutdown.
    std::shared_ptr<AssetLoader*> _self;
};

template <typename T>
LoadHandle<T> AssetLoader::LoadAsync(std::string_view key) {
    std::shared_ptr<LoadTicket> ticket = Count(key);
    Engine::TaskCompletionSource<T*> completion;
    WhenDone(ticket, [this, ticket, completion]() mutable {
        if (ticket->released && ticket->status != LoadStatus::Failed) {
            return;
        }
        if (ticket->status == LoadStatus::None && !TakeFailure(*ticket)) {
            Engine::Asset* asset = ticket->operation->asset.get();
            if (dynamic_cast<T*>(asset) == nullptr) {
                FailTicket(*ticket, WrongClassMessage(ticket->operation->key, *asset, typeid(T)));
            } else {
                ticket->status = LoadStatus::Succeeded;
            }
        }
        if (ticket->status == LoadStatus::Succeeded) {
            completion.SetResult(static_cast<T*>(ticket->operation->asset.get()));
        } else {
            completion.SetException(std::make_exception_ptr(AssetLoadError(ticket->error)));
        }
    });
    return LoadHandle<T>(std::move(ticket), completion.task());
}

} // namespace Assets
