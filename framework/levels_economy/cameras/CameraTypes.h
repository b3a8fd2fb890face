#pragma once

namespace OrvelCore::Game::Cameras {

// Makes the camera links, switch triggers and camera fitters known to authored files under their
// class names.
void RegisterVirtualCameraTypes();

} // namespace OrvelCore::Game::Cameras
