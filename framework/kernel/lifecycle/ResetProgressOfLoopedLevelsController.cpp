/*
 * Lowers the saved level index after an update, passing through a chain of guards that each log
 * and return with the save untouched. The first guard reads a flag that stays false until
 * LastRunAppVersionController has run its Construct, so that controller must be constructed
 * earlier.
 */
#include "framework/kernel/lifecycle/ResetProgressOfLoopedLevelsController.h"

#include "foundation/tools/AppVersion.h"
#include "framework/kernel/lifecycle/VersionOrder.h"
#include "framework/kernel/settings/GameCoreNewSettings.h"
#include "framework/kernel/settings/modules/LevelsGCSModule.h"
#include "framework/levels_economy/levels/StoryLevelsCollection.h"
#include "platform/log/Log.h"

namespace OrvelCore::Game::Controllers {

void ResetProgressOfLoopedLevelsController::Construct() {
    if (!lastRunAppVersionController->isLastRunAppVersionLower()) {
        Log::Info("No need to reset progress.");
        return;
    }
    const GameSettings::GameCoreNewSettings* central = GameSettings::GameCoreNewSettings::def();
    const GameSettings::LevelsGCSModule* settings =
        central != nullptr && central->IsLevelsModuleAdded() ? central->levels() : nullptr;
    if (settings == nullptr ||
        CompareVersions(Misc::AppVersion::version(), settings->resetProgressForAppVersion.value()) !=
            Misc::AppVersion::EQUAL) {
        Log::Error("Reset progress for app version in GameCoreSettings is not the same. Set correct version "
                   "or disable the feature");
        return;
    }
    Log::Info("Resetting progress for looped levels...");
    // The setting counts levels from 1 and the save from 0, so level 11 gives target 10.
    const int target = settings->resetProgressToLevel.value() - 1;
    const Levels::StoryLevelsCollection* collection = settings->storyLevelsCollection.get();
    // Without a collection the count is 0, and only target 0 passes the range check.
    const int count = collection != nullptr ? static_cast<int>(collection->levelsRef().size()) : 0;
    if (target < 0 || target > count) {
        Log::Error(Log::Format("Can't reset to level {0}. It isn't levels' range.", target));
        return;
    }
    // The injected pointer is redirected to the owned instance, so the code below has one path and
    // the property lives as long as the controller.
    if (levelNumSaveProperty == nullptr) {
        _ownLevelNumSaveProperty = std::make_unique<SaveProperties::LevelNumSaveProperty>();
        levelNumSaveProperty = _ownLevelNumSaveProperty.get();
    }
    // Progress only moves down: with target 10, a saved 25 becomes 10, while 10 or 7 stays.
    if (target >= levelNumSaveProperty->value()) {
        Log::Info("Didn't reset levels, curr level is lower.");
        return;
    }
    levelNumSaveProperty->SetValue(target);
    Log::Info("Resetting is done.");
}

} // namespace OrvelCore::Game::Controllers
