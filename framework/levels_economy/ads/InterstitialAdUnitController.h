#pragma once

#include "foundation/tools/ActionPermissionAuditor.h"
#include "framework/kernel/models/InterstitialResultModel.h"
#include "framework/levels_economy/ads/AdUnitController.h"
#include "framework/levels_economy/ads/api/IAdsInterstitialRunner.h"
#include "framework/levels_economy/ads/api/IAdsRVRunner.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace OrvelCore::Game::UI {
class InterstitialOverlayScreen;
}
namespace OrvelCore::Game::GameSettings {
class IsAdGCSModule;
}
namespace Engine {
class SceneObject;
}

namespace OrvelCore::Game::Ads {

class InterstitialExecutor;

// Interstitials: cooldowns, owners that suspend them, and the ad break around each show. A break
// pauses the game, shows the break overlay screen (when the settings name one) with its content on,
// holds it for breakOverlayScreenHoldDuration seconds of unscaled time, shows the ad, and after the
// ad's close switches the content off and hides the screen breakOverlayScreenRestoreDuration
// seconds later, resuming the game.
//
// Every break ends with one close of the unit's result, the game resumed and the screen hidden: also
// when the runner has no ad after the hold, when the level's scene goes during the break, and when
// the ad fails (the runner closes every show it starts). A run asked for during a break is refused.
class InterstitialAdUnitController : public AdUnitController {
public:
    API::IAdsInterstitialRunner* runner = nullptr;
    API::IAdsRVRunner* rvRunner = nullptr;
    std::vector<InterstitialExecutor*> executors;

    OrvelSignals::TheSignal<> onPause;
    OrvelSignals::TheSignal<> onUnpause;

    // The executors get the unit.
    void Construct() override;
    bool canRun() override { return runner != nullptr; }

    // The break's result, or null (refusals are logged).
    Models::InterstitialResultModel* TryRun(const std::string& placementName, bool force = false);

    bool IsPaused() const { return _pausedAuditor.hasBlockers(); }
    void Pause(const Misc::ActionPermissionAuditor::Blocker& id, bool single = false);
    void Unpause(const Misc::ActionPermissionAuditor::Blocker& id);

    bool IsEnoughTimePassedToRun() const;
    float GetTimeToRun() const;
    bool IsLoaded();
    void ResetTimestamp();
    void OnRVEarn(int amount);
    float nextRunAvailableTimestamp() const { return _nextRunAvailableTimestamp; }
    bool inBreak() const { return _break != Break::None; }

    static void Describe(Engine::ClassInfo<InterstitialAdUnitController, AdUnitController>& c) {
        c.InjectOptional("runner", &InterstitialAdUnitController::runner)
            .InjectOptional("rvRunner", &InterstitialAdUnitController::rvRunner)
            .Inject("executors", &InterstitialAdUnitController::executors);
    }

protected:
    void InitializeInternal() override;
    void StartInternal(Levels::Level* level) override;
    void DisposeInternal() override;

private:
    enum class Break { None, Hold, Show, Restore };

    static const GameSettings::IsAdGCSModule* settings();
    void OnRunnerOpen() { RequestGamePause(); }
    void OnRunnerClose();
    void OnRunnerLoadFail() { RequestGameResume(); }
    void OnHoldEnd(std::uint64_t breakId, const std::string& placementName);
    void OnAdClosed();
    void OnRestoreEnd(std::uint64_t breakId);
    // Ends the break at once: content off, screen hidden if it still exists, the pause released and,
    // when no ad result is closing it, the unit's result closed.
    void EndBreak(const char* why);
    void StopDelayedCalls();

    float _nextRunAvailableTimestamp = 0.0f;
    Misc::ActionPermissionAuditor _pausedAuditor;
    Models::InterstitialResultModel _resultModel;

    Break _break = Break::None;
    std::uint64_t _breakId = 0;
    Engine::Ref<UI::InterstitialOverlayScreen> _screen;
    Engine::Ref<Engine::SceneObject> _breakKey; // the level's scene object: the delayed calls' id
    bool _breakKeyed = false;
    Models::InterstitialResultModel* _adResult = nullptr;
};

} // namespace OrvelCore::Game::Ads
