#pragma once

namespace CameraRig {

// Makes the rig's components (VirtualCamera, FramingBody, NoiseStage, CameraBrain) known to
// authored files under their class names.
void RegisterCameraRigTypes();

} // namespace CameraRig
