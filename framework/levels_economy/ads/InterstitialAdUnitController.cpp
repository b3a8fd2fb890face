/*
 * Runs interstitial ads inside a break that moves from Hold to Show to Restore and back to None.
 * TryRun checks that an ad may run, pauses the game and schedules OnHoldEnd, which asks the runner
 * for the ad; the ad's close leads through OnAdClosed to OnRestoreEnd, which resumes the game. The
 * delayed steps carry the break's id and check it with the state, so a step left over from an
 * ended break does nothing. A cooldown timestamp in unscaled time, moved by breaks, runner closes
 * and rewarded earnings, limits how often unforced runs succeed.
 */
#include "framework/levels_economy/ads/InterstitialAdUnitController.h"

#include "framework/kernel/controllers/OverlayScreenController.h"
#include "framework/kernel/settings/GameCoreNewSettings.h"
#include "framework/levels_economy/ads/AdsController.h"
#include "framework/levels_economy/ads/executors/InterstitialExecutor.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/levels_economy/levels/LevelManager.h"
#include "framework/ui/overlays/ProgressOverlayScreen.h"
#include "platform/di/Container.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace OrvelCore::Game::Ads {

namespace {

// The level's scene object now, or null.
Engine::SceneObject* LevelObject() {
    Levels::Level* level = Levels::LevelManager::instance().level();
    return level != nullptr ? level->sceneObject() : nullptr;
}

} // namespace

// Null when there are no central settings or the interstitial module is not added, so each caller
// has its own fallback: start level -1, cooldowns of 120 seconds, hold and restore of 0.
const GameSettings::IsAdGCSModule* InterstitialAdUnitController::settings() {
    const auto* central = GameSettings::GameCoreNewSettings::def();
    return central != nullptr && central->IsInterstitialAdModuleAdded() ? central->isAd() : nullptr;
}

void InterstitialAdUnitController::Construct() {
    for (InterstitialExecutor* executor : executors) {
        executor->controller = this;
    }
}

void InterstitialAdUnitController::InitializeInternal() {
    if (runner != nullptr) {
        runner->onOpen.On({this, &InterstitialAdUnitController::OnRunnerOpen});
        runner->onClose.On({this, &InterstitialAdUnitController::OnRunnerClose});
        runner->onLoadFail.On({this, &InterstitialAdUnitController::OnRunnerLoadFail});
    }
    // The first interstitial also has to wait out a full cooldown, counted from initialisation.
    ResetTimestamp();
}

void InterstitialAdUnitController::StartInternal(Levels::Level* level) {
    const GameSettings::IsAdGCSModule* module = settings();
    const int startsFrom = module != nullptr ? module->startsFromLevel.value() : -1;
    // With startsFromLevel at 5, level 4 leaves the executors unstarted and level 5 starts them;
    // the fallback of -1 lets level 1 through.
    if (CurrentLevelNumber() >= startsFrom) {
        for (InterstitialExecutor* executor : executors) {
            executor->Start(level != nullptr ? level->hub : nullptr);
        }
    }
    if (rvRunner != nullptr) {
        // Once for the run, however many levels run.
        rvRunner->onEarn.On({this, &InterstitialAdUnitController::OnRVEarn}, true);
    }
}

void InterstitialAdUnitController::DisposeInternal() {
    if (runner != nullptr) {
        runner->onOpen.Off({this, &InterstitialAdUnitController::OnRunnerOpen});
        runner->onClose.Off({this, &InterstitialAdUnitController::OnRunnerClose});
        runner->onLoadFail.Off({this, &InterstitialAdUnitController::OnRunnerLoadFail});
    }
    if (rvRunner != nullptr) {
        rvRunner->onEarn.Off({this, &InterstitialAdUnitController::OnRVEarn});
    }
    StopDelayedCalls();
    for (InterstitialExecutor* executor : executors) {
        executor->Dispose();
    }
}

void InterstitialAdUnitController::OnRunnerClose() {
    RequestGameResume();
    // The cooldown already began with the break; setting it again here makes it count from the
    // ad's close, so the ad's length does not use it up.
    ResetTimestamp();
}

// ---- state ----

void InterstitialAdUnitController::Pause(const Misc::ActionPermissionAuditor::Blocker& id, bool single) {
    _pausedAuditor.Add(id, single);
    // Only the step to one blocker is announced: a second owner brings the count to 2 and onPause
    // stays silent.
    if (_pausedAuditor.count() == 1) {
        onPause.Dispatch();
    }
}

void InterstitialAdUnitController::Unpause(const Misc::ActionPermissionAuditor::Blocker& id) {
    _pausedAuditor.Remove(id);
    // With two owners, the first removal leaves a count of 1 and interstitials stay suspended;
    // onUnpause goes out once the last owner is gone.
    if (_pausedAuditor.count() == 0) {
        onUnpause.Dispatch();
    }
}

bool InterstitialAdUnitController::IsEnoughTimePassedToRun() const {
    return Engine::Time::unscaledTime() >= _nextRunAvailableTimestamp;
}

float InterstitialAdUnitController::GetTimeToRun() const {
    return std::max(_nextRunAvailableTimestamp - Engine::Time::unscaledTime(), 0.0f);
}

bool InterstitialAdUnitController::IsLoaded() {
    return runner != nullptr && runner->IsLoaded();
}

void InterstitialAdUnitController::ResetTimestamp() {
    const GameSettings::IsAdGCSModule* module = settings();
    const int cooldown = module != nullptr ? module->cooldown.value() : 120;
    // At unscaled time 300 with a cooldown of 120, unforced runs are refused until 420.
    _nextRunAvailableTimestamp = Engine::Time::unscaledTime() + static_cast<float>(cooldown);
}

void InterstitialAdUnitController::OnRVEarn(int) {
    const GameSettings::IsAdGCSModule* module = settings();
    const int cooldown = module != nullptr ? module->cooldownAfterRv.value() : 120;
    // Replaces the pending time instead of adding to it. If the next run is due at 420 and a
    // reward is earned at 310 with cooldownAfterRv at 60, it becomes 370.
    _nextRunAvailableTimestamp = Engine::Time::unscaledTime() + static_cast<float>(cooldown);
}

// ---- the ad break ----

Models::InterstitialResultModel* InterstitialAdUnitController::TryRun(const std::string& placementName,
                                                                      bool force) {
    if (adsController == nullptr || !adsController->isStarted()) {
        Log::Info("Ads not started");
        return nullptr;
    }
    if (IsPaused()) {
        Log::Warning("Interstitial Ad is paused");
        return nullptr;
    }
    if (runner == nullptr) {
        Log::Error("Bind IAdsInterstitialRunner before running interstitial ad.");
        return nullptr;
    }
    if (inBreak()) {
        Log::Warning("An interstitial ad break is under way");
        return nullptr;
    }
    // Force skips the cooldown only; a paused unit, a break under way or an ad that is not loaded
    // still refuses the run.
    if (!force && Engine::Time::unscaledTime() < _nextRunAvailableTimestamp) {
        Log::Info(
            std::string("Isn't the time to run interstitial. ") +
            Log::Format("Time to next run {0} sec", static_cast<long long>(std::round(GetTimeToRun()))));
        return nullptr;
    }
    if (!runner->IsLoaded()) {
        Log::Info("Interstitial ad not loaded");
        return nullptr;
    }

    const GameSettings::IsAdGCSModule* module = settings();
    UI::InterstitialOverlayScreen* screen = nullptr;
    // The screen is obtained before anything is paused or changed, so a refusal here leaves
    // nothing to undo. Without a configured screen the break goes ahead with none.
    if (module != nullptr && module->breakOverlayScreen) {
        Di::SceneContext* scene = Levels::LevelManager::instance().sceneContext();
        auto* overlays = scene != nullptr
                             ? scene->container().TryResolve<Controllers::OverlayScreenController>()
                             : nullptr;
        if (overlays != nullptr) {
            screen = overlays->Request<UI::InterstitialOverlayScreen>(module->breakOverlayScreen);
        }
        if (screen == nullptr) {
            Log::Warning("Interstitial ad break: no overlay screen can be had; no ad now");
            return nullptr;
        }
    }

    RequestGamePause();
    _screen = Engine::Ref<UI::InterstitialOverlayScreen>(screen);
    if (screen != nullptr) {
        screen->ShowContent(true);
        screen->Show();
    }
    // One result model serves all breaks of this unit, so the pointer returned earlier is the same
    // object and is reset here for the new break.
    _resultModel.Reset();
    // Taken at the start of the break, so a break that ends without an ad still costs a cooldown.
    ResetTimestamp();
    _break = Break::Hold;
    _adResult = nullptr;
    // A fresh id for this break; the lambdas below capture it by value and compare it with
    // _breakId when they run.
    const std::uint64_t breakId = ++_breakId;
    Engine::SceneObject* key = LevelObject();
    _breakKey = Engine::Ref<Engine::SceneObject>(key);
    // Remembers whether there was a level object at all, because an empty _breakKey later could
    // mean either that none existed or that it has since gone.
    _breakKeyed = key != nullptr;
    const float hold = module != nullptr ? module->breakOverlayScreenHoldDuration : 0.0f;
    auto delayed = Tween::DelayedCall(
        hold, [this, breakId, placementName] { OnHoldEnd(breakId, placementName); }, true);
    // Linked to the level's scene object when there is one, else identified by this unit;
    // StopDelayedCalls kills by both ids.
    if (key != nullptr) {
        delayed.SetId(key).SetLink(*key);
    } else {
        delayed.SetId(this);
    }
    // Killed before its time (the level's scene went): the break ends.
    delayed.OnKill([this, breakId] {
        if (_breakId == breakId && _break == Break::Hold) {
            EndBreak("the level's scene ended during the hold");
        }
    });
    return &_resultModel;
}

void InterstitialAdUnitController::OnHoldEnd(std::uint64_t breakId, const std::string& placementName) {
    if (_breakId != breakId || _break != Break::Hold) {
        return;
    }
    // Set before the runner is called: from here a kill of the hold call no longer matches Hold
    // and cannot end the break.
    _break = Break::Show;
    Models::InterstitialResultModel* result = runner->TryRun(placementName);
    if (result == nullptr) {
        EndBreak("the runner had no ad after the hold");
        return;
    }
    _adResult = result;
    _resultModel.Listen(*result);
    result->onClose.On({this, &InterstitialAdUnitController::OnAdClosed});
}

void InterstitialAdUnitController::OnAdClosed() {
    // A close that arrives after the break was ended or stopped, or while it is already restoring,
    // is ignored.
    if (_break != Break::Show) {
        return;
    }
    _adResult = nullptr;
    if (_screen) {
        _screen->ShowContent(false);
    }
    const GameSettings::IsAdGCSModule* module = settings();
    const float restore = module != nullptr ? module->breakOverlayScreenRestoreDuration : 0.0f;
    Engine::SceneObject* key = _breakKey.get();
    if (key == nullptr && _breakKeyed) {
        // The level's scene has gone: nothing is left to restore.
        OnRestoreEnd(_breakId);
        return;
    }
    _break = Break::Restore;
    const std::uint64_t breakId = _breakId;
    auto delayed = Tween::DelayedCall(
        restore, [this, breakId] { OnRestoreEnd(breakId); }, true);
    if (key != nullptr) {
        delayed.SetId(key).SetLink(*key);
    } else {
        delayed.SetId(this);
    }
    // If the scene goes during the restore wait, the break finishes at once and the game does not
    // stay paused. After a normal finish the state is None, so a later kill does nothing.
    delayed.OnKill([this, breakId] {
        if (_breakId == breakId && _break == Break::Restore) {
            OnRestoreEnd(breakId);
        }
    });
}

void InterstitialAdUnitController::OnRestoreEnd(std::uint64_t breakId) {
    // Accepts any state but None, not just Restore, because OnAdClosed calls this straight from
    // Show when the level's scene has gone.
    if (_breakId != breakId || _break == Break::None) {
        return;
    }
    _break = Break::None;
    // The screen reference may be empty, either because the break had no screen or because the
    // screen no longer exists.
    if (_screen) {
        _screen->Hide();
    }
    _screen = {};
    pauseController->Resume(this);
}

void InterstitialAdUnitController::EndBreak(const char* why) {
    Log::Warning(std::string("Interstitial ad break ends early: ") + why);
    const bool closedByResult = _adResult != nullptr;
    // State and id change before the resume and the close signal, so a handler of onClose finds no
    // break under way and may ask for a new run.
    _break = Break::None;
    ++_breakId; // what is still scheduled for this break does nothing
    if (_screen) {
        _screen->ShowContent(false);
        _screen->Hide();
    }
    _screen = {};
    pauseController->Resume(this);
    // With no ad result taken up, nothing else would close the unit's result, and a caller waiting
    // on the returned model would never hear the end.
    if (!closedByResult) {
        _resultModel.onClose.Dispatch();
    }
    _adResult = nullptr;
}

void InterstitialAdUnitController::StopDelayedCalls() {
    // The id and state change before the kills, so the OnKill handlers these set off match nothing
    // and neither end nor restore the break.
    ++_breakId;
    _break = Break::None;
    if (Engine::SceneObject* key = _breakKey.get()) {
        Tween::Kill(key);
    }
    Tween::Kill(this);
}

} // namespace OrvelCore::Game::Ads
