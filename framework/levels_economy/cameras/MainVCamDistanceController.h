#pragma once

#include <vector>

#include "framework/levels_economy/cameras/VirtualCameraController.h"
#include "platform/camera_rig/FramingBody.h"
#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

namespace OrvelCore::Game::Cameras {

// Lets any number of requesters push the main virtual camera's framing distance out: the largest
// open request wins, and with none the authored distance returns. Each change eases over 4 s of
// scaled time. Requests are matched by value: each is removed with the value it was made with.
class MainVCamDistanceController : public Di::IInitializable {
public:
    static void
    Describe(Engine::ClassInfo<MainVCamDistanceController, Engine::NoBase, Di::IInitializable>& c) {
        c.Inject("virtualCameraController", &MainVCamDistanceController::virtualCameraController);
    }

    static constexpr float kTweenDuration = 4.0f;
    static constexpr float kTolerance = 0.01f;

    VirtualCameraController* virtualCameraController = nullptr;
    float defaultDistance = 0.0f;

    ~MainVCamDistanceController() override;

    // Finds the main camera's framing body and reads its distance. A main camera without one is an
    // error naming it; the requests then move nothing.
    void Initialize() override;
    void RequestDistance(float value);
    void RemoveRequestedDistance(float distance);
    void SetMaxRequested();
    void SetDistance(float value);

    const std::vector<float>& requests() const { return _requests; }
    CameraRig::FramingBody* framingBody() const { return _framing.get(); }

private:
    Engine::Ref<CameraRig::FramingBody> _framing;
    std::vector<float> _requests;
};

} // namespace OrvelCore::Game::Cameras
