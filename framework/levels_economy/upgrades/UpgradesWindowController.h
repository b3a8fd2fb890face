#pragma once

#include <string>

#include "framework/kernel/config/UpgradesGroupDataConfig.h"
#include "framework/kernel/controllers/ControllerInternal.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelCore::Game::UI {
class UIWindowFactory;
}

namespace OrvelCore::Game::API {
class IHapticService;
}

namespace OrvelCore::Game::Upgrades {

// Opens the upgrades dialog for a group of upgrades; isRunning from the dialog's creation until it
// starts hiding. A window id whose template is not an upgrades dialog opens nothing.
class UpgradesWindowController : public Controllers::ControllerInternal {
public:
    static void Describe(Engine::ClassInfo<UpgradesWindowController, Controllers::ControllerInternal>& c) {
        c.Inject("windowFactory", &UpgradesWindowController::windowFactory)
            .InjectOptional("hapticService", &UpgradesWindowController::hapticService);
    }

    UI::UIWindowFactory* windowFactory = nullptr;
    API::IHapticService* hapticService = nullptr;

    bool isRunning() const { return _isRunning; }

    // With the upgrades settings' window id.
    void RunWindow(const Configs::DataConfigs::Groups::UpgradesGroupDataConfig& upgradesGroup,
                   const std::string& windowCaption, bool pause);
    void RunWindow(const std::string& windowId,
                   const Configs::DataConfigs::Groups::UpgradesGroupDataConfig& upgradesGroup,
                   const std::string& windowCaption, bool pause);

private:
    bool _isRunning = false;
};

} // namespace OrvelCore::Game::Upgrades
