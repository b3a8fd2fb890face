#include "foundation/event_catchers/EventCatcherTypes.h"

#include "foundation/event_catchers/EventCatcher.h"
#include "foundation/event_catchers/EventCatcherRepeater.h"
#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelCore::Game::Tools::EventCatcherService {

void EventCatcherRepeater::DescribeFields(Engine::FieldTable<EventCatcherRepeater>& table) {
    table.Field("_defaultFromPosition", &EventCatcherRepeater::_defaultFromPosition)
        .Field("_imgCircle", &EventCatcherRepeater::_imgCircle)
        .Field("_imgHand", &EventCatcherRepeater::_imgHand);
}

void RegisterEventCatcherTypes() {
    Engine::ComponentRegistry::Register<EventCatcher>("EventCatcher");
    Engine::ComponentRegistry::Register<EventCatcherRepeater>("EventCatcherRepeater");
}

} // namespace OrvelCore::Game::Tools::EventCatcherService
