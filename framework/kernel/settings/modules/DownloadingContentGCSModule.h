/*
 * Holds the settings for the download phase, which come down to a single template reference that
 * the asset system fills through Describe.
 */
#pragma once

#include "framework/kernel/config/ConfigForwardDeclarations.h"
#include "framework/kernel/config/TemplateRef.h"
#include "framework/kernel/settings/GameCoreSettingsModule.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelCore::Game::GameSettings {

// Downloading of remote content at load: the progress panel shown meanwhile.
class DownloadingContentGCSModule : public GameCoreSettingsModule {
public:
    // A reference to a template rather than a panel instance, so the module itself owns no live
    // UI; the default is an unset reference, which a reader has to allow for.
    Configs::TemplateRef<UI::DownloadingContentOverlapPanel> overlapPanelTemplate;

    std::string label() const override { return "DownloadingContent"; }
    std::string description() const override { return "Downloading Content settings"; }

    static void Describe(Engine::ClassInfo<DownloadingContentGCSModule, GameCoreSettingsModule>& c) {
        c.Name("DownloadingContentGCSModule");
        c.Field("overlapPanelTemplate", &DownloadingContentGCSModule::overlapPanelTemplate);
    }
};

} // namespace OrvelCore::Game::GameSettings
