/*
 * Hands WaterFollow to the engine's type registry through one call to Register.
 */
#include "platform/render/RenderComponentTypes.h"

#include "platform/engine/assets/TypeRegistry.h"
#include "platform/render/WaterFollow.h"

namespace Render {

void RegisterRenderComponentTypes() {
    Engine::Register<WaterFollow>();
}

} // namespace Render
