#pragma once

#include "framework/kernel/controllers/CoreController.h"
#include "framework/kernel/lifecycle/LastRunAppVersionController.h"
#include "framework/kernel/save/properties/FrameworkSaveProperties.h"
#include "platform/engine/assets/ClassInfo.h"

#include <memory>

namespace OrvelCore::Game::Controllers {

// After an update to exactly the configured version, moves a player who had passed the configured
// level back to it (the levels module's resetProgressForAppVersion and resetProgressToLevel).
class ResetProgressOfLoopedLevelsController : public CoreController {
public:
    LastRunAppVersionController* lastRunAppVersionController = nullptr;
    // The saved index of the current level; the controller keeps its own instance of the key when the
    // level manager has not bound one yet.
    SaveProperties::LevelNumSaveProperty* levelNumSaveProperty = nullptr;

    void Construct() override;

    static void Describe(Engine::ClassInfo<ResetProgressOfLoopedLevelsController, CoreController>& c) {
        using Self = ResetProgressOfLoopedLevelsController;
        c.Inject("lastRunAppVersionController", &Self::lastRunAppVersionController)
            .InjectOptional("levelNumSaveProperty", &Self::levelNumSaveProperty);
    }

private:
    std::unique_ptr<SaveProperties::LevelNumSaveProperty> _ownLevelNumSaveProperty;
};

} // namespace OrvelCore::Game::Controllers
