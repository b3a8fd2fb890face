/*
 * Shakes the main camera by driving the amplitude of its noise stage with a tween. Construct looks
 * the stage up once; each Shake ends the running tween and starts its own, with the controller as
 * id so that disposal can find it.
 */
#include "framework/levels_economy/cameras/VCamMainShakeController.h"

#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace OrvelCore::Game::Cameras {

VCamMainShakeController::~VCamMainShakeController() {
    if (Engine::World::currentOrNull() != nullptr) {
        Tween::Kill(this);
    }
}

void VCamMainShakeController::Construct() {
    CameraRig::VirtualCamera* main =
        virtualCameraController != nullptr ? virtualCameraController->main() : nullptr;
    _noise = main != nullptr ? main->GetComponent<CameraRig::NoiseStage>() : nullptr;
    if (!_noise) {
        Log::Error(std::string("VCamMainShakeController: the main virtual camera ") +
                   (main != nullptr ? "\"" + main->name() + "\" has no noise stage" : "is missing") +
                   "; shakes move nothing");
    }
}

void VCamMainShakeController::Dispose() {
    // Ends a running shake before the base is disposed.
    Tween::Kill(this);
    CoreController::Dispose();
}

void VCamMainShakeController::Shake(float intensity, float time) {
    Tween::Kill(this);
    CameraRig::NoiseStage* noise = _noise.get();
    if (noise == nullptr) {
        return;
    }
    Engine::Ref<CameraRig::NoiseStage> stage = noise;
    // The tween runs a plain progress from 0 to 1 and the setter turns it into amplitude:
    // intensity 2 over 0.5 seconds gives 1 after 0.25 seconds.
    Tween::To([] { return 0.0f; },
              [stage, intensity](float t) {
                  if (CameraRig::NoiseStage* alive = stage.get()) {
                      alive->amplitudeGain = intensity * (1.0f - t);
                  }
              },
              1.0f, time)
        .SetEase(Tween::Ease::Linear)
        .SetId(this)
        .SetLink(*noise->sceneObject());
}

} // namespace OrvelCore::Game::Cameras
