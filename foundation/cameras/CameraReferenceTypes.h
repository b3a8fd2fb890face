#pragma once

namespace OrvelCore::Game::Cameras {

// Makes MainCameraRef and CanvasesRef known to authored files under their class names.
void RegisterCameraReferenceTypes();

} // namespace OrvelCore::Game::Cameras
