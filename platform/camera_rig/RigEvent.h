#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace CameraRig {

// A list of listeners called in the order they were added. Safe while it runs: a listener removed
// during a call is not called afterwards in it, one added during a call first runs in the next.
template <typename... Args>
class RigEvent {
public:
    using Handle = std::uint64_t;

    Handle AddListener(std::function<void(Args...)> listener) {
        const Handle handle = _nextHandle++;
        _listeners.push_back({handle, std::make_shared<std::function<void(Args...)>>(std::move(listener))});
        return handle;
    }
    void RemoveListener(Handle handle) {
        std::erase_if(_listeners, [&](const Entry& entry) { return entry.handle == handle; });
    }
    std::size_t listenerCount() const { return _listeners.size(); }

    void Invoke(Args... args) {
        const std::vector<Entry> snapshot = _listeners;
        for (const Entry& entry : snapshot) {
            if (IsListening(entry.handle)) {
                (*entry.call)(args...);
            }
        }
    }

private:
    struct Entry {
        Handle handle;
        std::shared_ptr<std::function<void(Args...)>> call;
    };
    bool IsListening(Handle handle) const {
        for (const Entry& entry : _listeners) {
            if (entry.handle == handle) {
                return true;
            }
        }
        return false;
    }

    std::vector<Entry> _listeners;
    Handle _nextHandle = 1;
};

} // namespace CameraRig
