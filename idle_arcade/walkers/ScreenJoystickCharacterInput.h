#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/math/Vector.h"
#include "platform/walker/WalkerInput.h"

namespace OrvelSDK::Modules::IdleArcade::Walkers {

// The walker input of the on-screen joystick: the stick's world direction, x as the horizontal and z
// as the vertical input, each 0 while its size is below the dead zone. It never jumps.
class ScreenJoystickCharacterInput : public Walker::WalkerInput {
public:
    static void Describe(Engine::ClassInfo<ScreenJoystickCharacterInput, Walker::WalkerInput>& c) {
        c.Name("ScreenJoystickCharacterInput")
            .Field("deadZoneThreshold", &ScreenJoystickCharacterInput::deadZoneThreshold);
    }

    float deadZoneThreshold = 0.2f;
    Engine::Vector3 _direction{0.0f};

    void SetJoystickDirection(const Engine::Vector3& direction) { _direction = direction; }
    const Engine::Vector3& direction() const { return _direction; }

    float horizontalInput() const override { return OutsideDeadZone(_direction.x); }
    float verticalInput() const override { return OutsideDeadZone(_direction.z); }
    bool jumpPressed() const override { return false; }

private:
    float OutsideDeadZone(float value) const {
        return value < deadZoneThreshold && value > -deadZoneThreshold ? 0.0f : value;
    }
};

} // namespace OrvelSDK::Modules::IdleArcade::Walkers
