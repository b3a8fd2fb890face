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

template <typename T>
void Register() {
    Engine::AssetRegistry::Register<T>(SimpleTypeName(typeid(T)));
}

void RegisterSettingsTypes() {
    Configs::DataConfigs::RegisterDataConfigTypes();

    Register<GameCoreNewSettings>();
    Register<GameCoreSettings>();
    Register<GameCoreStartupSettings>();
    Register<SlideControlSettings>();
    Register<JoystickSettings>();
    Register<FeverSettings>();
    Register<EmojiIconsSettings>();
    Register<ColorRouletteSettings>();

    Register<UserSettingsGCSModule>();
    Register<DownloadingContentGCSModule>();
    Register<LevelsGCSModule>();
    Register<UIWindowsGCSModule>();
    Register<BoostersGCSModule>();
    Register<CommonGameCurrencyGCSModule>();
    Register<EnergyCurrencyGCSModule>();
    Register<SoftCurrencyGCSModule>();
    Register<HardCurrencyGCSModule>();
    Register<XPCurrencyGCSModule>();
    Register<TicketCurrencyGCSModule>();
    Register<CommonAdsGCSModule>();
    Register<BannerAdGCSModule>();
    Register<IsAdGCSModule>();
    Register<RvAdGCSModule>();
    Register<InPlayAdGCSModule>();
    Register<RemoteGCSModule>();
    Register<GameComplexityTunerGCSModule>();
    Register<PopUpsGCSModule>();
    Register<TapCatcherGCSModule>();
    Register<PushNotificationsGCSModule>();
}

} // namespace

void EnsureSettingsTypesRegistered() {
    static const bool registered = (RegisterSettingsTypes(), true);
    (void)registered;
}

} // namespace OrvelCore::Game::GameSettings
