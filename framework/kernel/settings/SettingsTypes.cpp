/*
 * Registers the settings, module and data config classes with the engine, once per process.
 * Settings<T>::Load() calls EnsureSettingsTypesRegistered() before it asks the resources for an
 * asset, so these classes are known by then.
 */
#include "framework/kernel/config/DataConfigTypes.h"
#include "framework/kernel/settings/ColorRouletteSettings.h"
#include "framework/kernel/settings/EmojiIconsSettings.h"
#include "framework/kernel/settings/FeverSettings.h"
#include "framework/kernel/settings/GameCoreNewSettings.h"
#include "framework/kernel/settings/GameCoreSettings.h"
#include "framework/kernel/settings/GameCoreStartupSettings.h"
#include "framework/kernel/settings/Settings.h"
#include "framework/kernel/settings/SlideControlSettings.h"
#include "framework/levels_economy/joystick/JoystickSettings.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelCore::Game::GameSettings {

namespace {

void RegisterSettingsTypes() {
    Configs::DataConfigs::RegisterDataConfigTypes();

    // A default-constructible settings class left out here is still registered by its own first
    // def(). The modules below do not derive from Settings and have no such fallback.
    Engine::Register<GameCoreNewSettings, GameCoreSettings, GameCoreStartupSettings, SlideControlSettings,
                     JoystickSettings, FeverSettings, EmojiIconsSettings, ColorRouletteSettings>();
    // These 21 classes match the 21 references held by GameCoreNewSettings; keep the two lists in
    // step.
    Engine::Register<UserSettingsGCSModule, DownloadingContentGCSModule, LevelsGCSModule, UIWindowsGCSModule,
                     BoostersGCSModule, CommonGameCurrencyGCSModule, EnergyCurrencyGCSModule,
                     SoftCurrencyGCSModule, HardCurrencyGCSModule, XPCurrencyGCSModule,
                     TicketCurrencyGCSModule, CommonAdsGCSModule, BannerAdGCSModule, IsAdGCSModule,
                     RvAdGCSModule, InPlayAdGCSModule, RemoteGCSModule, GameComplexityTunerGCSModule,
                     PopUpsGCSModule, TapCatcherGCSModule, PushNotificationsGCSModule>();
}

} // namespace

void EnsureSettingsTypesRegistered() {
    // The comma expression runs the registration and yields true. A local static is initialized
    // once even when several threads arrive together, and if the registration throws, the next
    // call tries again.
    static const bool registered = (RegisterSettingsTypes(), true);
    (void)registered;
}

} // namespace OrvelCore::Game::GameSettings
