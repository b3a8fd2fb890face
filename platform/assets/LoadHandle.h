#pragma once

#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/tasks/Task.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Assets {

class AssetLoader;

// How a load ended, or that it has not yet.
enum class LoadStatus { None, Succeeded, Failed };

// The failure of a load: an empty or unknown key, a file that does not read, an asset of another
// class than asked for.
class AssetLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One load of one key, shared by every caller that asked for that key while it was loaded or
// loading. It holds the asset while any caller counts it.
struct LoadOperation {
    std::string key;
    LoadStatus status = LoadStatus::None;
    Engine::AssetRef<Engine::Asset> asset;
    std::string error;
    int count = 0;
    int dueFrame = 0;
    // Whether the loader still lists it (a load whose callers all let go is dropped).
    bool listed = true;
    // Run once when the load ends, in the order the callers asked.
    std::vector<std::function<void()>> waiting;
};

// One caller's count on a load. Copies are the same count: releasing one of them releases all.
struct LoadTicket {
    std::shared_ptr<LoadOperation> operation;
    bool released = false;
    // The caller's own outcome: a load that succeeded with an asset of another class fails for it.
    LoadStatus status = LoadStatus::None;
    std::string error;
};

// What a caller of AssetLoader::LoadAsync holds: the progress, the outcome and the result of the
// load, and a task completing with it. Empty when default-made.
template <typename T>
class LoadHandle {
public:
    LoadHandle() = default;

    bool valid() const { return _ticket != nullptr; }
    // 0 until the load has ended, then 1.
    float PercentComplete() const { return IsDone() ? 1.0f : 0.0f; }
    bool IsDone() const { return _ticket != nullptr && _ticket->status != LoadStatus::None; }
    LoadStatus Status() const { return _ticket != nullptr ? _ticket->status : LoadStatus::None; }
    // The asset once the load succeeded and while the handle is not released, else nullptr.
    T* Result() const {
        if (_ticket == nullptr || _ticket->released || _ticket->status != LoadStatus::Succeeded) {
            return nullptr;
        }
        return static_cast<T*>(_ticket->operation->asset.get());
    }
    // Why the load failed; empty otherwise.
    const std::string& error() const {
        static const std::string none;
        return _ticket != nullptr ? _ticket->error : none;
    }
    // Completes with the asset, or fails with an AssetLoadError, on the frame the load ends.
    Engine::Task<T*> Task() const { return _task; }
    // Whether this count is still held (not released, not failed).
    bool IsHeld() const { return _ticket != nullptr && !_ticket->released; }
    const std::string& key() const {
        static const std::string none;
        return _ticket != nullptr ? _ticket->operation->key : none;
    }

private:
    friend class AssetLoader;
    LoadHandle(std::shared_ptr<LoadTicket> ticket, Engine::Task<T*> task)
        : _ticket(std::move(ticket))
        , _task(std::move(task)) {}

    std::shared_ptr<LoadTicket> _ticket;
    Engine::Task<T*> _task;
};

} // namespace Assets
