/*
 * Holds what every interstitial trigger shares: starting with a level's hub, asking the ad unit
 * for an ad, and a countdown that does so by itself. A start first drops the hub subscriptions of
 * the previous start, then lets the subclass arm itself. RunAd raises the shared isAnyRunning flag
 * when the unit returns a result, and the result's onClose leads back to Reset, which lowers it.
 * The countdown variant steps once per frame and holds still while that flag is up.
 */
#include "framework/levels_economy/ads/executors/InterstitialExecutor.h"

#include "framework/kernel/settings/GameCoreNewSettings.h"
#include "framework/levels_economy/ads/InterstitialAdUnitController.h"
#include "platform/engine/core/Time.h"
#include "platform/log/Log.h"
#include "platform/reactive/FrameStreams.h"

#include <algorithm>

namespace OrvelCore::Game::Ads {

// Null when the central settings are absent or the interstitial module is not added, so callers
// must check before reading.
const GameSettings::IsAdGCSModule* InterstitialExecutor::settings() {
    const auto* central = GameSettings::GameCoreNewSettings::def();
    return central != nullptr && central->IsInterstitialAdModuleAdded() ? central->isAd() : nullptr;
}

void InterstitialExecutor::Log(std::string_view message) {
    ::Log::Info("<color=#FFE04B>[" + name() + "]</color> " + std::string(message));
}

void InterstitialExecutor::Start(OrvelSignals::SignalHub* hub) {
    Log("Start");
    EndHubSubscriptions();
    StartInternal(hub);
}

void InterstitialExecutor::EndHubSubscriptions() {
    for (const auto& subscription : _hubSubscriptions) {
        subscription->Off(); // nothing when its hub is gone
    }
    _hubSubscriptions.clear();
}

void InterstitialExecutor::Reset() {
    isAnyRunning = false;
    ResetInternal();
}

// The flag goes up only for a real result; a null one leaves the state untouched, so a caller may
// simply ask again.
Models::InterstitialResultModel* InterstitialExecutor::RunAd() {
    if (controller == nullptr) {
        return nullptr;
    }
    Models::InterstitialResultModel* result = controller->TryRun(placementName(), false);
    if (result != nullptr) {
        isAnyRunning = true;
        result->onClose.On({this, &InterstitialExecutor::Reset});
    }
    return result;
}

void InterstitialExecutor::Dispose() {
    if (disposed()) {
        return;
    }
    CoreController::Dispose();
    EndHubSubscriptions();
    DisposeInternal();
}

// ---- countdowns ----

void InterstitialTimeExecutor::StartInternal(OrvelSignals::SignalHub*) {
    // Ends a countdown left from the previous level before the subclass decides whether to run a
    // new one.
    Stop();
    if (controller != nullptr && controller->rvRunner != nullptr) {
        // Once for the run, however many levels run.
        controller->rvRunner->onRun.On({this, &InterstitialTimeExecutor::Reset}, true);
    }
}

void InterstitialTimeExecutor::Run(float timeoutSeconds) {
    Log(::Log::Format("Run. Timeout {0}", timeoutSeconds));
    timeout = timeoutSeconds;
    countdown = timeoutSeconds;
    // Drops the earlier frame subscription, so a second Run does not make Step count twice per
    // frame.
    _update.Dispose();
    _update = Reactive::EveryUpdate([this] { Step(); });
    _running = true;
}

void InterstitialTimeExecutor::Stop() {
    if (!_running) {
        return;
    }
    Log("Stopped");
    _update.Dispose();
    _running = false;
}

void InterstitialTimeExecutor::Step() {
    if (controller == nullptr || controller->IsPaused()) {
        return;
    }
    // Runs ahead of the checks below, so a subclass can refill the countdown in the same frame,
    // before it is reduced.
    UpdateInternal();
    if (isAnyRunning || IsBlocked()) {
        return;
    }
    countdown -= Engine::Time::deltaTime();
    if (countdown > 0.0f) {
        return;
    }
    if (controller->IsEnoughTimePassedToRun()) {
        if (controller->IsLoaded()) {
            // The countdown stays at or below 0 here. With no result the next frame tries again;
            // with one, closing the ad refills it from timeout.
            RunAd();
            return;
        }
        Log("Is not loaded");
        // Asks again after one second rather than every frame.
        countdown = 1.0f;
        return;
    }
    Log("Not enough time has passed between interstitials");
    // Waits out just the rest of the cooldown: allowed at 130 with the clock at 118 gives 12
    // seconds. A moment already past gives 0.
    countdown = std::max(controller->nextRunAvailableTimestamp() - Engine::Time::unscaledTime(), 0.0f);
}

} // namespace OrvelCore::Game::Ads
