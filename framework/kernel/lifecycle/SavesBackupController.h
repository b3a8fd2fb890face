#pragma once

#include "framework/kernel/controllers/CoreController.h"
#include "framework/kernel/lifecycle/LastRunAppVersionController.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelCore::Game::Controllers {

// Backs up the save layer's default file on the first run after an update. No installer binds it; it
// works bound in the pre-project or the project context.
class SavesBackupController : public CoreController {
public:
    LastRunAppVersionController* lastRunAppVersionController = nullptr;

    // When the last run's version is lower: logs "Last run version is lower. Creating backup..." and
    // copies the default file beside it.
    void Construct() override;

    static void Describe(Engine::ClassInfo<SavesBackupController, CoreController>& c) {
        c.Inject("lastRunAppVersionController", &SavesBackupController::lastRunAppVersionController);
    }
};

} // namespace OrvelCore::Game::Controllers
