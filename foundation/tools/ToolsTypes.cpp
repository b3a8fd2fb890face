/*
 * Enters the scene component of these tools in the engine's type registry.
 */
#include "foundation/tools/ToolsTypes.h"

#include "foundation/tools/AppVersionDisplay.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelCore::Tools {

void RegisterToolsTypes() {
    Engine::Register<Game::Misc::AppVersionDisplay>();
}

} // namespace OrvelCore::Tools
