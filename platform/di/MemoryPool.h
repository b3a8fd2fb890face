#pragma once

#include "platform/log/Log.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Di {

// A pool of reusable items, created on demand by the item factory its binding gives it (see
// BindMemoryPool). Derived pools hook into the item's life: OnCreated when the pool makes an item,
// Reinitialize with the spawn arguments, OnSpawned after it, OnDespawned when it comes back. The
// pool does not own its items: their creator does (the container, or the engine's scene graph).
template <typename TItem, typename... TSpawnArguments>
class MemoryPool {
public:
    using Item = TItem;

    virtual ~MemoryPool() = default;

    // A free item (the latest returned), or a new one when none is free.
    TItem* Spawn(TSpawnArguments... arguments) {
        TItem* item = nullptr;
        if (_inactive.empty()) {
            item = CreateItem();
        } else {
            item = _inactive.back();
            _inactive.pop_back();
        }
        ++_numActive;
        Reinitialize(item, arguments...);
        OnSpawned(item);
        return item;
    }

    // Returns a spawned item; one that is already free is reported and left as it is.
    void Despawn(TItem* item) {
        if (std::find(_inactive.begin(), _inactive.end(), item) != _inactive.end()) {
            Log::Error("Tried to return an item to the pool that is already in it");
            return;
        }
        OnDespawned(item);
        _inactive.push_back(item);
        --_numActive;
    }

    // Creates free items until there are at least `count`.
    void Reserve(std::size_t count) {
        while (_inactive.size() < count) {
            _inactive.push_back(CreateItem());
        }
    }

    std::size_t numActive() const { return _numActive; }
    std::size_t numInactive() const { return _inactive.size(); }
    std::size_t numTotal() const { return _numActive + _inactive.size(); }

    // Set by the pool's binding before the pool is injected.
    void SetItemFactory(std::function<TItem*()> createItem) { _createItem = std::move(createItem); }

protected:
    virtual void OnCreated(TItem* /*item*/) {}
    virtual void Reinitialize(TItem* /*item*/, TSpawnArguments... /*arguments*/) {}
    virtual void OnSpawned(TItem* /*item*/) {}
    virtual void OnDespawned(TItem* /*item*/) {}

private:
    TItem* CreateItem() {
        if (!_createItem) {
            throw std::logic_error("The memory pool has no item factory");
        }
        TItem* item = _createItem();
        OnCreated(item);
        return item;
    }

    std::function<TItem*()> _createItem;
    std::vector<TItem*> _inactive;
    std::size_t _numActive = 0;
};

} // namespace Di
