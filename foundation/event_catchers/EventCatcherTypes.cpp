/*
 * Describes the repeater's authored fields and registers both UI classes with the engine's type
 * registry.
 */
#include "foundation/event_catchers/EventCatcherTypes.h"

#include "foundation/event_catchers/EventCatcher.h"
#include "foundation/event_catchers/EventCatcherRepeater.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelCore::Game::Tools::EventCatcherService {

void EventCatcherRepeater::Describe(Engine::ClassInfo<EventCatcherRepeater, Engine::Behaviour>& c) {
    // The strings are the names authored files use, so they must stay in step with those files.
    // _camera is not listed, since Init supplies it at run time.
    c.Name("EventCatcherRepeater")
        .Field("_defaultFromPosition", &EventCatcherRepeater::_defaultFromPosition)
        .Field("_imgCircle", &EventCatcherRepeater::_imgCircle)
        .Field("_imgHand", &EventCatcherRepeater::_imgHand);
}

void RegisterEventCatcherTypes() {
    Engine::Register<EventCatcher, EventCatcherRepeater>();
}

} // namespace OrvelCore::Game::Tools::EventCatcherService
