/*
 * Reads a link's id from its config and finds its camera on the same object, keeping that camera
 * for later calls.
 */
#include "framework/levels_economy/cameras/VirtualCameraLink.h"

namespace OrvelCore::Game::Cameras {

std::string VirtualCameraLink::id() const {
    return _idConfig ? _idConfig->id : std::string();
}

CameraRig::VirtualCamera* VirtualCameraLink::virtualCamera() {
    if (!_virtualCamera) {
        _virtualCamera = GetComponent<CameraRig::VirtualCamera>();
    }
    return _virtualCamera.get();
}

} // namespace OrvelCore::Game::Cameras
