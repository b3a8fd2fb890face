/*
 * Hands the Camera class to the engine's type registry in one call.
 */
#include "platform/engine/camera/CameraTypes.h"

#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/camera/Camera.h"

namespace Engine {

void RegisterCameraTypes() {
    Engine::Register<Camera>();
}

} // namespace Engine
