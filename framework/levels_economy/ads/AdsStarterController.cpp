/*
 * Starts ads once and, in the remote-config variant, decides when. Updates of the switch lead to
 * TryRun, which starts ads, counts a true value that is not remote, or launches the refetch
 * routine on false.
 */
#include "framework/levels_economy/ads/AdsStarterController.h"

#include "platform/log/Log.h"

namespace OrvelCore::Game::Ads {

void AdsStarterController::Start() {
    if (isStarted) {
        Log::Error("You should call AdStarter.Start once.");
        return;
    }
    // Set before the starters and onStart run, so code they call already sees ads as started and a
    // nested Start is refused.
    isStarted = true;
    for (API::IAdsStarter* starter : adStarters) {
        starter->Start();
    }
    onStart.Dispatch();
    Log::Info("Ads started!");
}

void AdsStarterViaRemoteConfigController::Construct() {
    // Subscribed before the fetch, so an update raised during it is not missed.
    showAdsRC->onUpdated.On({this, &AdsStarterViaRemoteConfigController::TryRun});
    showAdsRC->Fetch();
}

void AdsStarterViaRemoteConfigController::Dispose() {
    if (showAdsRC != nullptr) {
        showAdsRC->onUpdated.Off({this, &AdsStarterViaRemoteConfigController::TryRun});
    }
    if (engineEventProvider) {
        engineEventProvider->StopRoutine(_fetchRoutine);
    }
    CoreController::Dispose();
}

void AdsStarterViaRemoteConfigController::TryRun() {
    const bool value = showAdsRC->value();
    if (value) {
        // Non-remote true values raise the count to 1, 2 and 3; the fourth finds 3 > 2 and starts
        // ads.
        if (showAdsRC->origin() == RemoteConfig::Api::RemoteConfigOrigin::Remote ||
            _triesToGetRemote > triesToGetRemote) {
            Start();
            showAdsRC->onUpdated.Off({this, &AdsStarterViaRemoteConfigController::TryRun});
            if (engineEventProvider) {
                engineEventProvider->StopRoutine(_fetchRoutine);
            }
        } else {
            ++_triesToGetRemote;
        }
    } else if (!_fetchRoutineStarted && engineEventProvider) {
        _fetchRoutineStarted = true;
        _fetchRoutine = engineEventProvider->StartRoutine(FetchRoutine());
    }
    Log::Info(Log::Format("AdStarterController. showAdsRC: {0}", value ? "True" : "False"));
}

Engine::Routine AdsStarterViaRemoteConfigController::FetchRoutine() {
    do {
        co_await Engine::WaitForSeconds{refetchInterval};
        showAdsRC->Fetch();
        // Counted before the loop test: the tenth fetch makes this 10, and 10 <= 9 ends the
        // routine.
        ++_triesToGetTrue;
    } while (_triesToGetTrue <= triesToGetTrue);
}

} // namespace OrvelCore::Game::Ads
