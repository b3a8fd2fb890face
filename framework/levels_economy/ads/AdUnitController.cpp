/*
 * Turns the pause and resume requests of an ad unit into calls on the pause controller, the resume
 * through a delayed call that can be cancelled.
 */
#include "framework/levels_economy/ads/AdUnitController.h"

#include "framework/levels_economy/levels/LevelManager.h"

namespace OrvelCore::Game::Ads {

void AdUnitController::Dispose() {
    if (disposed()) {
        return;
    }
    // The waiting callback captures this, so it is dropped before teardown.
    _resume.Cancel();
    DisposeInternal();
    CoreController::Dispose();
}

void AdUnitController::RequestGamePause() {
    _resume.Cancel();
    pauseController->Pause(this);
}

void AdUnitController::RequestGameResume() {
    _resume.Start(resumeDelay, [this] { pauseController->Resume(this); });
}

int AdUnitController::CurrentLevelNumber() {
    return Levels::LevelManager::instance().levelNum() + 1;
}

} // namespace OrvelCore::Game::Ads
