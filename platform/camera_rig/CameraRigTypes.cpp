// The authored fields of the rig's components, named as their members are, with the names of the
// rig's enumerations.
#include "platform/camera_rig/CameraRigTypes.h"

#include "platform/camera_rig/CameraBrain.h"
#include "platform/camera_rig/CameraPose.h"
#include "platform/camera_rig/CameraRigEnumNames.h"
#include "platform/camera_rig/FramingBody.h"
#include "platform/camera_rig/NoiseStage.h"
#include "platform/camera_rig/VirtualCamera.h"
#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace CameraRig {

void LensSettings::DescribeFields(Engine::FieldTable<LensSettings>& table) {
    table.Field("fieldOfView", &LensSettings::fieldOfView)
        .Field("orthographicSize", &LensSettings::orthographicSize);
}

void BlendDefinition::DescribeFields(Engine::FieldTable<BlendDefinition>& table) {
    table.Field("style", &BlendDefinition::style).Field("time", &BlendDefinition::time);
}

void VirtualCamera::DescribeFields(Engine::FieldTable<VirtualCamera>& table) {
    table.Field("priority", &VirtualCamera::priority)
        .Field("follow", &VirtualCamera::follow)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("lens", &VirtualCamera::lens);
}

void FramingBody::DescribeFields(Engine::FieldTable<FramingBody>& table) {
    table.Field("cameraDistance", &FramingBody::cameraDistance)
        .Field("trackedObjectOffset", &FramingBody::trackedObjectOffset)
        .Field("damping", &FramingBody::damping);
}

void NoiseStage::DescribeFields(Engine::FieldTable<NoiseStage>& table) {
    table.Field("positionAmplitude", &NoiseStage::positionAmplitude)
        .Field("rotationAmplitude", &NoiseStage::rotationAmplitude)
        .Field("frequency", &NoiseStage::frequency)
        .Field("amplitudeGain", &NoiseStage::amplitudeGain)
        .Field("frequencyGain", &NoiseStage::frequencyGain);
}

void CameraBrain::DescribeFields(Engine::FieldTable<CameraBrain>& table) {
    table.Field("updateMethod", &CameraBrain::_updateMethod)
        .Field("defaultBlend", &CameraBrain::defaultBlend);
}

void RegisterCameraRigTypes() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<VirtualCamera>("VirtualCamera");
    ComponentRegistry::Register<FramingBody>("FramingBody");
    ComponentRegistry::Register<NoiseStage>("NoiseStage");
    ComponentRegistry::Register<CameraBrain>("CameraBrain");
}

} // namespace CameraRig
