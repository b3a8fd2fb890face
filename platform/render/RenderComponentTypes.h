#pragma once

namespace Render {

// Registers the renderer layer's components ("WaterFollow") by name, so authored files can use them.
// Calling it again does nothing.
void RegisterRenderComponentTypes();

} // namespace Render
