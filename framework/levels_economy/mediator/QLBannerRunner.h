#pragma once

#include "framework/levels_economy/ads/RealtimeCall.h"
#include "framework/levels_economy/ads/api/IAdsBannerRunner.h"
#include "framework/levels_economy/ads/api/IAdsStarter.h"
#include "framework/levels_economy/mediator/QLProjectMediator.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/reactive/Subscription.h"

namespace OrvelSDK::Modules::QuillonMediator::AdsRunners {

// Banners through the publisher SDK: a smart banner at the bottom. While requested, a load that
// fails is tried again after 1 s, the wait doubling up to 60 s and starting over after a load.
class QLBannerRunner : public OrvelCore::Game::API::IAdsStarter,
                       public OrvelCore::Game::API::IAdsBannerRunner,
                       public Di::IDisposable {
public:
    static void Describe(Engine::ClassInfo<QLBannerRunner, Engine::NoBase, OrvelCore::Game::API::IAdsStarter,
                                           OrvelCore::Game::API::IAdsBannerRunner, Di::IDisposable>& c) {
        c.Inject("mediator", &QLBannerRunner::mediator);
    }

    static constexpr double firstRetryDelay = 1.0;
    static constexpr double longestRetryDelay = 60.0;

    Mediators::QLProjectMediator* mediator = nullptr;

    // Subscribes to the SDK's banner events.
    void Start() override;
    void Request() override;
    void Load() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    // Ends the SDK subscriptions and any pending retry.
    void Dispose() override;

    bool requested() const { return _requested; }
    // The wait before the next retry.
    double retryDelay() const { return _retryDelay; }

private:
    void OnLoaded();
    void OnLoadFailed();

    Reactive::Disposables _subscriptions;
    OrvelCore::Game::Ads::RealtimeCall _retry;
    double _retryDelay = firstRetryDelay;
    bool _requested = false;
};

} // namespace OrvelSDK::Modules::QuillonMediator::AdsRunners
