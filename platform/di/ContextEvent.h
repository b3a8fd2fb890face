#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Di {

// A list of parameterless handlers raised by a context around its install step.
class ContextEvent {
public:
    using Handler = std::function<void()>;

    std::uint64_t Add(Handler handler) {
        _handlers.push_back({++_lastId, std::move(handler)});
        return _lastId;
    }

    void Remove(std::uint64_t id) {
        std::erase_if(_handlers, [id](const Entry& entry) { return entry.id == id; });
    }

    // Each handler registered when the raise begins, in registration order.
    void Raise() const {
        const std::vector<Entry> handlers = _handlers;
        for (const Entry& entry : handlers) {
            entry.handler();
        }
    }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
    };
    std::vector<Entry> _handlers;
    std::uint64_t _lastId = 0;
};

} // namespace Di
