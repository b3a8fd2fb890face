#pragma once

#include "platform/camera_rig/CameraBrain.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace OrvelCore::Game::Cameras {

// Sits on the scene's real camera and hands it, and the rig's brain on it, to the code that projects
// between the screen and the world. When its object starts it gives the brain its update mode.
class MainCameraRef : public Engine::Behaviour {
public:
    // The update mode given to the brain at start.
    CameraRig::BrainUpdateMethod _brainUpdateMethod = CameraRig::BrainUpdateMethod::LateUpdate;

    // The camera component of the same object, looked up on first use (again while none is found).
    Engine::Camera* camera();
    // The rig's brain of the same object, likewise.
    CameraRig::CameraBrain* cameraBrain();

    operator Engine::Camera*() { return camera(); }
    operator CameraRig::CameraBrain*() { return cameraBrain(); }

    static void Describe(Engine::ClassInfo<MainCameraRef, Engine::Behaviour>& c);

protected:
    void Start() override;

private:
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<CameraRig::CameraBrain> _cameraBrain;
};

} // namespace OrvelCore::Game::Cameras
