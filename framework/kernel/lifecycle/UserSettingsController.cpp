/*
 * Connects the settings switches to their saved properties. Construct subscribes a handler for
 * each available feature, the handlers write the new value, and Dispose removes the handlers from
 * the same hub. The injected services are optional, so each use checks for null, and a switch
 * whose property is absent is not saved.
 */
#include "framework/kernel/lifecycle/UserSettingsController.h"

#include "foundation/declarations/OVSgnl.h"
#include "framework/kernel/haptic/IHapticService.h"
#include "framework/kernel/settings/GameCoreNewSettings.h"
#include "framework/kernel/settings/modules/UserSettingsGCSModule.h"
#include "framework/levels_economy/joystick/JoystickSettings.h"

namespace OrvelCore::Game::Controllers {

namespace Switches = Misc::OVSgnl::UserSettingsSignals;

void UserSettingsController::Construct() {
    const GameSettings::GameCoreNewSettings* central = GameSettings::GameCoreNewSettings::def();
    const GameSettings::UserSettingsGCSModule* module =
        central != nullptr && central->IsUserSettingsModuleAdded() ? central->userSettings() : nullptr;
    if (module != nullptr && module->availableMusic.value()) {
        hub->Get<Switches::SwitchMusic>().On({this, &UserSettingsController::OnSwitchMusic});
    }
    if (module != nullptr && module->availableSounds.value()) {
        hub->Get<Switches::SwitchSounds>().On({this, &UserSettingsController::OnSwitchSounds});
    }
    if (module != nullptr && module->availableHaptic.value()) {
        // Signals report only later switches, so the saved state is applied here once. If either
        // object is absent the service keeps its own state, but the subscription below is still
        // made.
        if (hapticService != nullptr && hapticEnabledSaveProperty != nullptr) {
            hapticService->SetEnabled(hapticEnabledSaveProperty->value());
        }
        hub->Get<Switches::SwitchHaptic>().On({this, &UserSettingsController::OnSwitchHaptic});
    }
    const GameSettings::JoystickSettings* joystick = GameSettings::JoystickSettings::def();
    // Availability comes from the joystick's own settings, so this switch works even when the
    // user-settings module is not added.
    if (joystick != nullptr && joystick->visibility == GameSettings::JoystickSettings::Visibility::User) {
        hub->Get<Switches::SwitchJoystickVisibility>().On(
            {this, &UserSettingsController::OnSwitchJoystickVisibility});
    }
}

// All four handlers are taken off without asking the settings again which were added. Each Off
// must name the same object and method as its On in Construct.
void UserSettingsController::Dispose() {
    hub->Get<Switches::SwitchMusic>().Off({this, &UserSettingsController::OnSwitchMusic});
    hub->Get<Switches::SwitchSounds>().Off({this, &UserSettingsController::OnSwitchSounds});
    hub->Get<Switches::SwitchHaptic>().Off({this, &UserSettingsController::OnSwitchHaptic});
    hub->Get<Switches::SwitchJoystickVisibility>().Off(
        {this, &UserSettingsController::OnSwitchJoystickVisibility});
    // The inherited cleanup comes after the unsubscriptions, which still use hub.
    ControllerInternal::Dispose();
}

void UserSettingsController::OnSwitchMusic(bool value) {
    if (musicEnabledSaveProperty != nullptr) {
        musicEnabledSaveProperty->SetValue(value);
    }
}

void UserSettingsController::OnSwitchSounds(bool value) {
    if (soundsEnabledSaveProperty != nullptr) {
        soundsEnabledSaveProperty->SetValue(value);
    }
}

// The two checks are independent: without the property the service still follows the switch, and
// without the service the choice is still saved.
void UserSettingsController::OnSwitchHaptic(bool value) {
    if (hapticEnabledSaveProperty != nullptr) {
        hapticEnabledSaveProperty->SetValue(value);
    }
    if (hapticService != nullptr) {
        hapticService->SetEnabled(value);
    }
}

void UserSettingsController::OnSwitchJoystickVisibility(bool value) {
    if (joystickVisibilityByUserSaveProperty != nullptr) {
        joystickVisibilityByUserSaveProperty->SetValue(value);
    }
}

} // namespace OrvelCore::Game::Controllers
