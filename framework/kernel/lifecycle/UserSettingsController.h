#pragma once

#include "framework/kernel/controllers/ControllerInternal.h"
#include "framework/kernel/save/properties/FrameworkSaveProperties.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelCore::Game::API {
class IHapticService;
}

namespace OrvelCore::Game::Controllers {

// Persists the switches of the user-settings dialog (music, sounds, vibration, the joystick's
// visibility) from the scene hub's signals, for the features the user-settings module makes
// available; vibration also reaches the haptic service.
class UserSettingsController : public ControllerInternal {
public:
    API::IHapticService* hapticService = nullptr;
    SaveProperties::MusicEnabledSaveProperty* musicEnabledSaveProperty = nullptr;
    SaveProperties::SoundsEnabledSaveProperty* soundsEnabledSaveProperty = nullptr;
    SaveProperties::HapticEnabledSaveProperty* hapticEnabledSaveProperty = nullptr;
    SaveProperties::JoystickVisibilityByUserSaveProperty* joystickVisibilityByUserSaveProperty = nullptr;

    void Construct() override;
    // Ends the subscriptions.
    void Dispose() override;

    static void Describe(Engine::ClassInfo<UserSettingsController, ControllerInternal>& c) {
        using Self = UserSettingsController;
        c.InjectOptional("hapticService", &Self::hapticService)
            .InjectOptional("musicEnabledSaveProperty", &Self::musicEnabledSaveProperty)
            .InjectOptional("soundsEnabledSaveProperty", &Self::soundsEnabledSaveProperty)
            .InjectOptional("hapticEnabledSaveProperty", &Self::hapticEnabledSaveProperty)
            .InjectOptional("joystickVisibilityByUserSaveProperty",
                            &Self::joystickVisibilityByUserSaveProperty);
    }

private:
    void OnSwitchMusic(bool value);
    void OnSwitchSounds(bool value);
    void OnSwitchHaptic(bool value);
    void OnSwitchJoystickVisibility(bool value);
};

} // namespace OrvelCore::Game::Controllers
