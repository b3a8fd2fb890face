/*
 * Drives the knob of a fixed stick: one method tells whether a press belongs to it, one places the
 * knob and one glides it back. Both moving methods first end the knob's running tweens, so a drag
 * and a return never pull at it together.
 */
#include "framework/ui/joystick/FixedJoystickView.h"

#include "framework/levels_economy/joystick/JoystickController.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/rect/RectTransform.h"
#include "platform/ui/rect/RectTransformUtility.h"
#include "platform/ui/tweens/UiTweens.h"

namespace OrvelCore::Game::UI {

bool FixedJoystickView::IsPointerInside(Engine::Vector2 screenPoint) {
    ::UI::RectTransform* bounds = _bounds.get();
    // Without bounds no press counts as inside.
    if (bounds == nullptr) {
        return false;
    }
    const Engine::Camera* camera =
        ::UI::RectTransformUtility::EventCamera(::UI::Canvas::NearestCanvas(*bounds->sceneObject()));
    return ::UI::RectTransformUtility::RectangleContainsScreenPoint(*bounds, screenPoint, camera);
}

void FixedJoystickView::UpdateJoystickDirection(Engine::Vector2 direction) {
    ::UI::RectTransform* knob = _pointer.get();
    if (knob == nullptr) {
        return;
    }
    // A drag takes over from a return still under way.
    Tween::KillTweensOf(knob);
    // The offset is from the anchor: with a radius of 100, a direction of (0.6, 0.8) puts the knob
    // at (60, 80).
    knob->SetAnchoredPosition(direction * Joystick::JoystickController::settings().radius);
}

void FixedJoystickView::JoystickStopUsing() {
    ::UI::RectTransform* knob = _pointer.get();
    if (knob == nullptr) {
        return;
    }
    Tween::KillTweensOf(knob);
    ::UI::Tweens::AnchorPos(*knob, Engine::Vector2(0.0f), kReturnDuration);
}

} // namespace OrvelCore::Game::UI
