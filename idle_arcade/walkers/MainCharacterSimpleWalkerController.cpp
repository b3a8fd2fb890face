/*
 * Turns the stick's two axes into a world direction as seen from the main camera, flattened onto
 * the plane across the walker's up. The base class caps the length and applies the speed, so a
 * diagonal can leave here longer than 1.
 */
#include "idle_arcade/walkers/MainCharacterSimpleWalkerController.h"

#include "platform/engine/camera/Camera.h"

#include <limits>

namespace OrvelSDK::Modules::IdleArcade::Walkers {

namespace {

// The vector laid onto the plane across up and normalised; zero when too short to have a direction.
Engine::Vector3 OnGroundPlane(Engine::Vector3 vector, const Engine::Vector3& up) {
    // A zero up defines no plane, so the vector is then only normalised.
    if (Engine::SqrMagnitude(up) >= std::numeric_limits<float>::epsilon()) {
        vector = Engine::ProjectOnPlane(vector, up);
    }
    return Engine::Normalized(vector);
}

} // namespace

Engine::Vector3 MainCharacterSimpleWalkerController::CalculateMovementDirectionInternal() {
    OrvelCore::Game::Cameras::MainCameraRef* reference = mainCameraRef.get();
    Engine::Camera* camera = reference != nullptr ? reference->camera() : nullptr;
    if (!_isTurnedOn || camera == nullptr) {
        return Engine::Vector3(0.0f);
    }
    const Engine::Transform& eye = *camera->transform();
    const Engine::Vector3 up = trs()->up();
    // Each axis is brought back to length 1 after flattening, so the camera's tilt does not slow
    // the walk: at 50 degrees down, forward flattens to about 0.64 before that.
    const Engine::Vector3 right = OnGroundPlane(eye.right(), up);
    const Engine::Vector3 forward = OnGroundPlane(eye.forward(), up);
    const Walker::WalkerInput& input = *characterInput();
    return right * input.horizontalInput() + forward * input.verticalInput();
}

} // namespace OrvelSDK::Modules::IdleArcade::Walkers
