#pragma once

#include "framework/kernel/controllers/CoreController.h"
#include "framework/kernel/save/properties/FrameworkSaveProperties.h"
#include "platform/engine/assets/ClassInfo.h"

#include <string>

namespace OrvelCore::Game::Controllers {

// Notices an update since the last run and, when the start-up settings name a version, wipes the
// saves of runs older than it: the folder "Saves" of the named save domains, through the save layer
// (the default domain's file lies outside it and survives). Then records the running version.
class LastRunAppVersionController : public CoreController {
public:
    SaveProperties::LastRunAppVersionSaveProperty* lastRunAppVersionSaveProperty = nullptr;

    // The version of the last run (the running one on a first run), read by Construct.
    const std::string& lastRunAppVersion() const { return _lastRunAppVersion; }
    bool isLastRunAppVersionLower() const { return _isLastRunAppVersionLower; }
    bool isLastRunSavesWiped() const { return _isLastRunSavesWiped; }

    // Compares the last run's version with the running one and with the wipe threshold (a missing
    // number counts as 0), wipes when the last run's is below the threshold and the folder exists
    // (warning "Last run saves were wiped"), then stores the running version. A threshold above the
    // running version, which wipes at every start, is warned of.
    void Construct() override;

    static void Describe(Engine::ClassInfo<LastRunAppVersionController, CoreController>& c) {
        c.Inject("lastRunAppVersionSaveProperty",
                 &LastRunAppVersionController::lastRunAppVersionSaveProperty);
    }

private:
    std::string _lastRunAppVersion;
    bool _isLastRunAppVersionLower = false;
    bool _isLastRunSavesWiped = false;
};

} // namespace OrvelCore::Game::Controllers
