/*
 * Relies on LastRunAppVersionController having run its Construct first, because the flag it reads
 * starts false and no backup would be made.
 */
#include "framework/kernel/lifecycle/SavesBackupController.h"

#include "platform/log/Log.h"
#include "platform/savefile/SaveFile.h"

namespace OrvelCore::Game::Controllers {

void SavesBackupController::Construct() {
    if (lastRunAppVersionController->isLastRunAppVersionLower()) {
        Log::Info("Last run version is lower. Creating backup...");
        SaveFile::CreateBackup();
    }
}

} // namespace OrvelCore::Game::Controllers
