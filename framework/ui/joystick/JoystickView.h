#pragma once

#include "framework/kernel/save/properties/FrameworkSaveProperties.h"
#include "framework/levels_economy/joystick/IJoystickAgent.h"
#include "framework/ui/views/CoreUIView.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"

namespace UI {
class RectTransform;
} // namespace UI

namespace OrvelCore::Game::UI {

// The floating stick: shown where the thumb goes down (when the joystick settings' visibility allows,
// with User the player's "JoystickVisibility" setting read at each start), its knob at the direction
// times the settings' radius, hidden at release.
class JoystickView : public CoreUIView, public Joystick::IJoystickScreenAgent {
public:
    static void Describe(Engine::ClassInfo<JoystickView, CoreUIView, Joystick::IJoystickScreenAgent,
                                           Joystick::IJoystickAgent>& c) {
        c.Name("JoystickView")
            .Field("_pointer", &JoystickView::_pointer)
            .InjectOptional("joystickVisibilityByUserSaveProperty",
                            &JoystickView::joystickVisibilityByUserSaveProperty);
    }

    // The knob.
    Engine::Ref<::UI::RectTransform> _pointer;
    // The player's setting; without one the stick counts as wanted.
    SaveProperties::JoystickVisibilityByUserSaveProperty* joystickVisibilityByUserSaveProperty = nullptr;

    // Moves the view onto the screen point, in its parent rectangle's space as seen through the
    // canvas's camera (none for an overlay canvas). A point that cannot be mapped is logged and the
    // view stays where it is.
    void UpdateJoystickPosition(Engine::Vector2 screenPoint) override;
    void UpdateJoystickDirection(Engine::Vector2 direction) override;
    void JoystickStartUsing() override;
    void JoystickStopUsing() override;

    bool IsVisibilityEnabled() const;
};

} // namespace OrvelCore::Game::UI
