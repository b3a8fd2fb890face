/*
 * Fits a camera to the screen by moving its object, either back along its view direction or along
 * its local z. The three engine ticks all lead to UpdateInternal, but only the one matching
 * _updateMethod passes. Each fit works from the authored values and the current screen or camera,
 * so repeating it does not add up.
 */
#include "framework/levels_economy/cameras/CameraFitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/tools/NumberExtensions.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/core/Transform.h"
#include "platform/log/Log.h"

namespace OrvelCore::Game::Cameras {

void CameraFitter::Update() {
    if (_updateMethod == Tools::UpdateMethod::Frame) {
        UpdateInternal();
    }
}

void CameraFitter::LateUpdate() {
    if (_updateMethod == Tools::UpdateMethod::LateFrame) {
        UpdateInternal();
    }
}

void CameraFitter::FixedUpdate() {
    if (_updateMethod == Tools::UpdateMethod::PhysicsStep) {
        UpdateInternal();
    }
}

void CameraFitterByWorldWidth::UpdateInternal() {
    Engine::Camera* camera = cam.get();
    if (camera == nullptr) {
        Log::Error("CameraFitterByWorldWidth on \"" + name() + "\" has no camera");
        return;
    }
    const float aspect = camera->aspect();
    const float fieldOfView = camera->fieldOfView;
    // Written as a negated "above 0" so that NaN is refused too; a zero aspect or angle would
    // otherwise divide by zero below.
    if (!(fieldOfView > 0.0f) || !(aspect > 0.0f)) {
        Log::Error("CameraFitterByWorldWidth on \"" + name() + "\": the camera's field of view (" +
                   Log::ToText(fieldOfView) + ") and aspect (" + Log::ToText(aspect) +
                   ") must be above 0; the camera is left where it is");
        return;
    }
    // With width 6, minWidth 10 and multiplier 1 this is 10. An aspect of 0.5 makes the view 20
    // high, and a field of view of 60 degrees puts the camera 10 / tan(30°), about 17.32, away.
    const float fitted = std::max(width, minWidth) * multiplier;
    _frustumHeight = fitted / aspect;
    const float halfAngle = fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f;
    _distance = _frustumHeight * 0.5f / std::tan(halfAngle);
    transform()->SetPosition(Engine::Vector3(centerX, 0.0f, 0.0f) - transform()->forward() * _distance);
}

void CameraFitterZByScreenRatio::UpdateInternal() {
    const int height = Engine::Screen::height();
    // The casts keep the fraction: 1080 by 1920 gives 0.5625, where integer division would give 0.
    const float ratio =
        height > 0 ? static_cast<float>(Engine::Screen::width()) / static_cast<float>(height) : 0.0f;
    const float offset =
        Tools::NumberExtensions::Remap(ratio, _lowerRatio, _upperRatio, _lowerOffsetZ, _upperOffsetZ);
    // Added to the stored original position, not the current one, so the offset does not build up
    // over ticks.
    transform()->SetLocalPosition(_originalPosition + Engine::Vector3(0.0f, 0.0f, offset));
}

} // namespace OrvelCore::Game::Cameras
