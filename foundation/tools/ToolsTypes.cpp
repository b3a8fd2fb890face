#include "foundation/tools/ToolsTypes.h"

#include "foundation/tools/AppVersionDisplay.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelCore::Tools {

void RegisterToolsTypes() {
    Engine::ComponentRegistry::Register<Game::Misc::AppVersionDisplay>("AppVersionDisplay");
}

} // namespace OrvelCore::Tools
