#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Di {

// A pool of reusable items, created on demand by the item factory its binding gives it (see
// BindMemoryPool). Derived pools hook into the item's life: OnCreated when the pool makes an item,
// Reinitialize with the spawn arguments, OnSpawned after it, OnDespawned when it comes back. The
// pool does not own its items: their creator does (the container, or the engine's scene graph). A
// free item that is an engine object destroyed by the engine since (its group object unloaded with
// a scene, say) is dropped from the pool instead of being spawned again.
template <typename TItem, typename... TSpawnArguments>
class MemoryPool {
public:
    using Item = TItem;

    virtual ~MemoryPool() = default;

    // A free item (the latest returned), or a new one when none is free.
    TItem* Spawn(TSpawnArguments... arguments) {
        DropDestroyed();
        TItem* item = nullptr;
        if (_inactive.empty()) {
            item = CreateItem();
        } else {
            item = _inactive.back().item;
            _inactive.pop_back();
        }
        ++_numActive;
        Reinitialize(item, arguments...);
        OnSpawned(item);
        return item;
    }

    // Returns a spawned item; one that is already free is reported and left as it is.
    void Despawn(TItem* item) {
        if (std::find_if(_inactive.begin(), _inactive.end(),
                         [item](const FreeItem& free) { return free.item == item; }) != _inactive.end()) {
            Log::Error("Tried to return an item to the pool that is already in it");
            return;
        }
        if constexpr (std::is_base_of_v<Engine::Component, TItem>) {
            if (item->alive() && item->sceneObject() != nullptr) {
                Engine::World::of(*item).StopWorkOf(*item->sceneObject());
            }
        } else if constexpr (std::is_base_of_v<Engine::SceneObject, TItem>) {
            if (item->alive()) {
                item->world().StopWorkOf(*item);
            }
        }
        OnDespawned(item);
        _inactive.push_back(Free(item));
        --_numActive;
    }

    // Creates free items until there are at least `count`.
    void Reserve(std::size_t count) {
        DropDestroyed();
        while (_inactive.size() < count) {
            _inactive.push_back(Free(CreateItem()));
        }
    }

    std::size_t numActive() const { return _numActive; }
    std::size_t numInactive() const {
        return static_cast<std::size_t>(std::count_if(_inactive.begin(), _inactive.end(),
                                                      [](const FreeItem& free) { return free.alive(); }));
    }
    std::size_t numTotal() const { return _numActive + numInactive(); }

    // Set by the pool's binding before the pool is injected.
    void SetItemFactory(std::function<TItem*()> createItem) { _createItem = std::move(createItem); }

protected:
    virtual void OnCreated(TItem* /*item*/) {}
    virtual void Reinitialize(TItem* /*item*/, TSpawnArguments... /*arguments*/) {}
    virtual void OnSpawned(TItem* /*item*/) {}
    virtual void OnDespawned(TItem* /*item*/) {}

private:
    struct FreeItem {
        TItem* item = nullptr;
        std::shared_ptr<const Engine::ObjectLife> life; // of an engine object
        bool alive() const { return life == nullptr || life->alive; }
    };

    static FreeItem Free(TItem* item) {
        if constexpr (std::is_base_of_v<Engine::Object, TItem>) {
            return {item, item->life()};
        } else {
            return {item, nullptr};
        }
    }

    void DropDestroyed() {
        std::erase_if(_inactive, [](const FreeItem& free) { return !free.alive(); });
    }

    TItem* CreateItem() {
        if (!_createItem) {
            throw std::logic_error("The memory pool has no item factory");
        }
        TItem* item = _createItem();
        OnCreated(item);
        return item;
    }

    std::function<TItem*()> _createItem;
    std::vector<FreeItem> _inactive;
    std::size_t _numActive = 0;
};

} // namespace Di
