#pragma once

#include "framework/kernel/config/AssetReference.h"
#include "framework/kernel/config/ConfigForwardDeclarations.h"
#include "framework/kernel/config/PlatformDecoupledConfigs.h"
#include "framework/kernel/config/TemplateRef.h"
#include "framework/kernel/settings/GameCoreSettingsModule.h"
#include "platform/engine/assets/ClassInfo.h"

#include <string>
#include <vector>

namespace OrvelCore::Game::GameSettings {

// A window template by window id; the template is loaded when a window is made from it.
struct UIWindowRef {
    std::string id;
    Configs::AssetReference templateRef;

    static void Describe(Engine::ClassInfo<UIWindowRef>& c) {
        c.Field("id", &UIWindowRef::id).Field("templateRef", &UIWindowRef::templateRef);
    }
};

// The windows: level-end delays, the overlay shown while a template loads, the templates by id.
class UIWindowsGCSModule : public GameCoreSettingsModule {
public:
    // Seconds.
    float winWindowShowDelay = 0.1f;
    float failWindowShowDelay = 0.1f;
    Configs::BoolPlatformDecoupledConfig applyOverlayScreenWhenLoadingWindowAsset{false};
    Configs::TemplateRef<UI::ProgressOverlayScreen> loadingWindowAssetOverlayScreenTemplate;
    std::vector<UIWindowRef> templateRefs;

    std::string label() const override { return "UIWindows"; }
    std::string description() const override { return "UI windows settings"; }

    static void Describe(Engine::ClassInfo<UIWindowsGCSModule, GameCoreSettingsModule>& c);
};

} // namespace OrvelCore::Game::GameSettings
