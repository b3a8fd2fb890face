/*
 * Keeps a list of requested distances and eases the main camera's framing body to the largest of
 * them. Adding or removing a request picks the target again, and SetDistance replaces the running
 * tween with one towards it. Initialize has to come first, since it finds the body and remembers
 * the authored distance to return to.
 */
#include "framework/levels_economy/cameras/MainVCamDistanceController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"

namespace OrvelCore::Game::Cameras {

MainVCamDistanceController::~MainVCamDistanceController() {
    if (Engine::World::currentOrNull() != nullptr) {
        // The tween carries this object's address as its id, so it is ended before the address
        // goes out of use.
        Tween::Kill(this);
    }
}

void MainVCamDistanceController::Initialize() {
    CameraRig::VirtualCamera* main =
        virtualCameraController != nullptr ? virtualCameraController->main() : nullptr;
    _framing = main != nullptr ? main->GetComponent<CameraRig::FramingBody>() : nullptr;
    if (!_framing) {
        Log::Error(std::string("MainVCamDistanceController: the main virtual camera ") +
                   (main != nullptr ? "\"" + main->name() + "\" has no framing body" : "is missing") +
                   "; distance requests move nothing");
        return;
    }
    // Read before any request moves the body; later the value could already be a pushed-out one.
    defaultDistance = _framing->cameraDistance;
}

void MainVCamDistanceController::RequestDistance(float value) {
    _requests.push_back(value);
    SetMaxRequested();
}

void MainVCamDistanceController::RemoveRequestedDistance(float distance) {
    // Removes a single exact match, so two requests of 12 need two removals. With 10, 15 and 12
    // open, removing 15 brings the target down to 12.
    auto found = std::find(_requests.begin(), _requests.end(), distance);
    if (found == _requests.end()) {
        return;
    }
    _requests.erase(found);
    if (_requests.empty()) {
        SetDistance(defaultDistance);
    } else {
        SetMaxRequested();
    }
}

void MainVCamDistanceController::SetMaxRequested() {
    if (_requests.empty()) {
        return;
    }
    const float largest = *std::max_element(_requests.begin(), _requests.end());
    const float current = _framing ? _framing->cameraDistance : defaultDistance;
    // A target within 0.01 of the present distance starts no new tween.
    if (std::abs(largest - current) < kTolerance) {
        return;
    }
    SetDistance(largest);
}

void MainVCamDistanceController::SetDistance(float value) {
    // Ends the earlier tween so that two do not write the same distance; the new one starts from
    // wherever the body is now.
    Tween::Kill(this);
    CameraRig::FramingBody* framing = _framing.get();
    if (framing == nullptr) {
        return;
    }
    // The callbacks hold a checked reference instead of the controller, so a body destroyed midway
    // is skipped.
    Engine::Ref<CameraRig::FramingBody> body = framing;
    Tween::To([body] { return body ? body->cameraDistance : 0.0f; },
              [body](float distance) {
                  if (CameraRig::FramingBody* alive = body.get()) {
                      alive->cameraDistance = distance;
                  }
              },
              value, kTweenDuration)
        .SetId(this)
        .SetLink(*framing->sceneObject());
}

} // namespace OrvelCore::Game::Cameras
