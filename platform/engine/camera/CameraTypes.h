#pragma once

namespace Engine {

// Registers the "Camera" component by name, so authored files can use it. Calling it again does
// nothing.
void RegisterCameraTypes();

} // namespace Engine
