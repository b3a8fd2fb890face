/*
 * Runs one interstitial at a time and reports it through the runner's signals and a result model
 * that mirrors them. TryRun opens a show with a time limit; the show ends by the SDK's close
 * event, a show failure or the time-out, whichever comes first. Ending it makes later events of
 * that show ignored, so listeners get at most one close per show.
 */
#include "framework/levels_economy/mediator/QLInterstitialRunner.h"

#include "platform/log/Log.h"
#include "platform/sdk/Quillon.h"

#include <optional>

namespace OrvelSDK::Modules::QuillonMediator::AdsRunners {

using Mediators::QLProjectMediator;
using OrvelCore::Game::Models::InterstitialResultModel;
using QuillonSdk::AdInfo;
using QuillonSdk::Quillon;

// Must run once and before TryRun: the signal handlers below hold a reference to the model, which
// a second call would replace and destroy.
void QLInterstitialRunner::Start() {
    QuillonSdk::SdkEvents& events = Quillon::Events();
    _subscriptions.Add(events.onInterstitialReady.Subscribe([](const AdInfo&) {}));
    _subscriptions.Add(
        events.onInterstitialLoadFailed.Subscribe([this](const AdInfo&) { onLoadFail.Dispatch(); }));
    _subscriptions.Add(
        events.onInterstitialShowSucceeded.Subscribe([this](const AdInfo&) { OnShowSucceeded(); }));
    _subscriptions.Add(events.onInterstitialShowFailed.Subscribe([this](const AdInfo&) { OnShowFailed(); }));
    _subscriptions.Add(events.onInterstitialClicked.Subscribe([this](const AdInfo&) { onClick.Dispatch(); }));
    _subscriptions.Add(events.onInterstitialClosed.Subscribe([this](const AdInfo&) { OnClosed(); }));

    _interstitialResultModel = std::make_unique<InterstitialResultModel>();
    InterstitialResultModel& model = *_interstitialResultModel;
    onRun.On([&model] { model.onRun.Dispatch(); });
    onOpen.On([&model] { model.onOpen.Dispatch(); });
    onClose.On([&model] { model.onClose.Dispatch(); });
    onClick.On([&model] { model.onInterstitialClick.Dispatch(); });
}

bool QLInterstitialRunner::IsLoaded() {
    return Quillon::Instance().IsInterstitialAvailable(std::nullopt);
}

// Returns null, with a log line, when the runner is not started, a show is under way or no ad is
// available. Otherwise it returns the runner's own model, which is reused by the next show and
// must not be deleted by the caller.
InterstitialResultModel* QLInterstitialRunner::TryRun(const std::string& placementName) {
    if (_interstitialResultModel == nullptr) {
        QLProjectMediator::LogError("Interstitial runner is not started.");
        return nullptr;
    }
    if (_show.active()) {
        QLProjectMediator::LogWarning("Interstitial show is under way.");
        return nullptr;
    }
    if (!IsLoaded()) {
        QLProjectMediator::Log("Interstitial not available.");
        return nullptr;
    }
    _interstitialResultModel->Reset();
    const double timeout =
        mediator != nullptr ? mediator->showTimeout() : QLProjectMediator::defaultShowTimeout;
    // Begun before the SDK is asked to show, so a close or failure raised inside that call finds
    // an active show. The limit covers an SDK that never reports a close.
    _show.Begin(timeout, [this, timeout] {
        QLProjectMediator::LogError(
            ::Log::Format("Interstitial got no close within {0} s of its show; closing it.", timeout));
        EndShow("time-out");
    });
    onRun.Dispatch();
    QLProjectMediator::Log("Interstitial has been loaded. Show now!");
    Quillon::Instance().ShowInterstitial(placementName, std::nullopt);
    return _interstitialResultModel.get();
}

// Ends a running show silently: onClose is not dispatched.
void QLInterstitialRunner::Dispose() {
    _subscriptions.Dispose();
    _show.End();
    _open.Cancel();
}

void QLInterstitialRunner::OnShowSucceeded() {
    if (!_show.active()) {
        QLProjectMediator::LogWarning("Interstitial show-succeeded without a show under way: ignored.");
        return;
    }
    // The open signal is delayed, so the show's id is captured. If this show closes and another
    // begins within the delay, active() would be true again, but the id no longer matches and the
    // stale open is dropped.
    const std::uint64_t show = _show.id();
    _open.Start(openDelay, [this, show] {
        if (!_show.IsCurrent(show)) {
            QLProjectMediator::LogWarning("Interstitial opened after its show ended: ignored.");
            return;
        }
        onOpen.Dispatch();
    });
}

// A failed show is reported as a load failure first, and then as a close if a show was active, so
// whoever waits for the close is released.
void QLInterstitialRunner::OnShowFailed() {
    onLoadFail.Dispatch();
    if (_show.active()) {
        EndShow("show failure");
    }
}

void QLInterstitialRunner::OnClosed() {
    if (!_show.active()) {
        QLProjectMediator::LogWarning("Interstitial closed after its show ended: ignored.");
        return;
    }
    // Ended before the dispatch, so an onClose handler may call TryRun for the next show at once.
    _show.End();
    onClose.Dispatch();
}

// Shared end for time-out and show failure, in the same order as OnClosed. An SDK close that
// arrives afterwards finds no active show and is ignored.
void QLInterstitialRunner::EndShow(const char* why) {
    QLProjectMediator::Log(::Log::Format("Interstitial closed by the runner after its {0}.", why));
    _show.End();
    onClose.Dispatch();
}

} // namespace OrvelSDK::Modules::QuillonMediator::AdsRunners
