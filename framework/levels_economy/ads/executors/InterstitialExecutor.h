#pragma once

#include "foundation/signals/ASignal.h"
#include "foundation/signals/SignalHub.h"
#include "framework/kernel/controllers/CoreController.h"
#include "framework/kernel/models/InterstitialResultModel.h"
#include "platform/reactive/Subscription.h"

#include <string>
#include <string_view>
#include <vector>

namespace OrvelCore::Game::GameSettings {
class IsAdGCSModule;
}

namespace OrvelCore::Game::Ads {

class InterstitialAdUnitController;

// Decides when an interstitial is wanted and asks the interstitial unit for one; the unit applies the
// cooldowns, its pause owners and the ad break. Each level run starts it again with the level's hub.
class InterstitialExecutor : public Controllers::CoreController {
public:
    // An interstitial asked for by an executor is under way (shared by all executors).
    static inline bool isAnyRunning = false;

    // Set by the interstitial unit when it is constructed.
    InterstitialAdUnitController* controller = nullptr;

    virtual std::string name() = 0;
    virtual std::string placementName() = 0;

    // Logs "Start", then starts with the level's hub (ending what the previous start subscribed).
    void Start(OrvelSignals::SignalHub* hub);
    // Clears isAnyRunning, then the executor's own reset.
    void Reset();
    void OnAdRunningStarted() { isAnyRunning = true; }
    virtual Models::InterstitialResultModel* RunAd();
    // Once.
    void Dispose() override;

protected:
    virtual void StartInternal(OrvelSignals::SignalHub* hub) = 0;
    virtual void DisposeInternal() {}
    virtual void ResetInternal() {}

    static const GameSettings::IsAdGCSModule* settings();
    // "<color=#FFE04B>[" + name + "]</color> " + message.
    void Log(std::string_view message);
    // Subscribes on the hub for this start: ended at the next start and at disposal.
    template <typename TSignal, typename THandler>
    void Listen(OrvelSignals::SignalHub& hub, THandler handler, bool once) {
        auto& signal = hub.Get<TSignal>();
        _hubSubscriptions.push_back(std::shared_ptr<OrvelSignals::Api::ISignalCallback>(
            once ? signal.Once(std::move(handler)) : signal.On(std::move(handler))));
    }
    void EndHubSubscriptions();

private:
    std::vector<std::shared_ptr<OrvelSignals::Api::ISignalCallback>> _hubSubscriptions;
};

// An executor counting down in scaled frame time; it does not count while the unit is paused, an ad
// is under way or it is blocked, and when the countdown runs out it runs an ad when the cooldown
// allows and one is loaded.
class InterstitialTimeExecutor : public InterstitialExecutor {
public:
    float timeout = 0.0f;
    float countdown = 0.0f;

    // Logs "Run. Timeout {0}" and counts down from the timeout every frame.
    void Run(float timeoutSeconds);
    // Logs "Stopped" when counting.
    void Stop();
    bool running() const { return _running; }

protected:
    void StartInternal(OrvelSignals::SignalHub* hub) override;
    void ResetInternal() override { countdown = timeout; }
    void DisposeInternal() override { Stop(); }
    virtual void UpdateInternal() {}
    virtual bool IsBlocked() { return false; }

private:
    void Step();

    Reactive::Subscription _update;
    bool _running = false;
};

} // namespace OrvelCore::Game::Ads
