#pragma once

#include "framework/kernel/controllers/CoreController.h"
#include "framework/levels_economy/cameras/VirtualCameraController.h"
#include "platform/camera_rig/NoiseStage.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

namespace OrvelCore::Game::Cameras {

// Shakes the main virtual camera through its noise stage: a shake starts at its intensity and
// fades linearly to 0 over its time; a new shake replaces a running one.
class VCamMainShakeController : public Controllers::CoreController {
public:
    VirtualCameraController* virtualCameraController = nullptr;

    static void Describe(Engine::ClassInfo<VCamMainShakeController, Controllers::CoreController>& c) {
        c.Inject("virtualCameraController", &VCamMainShakeController::virtualCameraController);
    }

    ~VCamMainShakeController() override;

    // Finds the main camera's noise stage. A main camera without one is an error naming it; shakes
    // then move nothing.
    void Construct() override;
    void Dispose() override;
    void Shake(float intensity, float time);

    CameraRig::NoiseStage* noiseStage() const { return _noise.get(); }

private:
    Engine::Ref<CameraRig::NoiseStage> _noise;
};

} // namespace OrvelCore::Game::Cameras
