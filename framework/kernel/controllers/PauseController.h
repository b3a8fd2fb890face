#pragma once

#include "foundation/signals/TheSignal.h"
#include "foundation/tools/ActionPermissionAuditor.h"
#include "framework/kernel/controllers/CoreController.h"

namespace OrvelCore::Game::Controllers {

// Stops the game (time scale 0) while at least one pauser wants it paused; when the last pauser
// withdraws, eases the time scale back to 1 over one second of real time.
class PauseController : public CoreController {
public:
    OrvelSignals::TheSignal<> onPause;
    OrvelSignals::TheSignal<> onResume;

    ~PauseController() override;

    // Adds the pauser (once however often), stops the resume ease, sets the time scale to 0, logs
    // "Game Pause" and dispatches onPause; all of it on every call.
    void Pause(const Misc::ActionPermissionAuditor::Blocker& pauserId);
    // Withdraws the pauser; when none remains (also when the id never paused): logs "Game Resume",
    // dispatches onResume and eases the time scale from its value to 1 over 1 s of unscaled time.
    void Resume(const Misc::ActionPermissionAuditor::Blocker& pauserId);
    bool paused() const { return _permissionAuditor.hasBlockers(); }

    // Stops the resume ease, so it never writes the time scale for a gone controller.
    void Dispose() override;

private:
    Misc::ActionPermissionAuditor _permissionAuditor;
};

} // namespace OrvelCore::Game::Controllers
