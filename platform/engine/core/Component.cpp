#include "platform/engine/core/Component.h"

#include "platform/engine/core/World.h"

namespace Engine {

void Component::SetEnabled(bool value) {
    if (_owner == nullptr) {
        // Not on an object yet: only the switch, read when it is added.
        if (canBeDisabled()) {
            _enabled = value;
        }
        return;
    }
    _owner->world().SetComponentEnabled(*this, value);
}

} // namespace Engine
