/*
 * Keeps one counted load per key and moves it from request to result over frames. A request goes
 * through Count, which finds or schedules the shared operation, and WhenDone, which queues the
 * caller's work. The BeforeUpdate hook then finishes the loads that are due and runs that work.
 * Each caller has its own ticket, so one caller can fail on a load that succeeds for another.
 * ReleaseTicket takes counts back and unloads the asset at zero; copies reach it through a
 * component that sits on them.
 */
#include "platform/assets/AssetLoader.h"

#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/FieldContext.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace Assets {

namespace {

// Sits on each copy made by InstantiateAsync and drops the copy's count once: when the copy is
// released, or when it is destroyed any other way (its scene unloaded, say).
class InstanceCount final : public Engine::Component {
public:
    // The release function is passed in because ReleaseTicket is private to the loader and this
    // class is no friend of it; a lambda written inside a loader's method may call it.
    InstanceCount(std::shared_ptr<LoadTicket> ticket, std::weak_ptr<AssetLoader*> loader,
                  void (*release)(AssetLoader&, const std::shared_ptr<LoadTicket>&))
        : _ticket(std::move(ticket))
        , _loader(std::move(loader))
        , _release(release) {}

    // Drops the count now; false when it was dropped before.
    bool Drop() {
        if (_ticket == nullptr) {
            return false;
        }
        // The field is emptied before the release runs, so a Drop reached again from within it, or
        // later from OnDestroy, returns false and the count falls once.
        std::shared_ptr<LoadTicket> ticket = std::move(_ticket);
        _ticket = nullptr;
        // The lock fails once the loader is gone; the copy then lets go of its ticket without
        // calling into the loader.
        if (const std::shared_ptr<AssetLoader*> loader = _loader.lock()) {
            _release(**loader, ticket);
        }
        return true;
    }

protected:
    void OnDestroy() override { Drop(); }
    bool destroyHookWithoutAwake() const override { return true; }

private:
    std::shared_ptr<LoadTicket> _ticket;
    std::weak_ptr<AssetLoader*> _loader;
    void (*_release)(AssetLoader&, const std::shared_ptr<LoadTicket>&);
};

} // namespace

// The shared pointer to this expires with the loader, which is how copies that outlive it can
// tell.
AssetLoader::AssetLoader(Engine::World& world)
    : _world(world)
    , _self(std::make_shared<AssetLoader*>(this)) {
    _hook = world.AddHook(Engine::FramePhase::BeforeUpdate, [this] { OnBeforeUpdate(); });
}

AssetLoader::~AssetLoader() = default;

AssetLoader& AssetLoader::current() {
    return Engine::World::current().Service<AssetLoader>();
}

// Zero and negative values become 1, so a load cannot complete in the frame that asked for it.
// Loads already requested keep the due frame they were given.
void AssetLoader::SetLoadFrames(int frames) {
    _loadFrames = std::max(frames, 1);
}

bool AssetLoader::HasLoad(std::string_view key) const {
    return _operations.find(key) != _operations.end();
}

bool AssetLoader::IsLoaded(std::string_view key) const {
    const auto found = _operations.find(key);
    return found != _operations.end() && found->second->status == LoadStatus::Succeeded;
}

int AssetLoader::LoadCount(std::string_view key) const {
    const auto found = _operations.find(key);
    return found != _operations.end() ? found->second->count : 0;
}

// A new key is due at the current frame plus _loadFrames: asked for in frame 10 with 3 load
// frames, it finishes in frame 13. A key that is listed already only gains a count, so a later
// caller does not push the due frame back.
std::shared_ptr<LoadTicket> AssetLoader::Count(std::string_view key) {
    auto found = _operations.find(key);
    if (found == _operations.end()) {
        auto operation = std::make_shared<LoadOperation>();
        operation->key = std::string(key);
        operation->dueFrame = _world.clock().frameCount + _loadFrames;
        _pending.push_back(operation);
        found = _operations.emplace(operation->key, std::move(operation)).first;
    }
    ++found->second->count;
    auto ticket = std::make_shared<LoadTicket>();
    ticket->operation = found->second;
    return ticket;
}

// Work for a load under way joins the operation's own list. For a load that has ended that list
// was run already, so the work becomes a delivery for the next frame, whatever _loadFrames says.
void AssetLoader::WhenDone(const std::shared_ptr<LoadTicket>& ticket, std::function<void()> work) {
    LoadOperation& operation = *ticket->operation;
    if (operation.status == LoadStatus::None) {
        operation.waiting.push_back(std::move(work));
    } else {
        _deliveries.push_back(Delivery{_world.clock().frameCount + 1, std::move(work)});
    }
}

// Serves the failures of a single caller, whose shared load succeeded. The release must come
// before the status is set: ReleaseTicket returns at once for a failed ticket, and the count would
// stay held.
void AssetLoader::FailTicket(LoadTicket& ticket, std::string message) {
    Log::Error(message);
    ticket.error = std::move(message);
    ReleaseTicket(&ticket);
    ticket.status = LoadStatus::Failed;
}

// Marks the ticket released without calling ReleaseTicket, because Finish has already set the
// failed operation's count to 0 and taken it off the map.
bool AssetLoader::TakeFailure(LoadTicket& ticket) {
    if (ticket.operation->status != LoadStatus::Failed) {
        return false;
    }
    ticket.status = LoadStatus::Failed;
    ticket.error = ticket.operation->error;
    ticket.released = true;
    return true;
}

void AssetLoader::ReleaseTicket(LoadTicket* ticket) {
    if (ticket == nullptr) {
        Log::Warning("An empty asset load handle cannot be released");
        return;
    }
    // A failed ticket gave its count back when it failed, so releasing it is silent rather than a
    // second release.
    if (ticket->status == LoadStatus::Failed) {
        return;
    }
    if (ticket->released) {
        Log::Warning(Log::Format("The load of asset \"{0}\" was released already", ticket->operation->key));
        return;
    }
    ticket->released = true;
    LoadOperation& operation = *ticket->operation;
    // With two callers the first release leaves 1 and stops here; the second reaches 0 and goes on
    // to drop the load.
    if (--operation.count > 0 || !operation.listed) {
        return;
    }
    operation.listed = false;
    // Kept alive by the ticket while the map lets go of it.
    _operations.erase(operation.key);
    // A load released before its due frame must leave the pending list as well, or the hook would
    // still read the file for nobody.
    _pending.erase(std::remove_if(_pending.begin(), _pending.end(),
                                  [&operation](const auto& pending) { return pending.get() == &operation; }),
                   _pending.end());
    operation.waiting.clear();
    Engine::Asset* asset = operation.asset.get();
    if (asset == nullptr) {
        return;
    }
    // The life record is taken while the asset is certainly there, so that it can still be asked
    // after the reference is reset whether there is anything left to unload.
    const std::shared_ptr<const Engine::ObjectLife> life = asset->life();
    operation.asset.Reset();
    if (life->alive) {
        Engine::Assets::Unload(*asset);
    }
}

// Runs once per frame: the loads that are due finish first, then the deliveries for loads that had
// ended earlier.
void AssetLoader::OnBeforeUpdate() {
    const int frame = _world.clock().frameCount;
    // Taken out first: what runs may ask for more loads, which wait for a later frame.
    std::vector<std::shared_ptr<LoadOperation>> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        if ((*it)->dueFrame <= frame) {
            due.push_back(std::move(*it));
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    std::vector<std::function<void()>> deliveries;
    for (auto it = _deliveries.begin(); it != _deliveries.end();) {
        if (it->dueFrame <= frame) {
            deliveries.push_back(std::move(it->work));
            it = _deliveries.erase(it);
        } else {
            ++it;
        }
    }
    for (const std::shared_ptr<LoadOperation>& operation : due) {
        // Work run by an earlier load in this loop may release a later one. That one has left
        // _pending already, so ReleaseTicket cannot remove it there and only this flag stops it
        // from loading.
        if (operation->listed) {
            Finish(*operation);
        }
    }
    for (std::function<void()>& work : deliveries) {
        work();
    }
}

// Reads the asset, settles the operation's status and runs the waiting callers. The caller must
// keep the operation alive, since a failure erases it from the map.
void AssetLoader::Finish(LoadOperation& operation) {
    std::string error;
    if (operation.key.empty()) {
        error = "An asset cannot be loaded by an empty key";
    } else {
        const std::optional<std::filesystem::path> file = Engine::Assets::FileOf(operation.key);
        std::error_code ignored;
        // The error code selects the overload that does not throw; a path that cannot be examined
        // counts as no file.
        if (!file || !std::filesystem::is_regular_file(*file, ignored)) {
            error = Log::Format("There is no asset with key \"{0}\"", operation.key);
        } else {
            operation.asset = Engine::Assets::Load<Engine::Asset>(operation.key);
            if (operation.asset == nullptr) {
                error = Log::Format("The asset with key \"{0}\" could not be read", operation.key);
            }
        }
    }
    if (error.empty()) {
        operation.status = LoadStatus::Succeeded;
    } else {
        Log::Error(error);
        operation.status = LoadStatus::Failed;
        operation.error = error;
        // A failed load leaves the map at once, so the next request for the key starts afresh
        // instead of getting the old error.
        operation.count = 0;
        operation.listed = false;
        _operations.erase(operation.key);
    }
    // The list is moved out before it runs because a caller may release its count from within its
    // work, and ReleaseTicket clears operation.waiting. The status is set by now, so new requests
    // for the key become deliveries.
    std::vector<std::function<void()>> waiting = std::move(operation.waiting);
    operation.waiting.clear();
    for (std::function<void()>& work : waiting) {
        work();
    }
}

// The typeid of the reference gives the asset's actual class, not Engine::Asset.
std::string AssetLoader::WrongClassMessage(std::string_view key, const Engine::Asset& asset,
                                           std::type_index expected) {
    return Log::Format("The asset with key \"{0}\" is a {1}, not a {2}", key,
                       Engine::DescribeType(typeid(asset)), Engine::DescribeType(expected));
}

Engine::Task<Engine::SceneObject*> AssetLoader::InstantiateAsync(std::string_view key,
                                                                 Engine::Transform* parent) {
    std::shared_ptr<LoadTicket> ticket = Count(key);
    Engine::TaskCompletionSource<Engine::SceneObject*> completion;
    // Remembered apart from the reference, which reads as null both when no parent was given and
    // when the parent was destroyed while the load ran. Only the second is a failure.
    const bool hasParent = parent != nullptr;
    Engine::Ref<Engine::Transform> parentRef(parent);
    WhenDone(ticket, [this, ticket, completion, hasParent, parentRef]() mutable {
        if (ticket->released && ticket->status != LoadStatus::Failed) {
            return;
        }
        if (ticket->status == LoadStatus::None && !TakeFailure(*ticket)) {
            auto* source = dynamic_cast<Engine::Template*>(ticket->operation->asset.get());
            if (source == nullptr) {
                FailTicket(*ticket, WrongClassMessage(ticket->operation->key, *ticket->operation->asset.get(),
                                                      typeid(Engine::Template)));
            } else if (hasParent && parentRef == nullptr) {
                FailTicket(*ticket,
                           Log::Format("The parent of a copy of \"{0}\" was destroyed before the copy "
                                       "was made",
                                       ticket->operation->key));
            } else {
                Engine::SceneObject* copy = Engine::Instantiate(*source, parentRef.get());
                if (copy == nullptr) {
                    FailTicket(*ticket, Log::Format("The template with key \"{0}\" made no copy",
                                                    ticket->operation->key));
                } else {
                    ticket->status = LoadStatus::Succeeded;
                    // The component takes over the ticket before the task completes, so code
                    // resumed by SetResult can already pass the copy to ReleaseInstance.
                    copy->AddComponent<InstanceCount>(
                        ticket, _self, [](AssetLoader& loader, const std::shared_ptr<LoadTicket>& held) {
                            loader.ReleaseTicket(held.get());
                        });
                    completion.SetResult(copy);
                    return;
                }
            }
        }
        // Reached by every failure above, with the error left in the ticket by TakeFailure or
        // FailTicket.
        completion.SetException(std::make_exception_ptr(AssetLoadError(ticket->error)));
    });
    return completion.task();
}

bool AssetLoader::ReleaseInstance(Engine::SceneObject* instance) {
    InstanceCount* count =
        instance != nullptr && instance->alive() ? instance->GetComponent<InstanceCount>() : nullptr;
    // The count is dropped here, ahead of the destruction, so the component's OnDestroy later
    // finds no ticket and does nothing.
    if (count == nullptr || !count->Drop()) {
        Log::Warning(Log::Format("{0} is not a copy made by the asset loader, or was released already",
                                 instance != nullptr ? instance->name() : std::string("null")));
        return false;
    }
    _world.Destroy(instance);
    return true;
}

Engine::Task<std::vector<std::string>> AssetLoader::CheckForCatalogUpdates() {
    return Engine::Task<std::vector<std::string>>::FromResult({});
}

// The key is not looked up, so an unknown one gives 0 as well.
Engine::Task<std::int64_t> AssetLoader::GetDownloadSizeAsync(std::string_view) {
    return Engine::Task<std::int64_t>::FromResult(0);
}

Engine::Task<> AssetLoader::DownloadDependenciesAsync(std::string_view) {
    return Engine::Task<>::CompletedTask();
}

Engine::Task<> AssetLoader::UpdateCatalogs(const std::vector<std::string>&) {
    return Engine::Task<>::CompletedTask();
}

} // namespace Assets
