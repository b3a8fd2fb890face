/*
 * Finds the camera and the rig's brain on its own object on demand, and configures the brain at
 * start.
 */
#include "foundation/cameras/MainCameraRef.h"

namespace OrvelCore::Game::Cameras {

Engine::Camera* MainCameraRef::camera() {
    if (!_camera) {
        _camera = GetComponent<Engine::Camera>();
    }
    return _camera.get();
}

CameraRig::CameraBrain* MainCameraRef::cameraBrain() {
    if (!_cameraBrain) {
        _cameraBrain = GetComponent<CameraRig::CameraBrain>();
    }
    return _cameraBrain.get();
}

void MainCameraRef::Start() {
    // Without a brain on the object the authored update mode is not applied.
    if (CameraRig::CameraBrain* brain = cameraBrain()) {
        brain->SetUpdateMethod(_brainUpdateMethod);
    }
}

} // namespace OrvelCore::Game::Cameras
