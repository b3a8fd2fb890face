#include "platform/engine/core/Component.h"

#include "platform/engine/core/World.h"

namespace Engine {

void Component::SetEnabled(bool value) {
    World::current().SetComponentEnabled(*this, value);
}

} // namespace Engine
