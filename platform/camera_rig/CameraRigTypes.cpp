// The authored fields of the rig's components, named as their members are, with the names of the
// rig's enumerations.
#include "platform/camera_rig/CameraRigTypes.h"

#include "platform/camera_rig/CameraBrain.h"
#include "platform/camera_rig/CameraPose.h"
#include "platform/camera_rig/CameraRigEnumNames.h"
#include "platform/camera_rig/FramingBody.h"
#include "platform/camera_rig/NoiseStage.h"
#include "platform/camera_rig/VirtualCamera.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace CameraRig {

// No type name is given here or for BlendDefinition: both are values held in a component's field,
// not components themselves.
void LensSettings::Describe(Engine::ClassInfo<LensSettings>& c) {
    c.Field("fieldOfView", &LensSettings::fieldOfView)
        .Field("orthographicSize", &LensSettings::orthographicSize);
}

// The style is an enumeration, whose text comes from the EnumNames table in CameraRigEnumNames.h.
void BlendDefinition::Describe(Engine::ClassInfo<BlendDefinition>& c) {
    c.Field("style", &BlendDefinition::style).Field("time", &BlendDefinition::time);
}

void VirtualCamera::Describe(Engine::ClassInfo<VirtualCamera, Engine::Component>& c) {
    c.Name("VirtualCamera");
    // Only authored settings are listed; the pose, activation order and placement flag are worked
    // out at run time by OnEnable and UpdateCameraState.
    c.Field("priority", &VirtualCamera::priority)
        .Field("follow", &VirtualCamera::follow)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("lens", &VirtualCamera::lens);
}

void FramingBody::Describe(Engine::ClassInfo<FramingBody, Engine::Component>& c) {
    c.Name("FramingBody");
    c.Field("cameraDistance", &FramingBody::cameraDistance)
        .Field("trackedObjectOffset", &FramingBody::trackedObjectOffset)
        .Field("damping", &FramingBody::damping);
}

void NoiseStage::Describe(Engine::ClassInfo<NoiseStage, Engine::Component>& c) {
    c.Name("NoiseStage");
    // The running cycle count is left out, so a noise stage begins at zero cycles whatever the
    // file says.
    c.Field("positionAmplitude", &NoiseStage::positionAmplitude)
        .Field("rotationAmplitude", &NoiseStage::rotationAmplitude)
        .Field("frequency", &NoiseStage::frequency)
        .Field("amplitudeGain", &NoiseStage::amplitudeGain)
        .Field("frequencyGain", &NoiseStage::frequencyGain);
}

void CameraBrain::Describe(Engine::ClassInfo<CameraBrain, Engine::Behaviour>& c) {
    c.Name("CameraBrain");
    // _updateMethod is private but within reach, since Describe is a member. The field is bound
    // directly and not through SetUpdateMethod, so writing it this way does not move an existing
    // hook; OnEnable reads it when it registers.
    c.Field("updateMethod", &CameraBrain::_updateMethod).Field("defaultBlend", &CameraBrain::defaultBlend);
}

// A new rig component has to be added to this list as well as given a Describe.
void RegisterCameraRigTypes() {
    Engine::Register<VirtualCamera, FramingBody, NoiseStage, CameraBrain>();
}

} // namespace CameraRig
