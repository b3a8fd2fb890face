#include "platform/engine/core/Services.h"

namespace Engine {

std::size_t Services::NextTypeIndex() {
    static std::size_t next = 0;
    return next++;
}

Services::Slot& Services::SlotAt(std::size_t index) {
    if (index >= _slots.size()) {
        _slots.resize(index + 1);
    }
    return _slots[index];
}

void Services::Refuse(const char* typeName, const char* why) {
    throw std::logic_error(std::string("The service ") + typeName + " cannot be made: " + why + ".");
}

void Services::Clear() {
    _closed = true;
    // One at a time, the last made first; each reads as absent before its destructor runs, so that
    // the services destroyed later still find the ones they were made after.
    while (!_order.empty()) {
        const std::size_t index = _order.back();
        _order.pop_back();
        Slot& slot = _slots[index];
        void* object = slot.object;
        void (*destroy)(void*) = slot.destroy;
        slot = Slot{};
        destroy(object);
    }
}

} // namespace Engine
