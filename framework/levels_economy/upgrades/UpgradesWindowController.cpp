/*
 * Opens the upgrades window for a group: it gives haptic feedback, asks the window factory for the
 * dialog and, when that arrives, fills in the rows and the caption and shows it. The running flag
 * is set only once the dialog has arrived and is cleared when it starts to hide.
 */
#include "framework/levels_economy/upgrades/UpgradesWindowController.h"

#include "framework/kernel/haptic/IHapticService.h"
#include "framework/kernel/settings/GameCoreSettings.h"
#include "framework/ui/factory/UIWindowFactory.h"
#include "framework/ui/upgrades/UpgradesUIDialog.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/text/Text.h"

namespace OrvelCore::Game::Upgrades {

void UpgradesWindowController::RunWindow(
    const Configs::DataConfigs::Groups::UpgradesGroupDataConfig& upgradesGroup,
    const std::string& windowCaption, bool pause) {
    const GameSettings::GameCoreSettings* settings = GameSettings::GameCoreSettings::def();
    RunWindow(settings != nullptr ? settings->upgrades.upgradesWindowId : std::string(), upgradesGroup,
              windowCaption, pause);
}

void UpgradesWindowController::RunWindow(
    const std::string& windowId, const Configs::DataConfigs::Groups::UpgradesGroupDataConfig& upgradesGroup,
    const std::string& windowCaption, bool pause) {
    if (hapticService != nullptr) {
        hapticService->Selection();
    }
    if (windowFactory == nullptr) {
        return;
    }
    Engine::Task<UI::UpgradesUIDialog*> task = windowFactory->Create<UI::UpgradesUIDialog>(windowId, pause);
    // The completion keeps the group's address, while the caption is copied, so the group has to
    // live until the dialog has been created.
    const Configs::DataConfigs::Groups::UpgradesGroupDataConfig* group = &upgradesGroup;
    task.OnCompleted([this, task, group, windowCaption] {
        // The controller may have been disposed, or the creation may have failed, by the time this
        // runs; result() is read only after both are ruled out.
        if (disposed() || task.isFaulted()) {
            return;
        }
        UI::UpgradesUIDialog* dialog = task.result();
        if (dialog == nullptr) {
            return;
        }
        _isRunning = true;
        dialog->CreateUpgradeViews(*group);
        if (dialog->txtCaption() != nullptr) {
            dialog->txtCaption()->SetText(windowCaption);
        }
        dialog->Show();
        dialog->onHideStart().Once([this](UI::IUIWindow*) { _isRunning = false; });
    });
}

} // namespace OrvelCore::Game::Upgrades
