/*
 * Keeps a raycaster in its world's event system while it is enabled; disabling also copes with a
 * world that has no event system.
 */
#include "platform/ui/events/BaseRaycaster.h"

#include "platform/engine/core/World.h"
#include "platform/ui/events/EventSystem.h"

namespace UI {

void BaseRaycaster::OnEnable() {
    Engine::World::of(*this).Service<EventSystem>().Register(*this);
}

void BaseRaycaster::OnDisable() {
    if (EventSystem* system = Engine::World::of(*this).FindService<EventSystem>()) {
        system->Unregister(*this);
    }
}

} // namespace UI
