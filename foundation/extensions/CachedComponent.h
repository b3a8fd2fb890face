#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace OrvelCore::Tools {

// A look-up of the owner's T made once it finds one: until then every read searches the owner's
// object again.
template <typename T>
class CachedComponent {
public:
    explicit CachedComponent(const Engine::Component& owner)
        : _owner(const_cast<Engine::Component*>(&owner)) {}

    T* value() {
        if (T* found = _value.get()) {
            return found;
        }
        if (Engine::Component* owner = _owner.get()) {
            _value = Engine::Ref<T>(owner->GetComponent<T>());
        }
        return _value.get();
    }

private:
    Engine::Ref<T> _value;
    Engine::Ref<Engine::Component> _owner;
};

} // namespace OrvelCore::Tools
