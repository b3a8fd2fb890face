/*
 * Compares the version saved by the previous run with the running one, and keeps the answers in
 * fields before the saved value is overwritten, so later readers still see the previous run.
 */
#include "framework/kernel/lifecycle/LastRunAppVersionController.h"

#include "foundation/declarations/OVStr.h"
#include "foundation/tools/AppVersion.h"
#include "framework/kernel/lifecycle/VersionOrder.h"
#include "framework/kernel/settings/GameCoreStartupSettings.h"
#include "platform/log/Log.h"
#include "platform/savefile/SaveFile.h"

namespace OrvelCore::Game::Controllers {

void LastRunAppVersionController::Construct() {
    const std::string& running = Misc::AppVersion::version();
    _lastRunAppVersion = lastRunAppVersionSaveProperty->value();
    _isLastRunAppVersionLower = CompareVersions(_lastRunAppVersion, running) == Misc::AppVersion::LOWER;

    const GameSettings::GameCoreStartupSettings* settings = GameSettings::GameCoreStartupSettings::def();
    const std::string threshold = settings != nullptr ? settings->wipeSavesIfLastRunAppVersionLowerThan : "";
    if (!threshold.empty()) {
        if (CompareVersions(threshold, running) == Misc::AppVersion::HIGHER) {
            Log::Warning(Log::Format("The saves are wiped at every start: the wipe threshold {0} is above "
                                     "the running version {1}",
                                     threshold, running));
        }
        // The deletion is tried only for an older last run, and the flag needs it to succeed. With
        // threshold 1.5.0, a move from 1.4.9 to 1.6.0 wipes.
        if (CompareVersions(_lastRunAppVersion, threshold) == Misc::AppVersion::LOWER &&
            SaveFile::DeleteFolder(std::string(Misc::OVStr::Saves))) {
            _isLastRunSavesWiped = true;
            Log::Warning("Last run saves were wiped");
        }
    }
    // Stored last and on every path. In that example the next start reads 1.6.0, which is not
    // below 1.5.0, so the wipe does not repeat.
    lastRunAppVersionSaveProperty->SetValue(running);
}

} // namespace OrvelCore::Game::Controllers
