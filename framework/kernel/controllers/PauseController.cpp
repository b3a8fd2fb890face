/*
 * Keeps the time scale at 0 while the auditor has blockers and tweens it back to 1 after the last
 * is removed. The tween carries this controller as its id, so each new state first kills the
 * previous ease.
 */
#include "framework/kernel/controllers/PauseController.h"

#include "platform/engine/core/Time.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"

namespace OrvelCore::Game::Controllers {

PauseController::~PauseController() {
    Tween::Kill(this);
}

void PauseController::Pause(const Misc::ActionPermissionAuditor::Blocker& pauserId) {
    _permissionAuditor.Add(pauserId);
    Tween::Kill(this);
    Engine::Time::SetTimeScale(0.0f);
    Log::Info("Game Pause");
    onPause.Dispatch();
}

void PauseController::Resume(const Misc::ActionPermissionAuditor::Blocker& pauserId) {
    _permissionAuditor.Remove(pauserId);
    // With pausers A and B, Resume(A) ends here and time stays stopped until Resume(B).
    if (_permissionAuditor.hasBlockers()) {
        return;
    }
    Tween::Kill(this);
    Log::Info("Game Resume");
    onResume.Dispatch();
    Tween::To([] { return Engine::Time::timeScale(); },
              [](float value) { Engine::Time::SetTimeScale(value); }, 1.0f, 1.0f)
        .SetUpdate(true)
        .SetId(this);
}

void PauseController::Dispose() {
    Tween::Kill(this);
    CoreController::Dispose();
}

} // namespace OrvelCore::Game::Controllers
