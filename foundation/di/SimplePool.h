#pragma once

#include "platform/log/Log.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <utility>

// A minimal pool outside the container: free items in order of return, new ones from a function when
// none is free. The pool neither activates nor deactivates items, and does not count the items it
// has handed out.
namespace OrvelCore::Plugins::Tools::OrvelTools::LittleHelpers {

template <typename T>
class SimplePool {
public:
    explicit SimplePool(std::function<T()> create)
        : _create(std::move(create)) {}

    // The free item returned longest ago, or a new one.
    T Spawn() {
        if (_pool.empty()) {
            return _create();
        }
        T item = std::move(_pool.front());
        _pool.pop_front();
        return item;
    }

    // Appends the item to the free list; an item already there is reported and not added again.
    void Despawn(T item) {
        if (std::find(_pool.begin(), _pool.end(), item) != _pool.end()) {
            Log::Error("Already in pool!");
            return;
        }
        _pool.push_back(std::move(item));
    }

private:
    std::deque<T> _pool;
    std::function<T()> _create;
};

} // namespace OrvelCore::Plugins::Tools::OrvelTools::LittleHelpers
