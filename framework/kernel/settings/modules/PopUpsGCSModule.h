#pragma once

#include "framework/kernel/config/ConfigForwardDeclarations.h"
#include "framework/kernel/config/TemplateRef.h"
#include "framework/kernel/settings/GameCoreSettingsModule.h"
#include "platform/engine/assets/ClassInfo.h"

#include <string>
#include <vector>

namespace OrvelCore::Game::GameSettings {

// The pooled pop-ups: one entry per pop-up view template, told apart by an optional id.
class PopUpsGCSModule : public GameCoreSettingsModule {
public:
    struct PopUpData {
        // Authored as "template".
        Configs::TemplateRef<UI::PopUpView> popUpTemplate;
        bool enableId = false;
        // Used only when enableId is set.
        std::string id;

        bool IsEnableId() const { return enableId; }

        static void Describe(Engine::ClassInfo<PopUpData>& c) {
            c.Field("template", &PopUpData::popUpTemplate)
                .Field("enableId", &PopUpData::enableId)
                .Field("id", &PopUpData::id);
        }
    };

    std::vector<PopUpData> popUps;

    std::string label() const override { return "PopUps"; }
    std::string description() const override { return "Settings for PopUps"; }

    static void Describe(Engine::ClassInfo<PopUpsGCSModule, GameCoreSettingsModule>& c) {
        c.Name("PopUpsGCSModule");
        c.Field("popUps", &PopUpsGCSModule::popUps);
    }
};

} // namespace OrvelCore::Game::GameSettings
