#include "framework/levels_economy/cameras/CameraTypes.h"

#include "framework/levels_economy/cameras/CameraFitter.h"
#include "framework/levels_economy/cameras/VirtualCameraLink.h"
#include "framework/levels_economy/cameras/VirtualCameraSwitchTrigger.h"
#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelCore::Game::Cameras {

void VirtualCameraLink::DescribeFields(Engine::FieldTable<VirtualCameraLink>& table) {
    table.Field("_idConfig", &VirtualCameraLink::_idConfig);
}

void VirtualCameraSwitchTrigger::DescribeFields(Engine::FieldTable<VirtualCameraSwitchTrigger>& table) {
    table.Field("_idConfig", &VirtualCameraSwitchTrigger::_idConfig)
        .Field("_onExitSwitchToMain", &VirtualCameraSwitchTrigger::_onExitSwitchToMain);
}

void CameraFitter::DescribeFields(Engine::FieldTable<CameraFitter>& table) {
    table.Field("_updateMethod", &CameraFitter::_updateMethod);
}

void CameraFitterByWorldWidth::DescribeFields(Engine::FieldTable<CameraFitterByWorldWidth>& table) {
    table.Inherit<CameraFitter>()
        .Field("cam", &CameraFitterByWorldWidth::cam)
        .Field("centerX", &CameraFitterByWorldWidth::centerX)
        .Field("width", &CameraFitterByWorldWidth::width)
        .Field("minWidth", &CameraFitterByWorldWidth::minWidth)
        .Field("multiplier", &CameraFitterByWorldWidth::multiplier);
}

void CameraFitterZByScreenRatio::DescribeFields(Engine::FieldTable<CameraFitterZByScreenRatio>& table) {
    table.Inherit<CameraFitter>()
        .Field("_originalPosition", &CameraFitterZByScreenRatio::_originalPosition)
        .Field("_lowerRatio", &CameraFitterZByScreenRatio::_lowerRatio)
        .Field("_lowerOffsetZ", &CameraFitterZByScreenRatio::_lowerOffsetZ)
        .Field("_upperRatio", &CameraFitterZByScreenRatio::_upperRatio)
        .Field("_upperOffsetZ", &CameraFitterZByScreenRatio::_upperOffsetZ);
}

void RegisterVirtualCameraTypes() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<VirtualCameraLink>("VirtualCameraLink");
    ComponentRegistry::Register<VirtualCameraSwitchTrigger>("VirtualCameraSwitchTrigger");
    ComponentRegistry::Register<VirtualCameraSwitchMainTrigger>("VirtualCameraSwitchMainTrigger");
    ComponentRegistry::Register<CameraFitter>("CameraFitter");
    ComponentRegistry::Register<CameraFitterByWorldWidth>("CameraFitterByWorldWidth");
    ComponentRegistry::Register<CameraFitterZByScreenRatio>("CameraFitterZByScreenRatio");
}

} // namespace OrvelCore::Game::Cameras
