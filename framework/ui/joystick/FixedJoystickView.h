#pragma once

#include <string>

#include "framework/levels_economy/joystick/IJoystickAgent.h"
#include "framework/ui/views/CoreUIView.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"

namespace UI {
class RectTransform;
} // namespace UI

namespace OrvelCore::Game::UI {

// A stick in a fixed place, always shown: its knob follows the direction (times the joystick
// settings' radius) only for presses that begin inside its bounds, and glides back to the centre in
// kReturnDuration at release.
class FixedJoystickView : public CoreUIView, public Joystick::IFixedJoystickScreenAgent {
public:
    static void Describe(Engine::ClassInfo<FixedJoystickView, CoreUIView, Joystick::IFixedJoystickScreenAgent,
                                           Joystick::IJoystickAgent>& c) {
        c.Name("FixedJoystickView")
            .Field("_pointer", &FixedJoystickView::_pointer)
            .Field("_bounds", &FixedJoystickView::_bounds)
            .Field("_id", &FixedJoystickView::_id);
    }

    static constexpr float kReturnDuration = 0.3f;

    // The knob.
    Engine::Ref<::UI::RectTransform> _pointer;
    // The area a press must begin in.
    Engine::Ref<::UI::RectTransform> _bounds;
    std::string _id;

    std::string id() const override { return _id; }
    // Whether the screen point, seen through the canvas's camera (none for an overlay), lies within
    // the bounds' rectangle.
    bool IsPointerInside(Engine::Vector2 screenPoint) override;
    void UpdateJoystickDirection(Engine::Vector2 direction) override;
    void JoystickStartUsing() override {}
    void JoystickStopUsing() override;
};

} // namespace OrvelCore::Game::UI
