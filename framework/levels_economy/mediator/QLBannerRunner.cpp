/*
 * Drives the SDK's banner and turns its events into the runner's own signals. Request, Hide and
 * Destroy switch the wish for a banner on and off, and a failed load is retried on a timer only
 * while that wish stands. Start must run before loads for their results to be heard, and Dispose
 * ends what Start subscribed.
 */
#include "framework/levels_economy/mediator/QLBannerRunner.h"

#include "platform/log/Log.h"
#include "platform/sdk/Quillon.h"

#include <algorithm>
#include <optional>

namespace OrvelSDK::Modules::QuillonMediator::AdsRunners {

using Mediators::QLProjectMediator;
using QuillonSdk::Quillon;

// Call once: a second Start would add a second set of handlers and double every signal.
void QLBannerRunner::Start() {
    QuillonSdk::SdkEvents& events = Quillon::Events();
    _subscriptions.Add(events.onBannerLoaded.Subscribe([this](const QuillonSdk::AdInfo&) { OnLoaded(); }));
    _subscriptions.Add(
        events.onBannerLoadFailed.Subscribe([this](const QuillonSdk::AdInfo&) { OnLoadFailed(); }));
    _subscriptions.Add(events.onBannerClicked.Subscribe([this](const QuillonSdk::AdInfo&) {
        QLProjectMediator::Log("Banner clicked");
        onClick.Dispatch();
    }));
    _subscriptions.Add(events.onBannerScreenPresented.Subscribe([](const std::string&) {}));
    _subscriptions.Add(events.onBannerScreenDismissed.Subscribe([] {}));
    _subscriptions.Add(events.onBannerLeftApplication.Subscribe([] {}));
}

// The flag is set before loading, so a failure raised during the load already counts as requested.
// Calling Load alone leaves the flag as it is, and a failure is then not retried unless a request
// stands.
void QLBannerRunner::Request() {
    _requested = true;
    Load();
}

void QLBannerRunner::Load() {
    QLProjectMediator::Log("Banner load");
    Quillon::Instance().LoadBanner(QuillonSdk::BannerSize::SMART, QuillonSdk::BannerPosition::BOTTOM,
                                   std::nullopt, QuillonSdk::Color{0.0f, 0.0f, 0.0f, 0.0f});
}

void QLBannerRunner::Show() {
    QLProjectMediator::Log("Banner show");
    Quillon::Instance().ShowBanner(std::nullopt);
    onShow.Dispatch();
}

// Withdraws the request as well as hiding, so a load still running may fail without a retry. The
// grown retry delay is kept; only a successful load resets it.
void QLBannerRunner::Hide() {
    QLProjectMediator::Log("Banner hide");
    _requested = false;
    _retry.Cancel();
    Quillon::Instance().HideBanner(std::nullopt);
    onHide.Dispatch();
}

void QLBannerRunner::Destroy() {
    QLProjectMediator::Log("Banner destroy");
    _requested = false;
    _retry.Cancel();
    Quillon::Instance().DestroyBanner(std::nullopt);
}

void QLBannerRunner::Dispose() {
    _subscriptions.Dispose();
    _retry.Cancel();
}

void QLBannerRunner::OnLoaded() {
    QLProjectMediator::Log("Banner loaded");
    _retryDelay = firstRetryDelay;
    onLoad.Dispatch();
}

void QLBannerRunner::OnLoadFailed() {
    QLProjectMediator::Log("Banner load failed");
    // Never from inside the failure: an SDK that fails within LoadBanner would recurse.
    if (_requested && !_retry.pending()) {
        QLProjectMediator::Log(::Log::Format("Banner load again in {0} s", _retryDelay));
        // Waits run 1, 2, 4, 8, 16, 32 and then 60 s, as 64 is capped. The request is checked
        // again when the timer fires. A failure that arrives while a retry is pending changes
        // neither timer nor delay.
        _retry.Start(_retryDelay, [this] {
            if (_requested) {
                Load();
            }
        });
        _retryDelay = std::min(_retryDelay * 2.0, longestRetryDelay);
    }
    // Reported for each failure, retried or not, and after scheduling, so a handler that calls
    // Hide cancels the new retry.
    onLoadFail.Dispatch();
}

} // namespace OrvelSDK::Modules::QuillonMediator::AdsRunners
