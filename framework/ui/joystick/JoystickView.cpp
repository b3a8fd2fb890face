/*
 * Places, shows and hides a floating stick. A press is expected to call UpdateJoystickPosition,
 * then JoystickStartUsing, then UpdateJoystickDirection; the last also replaces the knob offset
 * left from the previous use, as hiding does not recentre it.
 */
#include "framework/ui/joystick/JoystickView.h"

#include "framework/levels_economy/joystick/JoystickController.h"
#include "framework/levels_economy/joystick/JoystickSettings.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/rect/RectTransform.h"
#include "platform/ui/rect/RectTransformUtility.h"

namespace OrvelCore::Game::UI {

void JoystickView::UpdateJoystickPosition(Engine::Vector2 screenPoint) {
    ::UI::RectTransform* parent = rectTransformParent();
    Engine::Vector2 local(0.0f);
    bool mapped = false;
    if (parent != nullptr) {
        const Engine::Camera* camera =
            ::UI::RectTransformUtility::EventCamera(::UI::Canvas::NearestCanvas(*parent->sceneObject()));
        mapped = ::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, screenPoint, camera,
                                                                                local);
    }
    // Covers a missing parent as well as a point the parent's rectangle cannot map.
    if (!mapped) {
        Log::Error("Can't transform to local point.");
        return;
    }
    transform()->SetLocalPosition(Engine::Vector3(local.x, local.y, 0.0f));
}

void JoystickView::UpdateJoystickDirection(Engine::Vector2 direction) {
    if (::UI::RectTransform* knob = _pointer.get()) {
        knob->SetAnchoredPosition(direction * Joystick::JoystickController::settings().radius);
    }
}

void JoystickView::JoystickStartUsing() {
    if (IsVisibilityEnabled()) {
        Show();
    }
}

void JoystickView::JoystickStopUsing() {
    // Hides without asking the setting, so a stick shown earlier goes away even if the setting has
    // changed since.
    Hide();
}

bool JoystickView::IsVisibilityEnabled() const {
    using Visibility = GameSettings::JoystickSettings::Visibility;
    switch (Joystick::JoystickController::settings().visibility) {
    case Visibility::None:
        return false;
    case Visibility::Full:
        return true;
    case Visibility::User:
        // The nullptr test comes first: no property means shown, otherwise the player's value
        // decides.
        return joystickVisibilityByUserSaveProperty == nullptr ||
               joystickVisibilityByUserSaveProperty->value();
    }
    // Reached only by a value outside the three cases; the stick stays hidden.
    return false;
}

} // namespace OrvelCore::Game::UI
