#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace UI {

// Identifies one listener of a UiEvent, for removing it.
struct ListenerHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// A list of code listeners called in the order they were added. Safe while it runs: a listener
// removed during a call is not called afterwards in it, one added during a call first runs in the
// next.
template <typename... Args>
class UiEvent {
public:
    ListenerHandle AddListener(std::function<void(Args...)> listener) {
        const ListenerHandle handle{_nextId++};
        _listeners.push_back(
            {handle.id, std::make_shared<std::function<void(Args...)>>(std::move(listener))});
        return handle;
    }
    void RemoveListener(ListenerHandle handle) {
        std::erase_if(_listeners, [&](const Entry& entry) { return entry.id == handle.id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    std::size_t listenerCount() const { return _listeners.size(); }

    void Invoke(Args... args) {
        const std::vector<Entry> snapshot = _listeners;
        for (const Entry& entry : snapshot) {
            if (IsListening(entry.id)) {
                (*entry.call)(args...);
            }
        }
    }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<std::function<void(Args...)>> call;
    };
    bool IsListening(std::uint64_t id) const {
        for (const Entry& entry : _listeners) {
            if (entry.id == id) {
                return true;
            }
        }
        return false;
    }

    std::vector<Entry> _listeners;
    std::uint64_t _nextId = 1;
};

} // namespace UI
