#pragma once

#include "framework/kernel/models/InterstitialResultModel.h"
#include "framework/levels_economy/ads/RealtimeCall.h"
#include "framework/levels_economy/ads/api/IAdsInterstitialRunner.h"
#include "framework/levels_economy/ads/api/IAdsStarter.h"
#include "framework/levels_economy/mediator/QLProjectMediator.h"
#include "framework/levels_economy/mediator/ShowWatch.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/reactive/Subscription.h"

#include <memory>

namespace OrvelSDK::Modules::QuillonMediator::AdsRunners {

// Interstitials through the publisher SDK. Every show it starts ends with exactly one onClose (and
// so one close of its result): the SDK's close, or one it makes after a failed show or when no close
// came within the mediator's show time-out. Events of a show that has ended are ignored with a
// warning.
class QLInterstitialRunner : public OrvelCore::Game::API::IAdsStarter,
                             public OrvelCore::Game::API::IAdsInterstitialRunner,
                             public Di::IDisposable {
public:
    static void
    Describe(Engine::ClassInfo<QLInterstitialRunner, Engine::NoBase, OrvelCore::Game::API::IAdsStarter,
                               OrvelCore::Game::API::IAdsInterstitialRunner, Di::IDisposable>& c) {
        c.Inject("mediator", &QLInterstitialRunner::mediator);
    }

    // Between the SDK's show-succeeded event and onOpen.
    static constexpr double openDelay = 0.1;

    Mediators::QLProjectMediator* mediator = nullptr;

    // Subscribes to the SDK's interstitial events and makes the result model.
    void Start() override;
    bool IsLoaded() override;
    OrvelCore::Game::Models::InterstitialResultModel* TryRun(const std::string& placementName) override;
    void Dispose() override;

    bool showing() const { return _show.active(); }

private:
    void OnShowSucceeded();
    void OnShowFailed();
    void OnClosed();
    void EndShow(const char* why);

    std::unique_ptr<OrvelCore::Game::Models::InterstitialResultModel> _interstitialResultModel;
    Reactive::Disposables _subscriptions;
    ShowWatch _show;
    OrvelCore::Game::Ads::RealtimeCall _open;
};

} // namespace OrvelSDK::Modules::QuillonMediator::AdsRunners
