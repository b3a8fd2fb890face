/*
 * Describes the camera components to the engine and registers them together. Each Describe gives
 * its class a name, lists the members open to authored data and, where needed, those filled by
 * injection. RegisterVirtualCameraTypes then hands the whole set of types to the engine in one
 * call. The name strings are separate from the C++ identifiers, so renaming a member does not
 * change the name it is described under.
 */
#include "framework/levels_economy/cameras/CameraTypes.h"

#include "framework/levels_economy/cameras/CameraFitter.h"
#include "framework/levels_economy/cameras/VirtualCameraLink.h"
#include "framework/levels_economy/cameras/VirtualCameraSwitchTrigger.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelCore::Game::Cameras {

void VirtualCameraLink::Describe(Engine::ClassInfo<VirtualCameraLink, Engine::Component>& c) {
    c.Name("VirtualCameraLink");
    c.Field("_idConfig", &VirtualCameraLink::_idConfig);
}

void VirtualCameraSwitchTrigger::Describe(
    Engine::ClassInfo<VirtualCameraSwitchTrigger, Core::InjCoreBehaviour>& c) {
    c.Name("VirtualCameraSwitchTrigger");
    c.Field("_idConfig", &VirtualCameraSwitchTrigger::_idConfig)
        .Field("_onExitSwitchToMain", &VirtualCameraSwitchTrigger::_onExitSwitchToMain);
    // These two are declared as injected rather than as authored fields: the controller and the
    // links come from the container.
    c.Inject("virtualCameraController", &VirtualCameraSwitchTrigger::virtualCameraController)
        .Inject("virtualCameraLinks", &VirtualCameraSwitchTrigger::virtualCameraLinks);
}

void CameraFitter::Describe(Engine::ClassInfo<CameraFitter, Engine::Behaviour>& c) {
    c.Name("CameraFitter");
    // Listed only here: the fitters below name CameraFitter as their base in ClassInfo and do not
    // repeat _updateMethod.
    c.Field("_updateMethod", &CameraFitter::_updateMethod);
}

// _distance and _frustumHeight are left out because every successful fit works them out again;
// authored values for them would be overwritten.
void CameraFitterByWorldWidth::Describe(Engine::ClassInfo<CameraFitterByWorldWidth, CameraFitter>& c) {
    c.Name("CameraFitterByWorldWidth");
    c.Field("cam", &CameraFitterByWorldWidth::cam)
        .Field("centerX", &CameraFitterByWorldWidth::centerX)
        .Field("width", &CameraFitterByWorldWidth::width)
        .Field("minWidth", &CameraFitterByWorldWidth::minWidth)
        .Field("multiplier", &CameraFitterByWorldWidth::multiplier);
}

void CameraFitterZByScreenRatio::Describe(Engine::ClassInfo<CameraFitterZByScreenRatio, CameraFitter>& c) {
    c.Name("CameraFitterZByScreenRatio");
    // The original position is authored data, not read from the object at start, so the fitted z
    // is measured from this value.
    c.Field("_originalPosition", &CameraFitterZByScreenRatio::_originalPosition)
        .Field("_lowerRatio", &CameraFitterZByScreenRatio::_lowerRatio)
        .Field("_lowerOffsetZ", &CameraFitterZByScreenRatio::_lowerOffsetZ)
        .Field("_upperRatio", &CameraFitterZByScreenRatio::_upperRatio)
        .Field("_upperOffsetZ", &CameraFitterZByScreenRatio::_upperOffsetZ);
}

// A new camera component needs both its own Describe and a place in this list.
void RegisterVirtualCameraTypes() {
    using Engine::ComponentRegistry;
    Engine::Register<VirtualCameraLink, VirtualCameraSwitchTrigger, VirtualCameraSwitchMainTrigger,
                     CameraFitter, CameraFitterByWorldWidth, CameraFitterZByScreenRatio>();
}

} // namespace OrvelCore::Game::Cameras
