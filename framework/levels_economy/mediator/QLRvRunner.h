#pragma once

#include "framework/kernel/models/RVResultModel.h"
#include "framework/levels_economy/ads/api/AvailabilityCondition.h"
#include "framework/levels_economy/ads/api/IAdsRVRunner.h"
#include "framework/levels_economy/ads/api/IAdsStarter.h"
#include "framework/levels_economy/mediator/QLProjectMediator.h"
#include "framework/levels_economy/mediator/ShowWatch.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/reactive/Subscription.h"

#include <memory>
#include <vector>

namespace OrvelSDK::Modules::QuillonMediator::AdsRunners {

// Rewarded videos through the publisher SDK. Every show it starts ends with exactly one onClose (and
// so one close of its result): the SDK's, or one it makes after a failed show (not earned) or when no
// close came within the mediator's show time-out. A show grants its reward at most once; events of a
// show that has ended are ignored with a warning.
class QLRvRunner : public OrvelCore::Game::API::IAdsStarter,
                   public OrvelCore::Game::API::IAdsRVRunner,
                   public Di::IDisposable {
public:
    static void Describe(Engine::ClassInfo<QLRvRunner, Engine::NoBase, OrvelCore::Game::API::IAdsStarter,
                                           OrvelCore::Game::API::IAdsRVRunner, Di::IDisposable>& c) {
        c.Inject("mediator", &QLRvRunner::mediator);
    }

    Mediators::QLProjectMediator* mediator = nullptr;

    // Subscribes to the SDK's rewarded-video events and makes the result model.
    void Start() override;
    OrvelCore::Game::Models::RVResultModel* lastResultModel() override { return _rvResultModel.get(); }
    void AddConditionOfAvailability(OrvelCore::Game::API::AvailabilityCondition condition) override;
    void RemoveConditionOfAvailability(const OrvelCore::Game::API::AvailabilityCondition& condition) override;
    void TryPreload() override {}
    bool IsAvailable() override;
    OrvelCore::Game::Models::RVResultModel* TryRun(const std::string& placementName) override;
    void Dispose() override;

    bool showing() const { return _show.active(); }
    std::size_t conditionCount() const { return _rewardedAdditionalConditionsOfAvailability.size(); }

private:
    void OnStarted();
    void OnRewarded(int amount);
    void OnShowFailed();
    void OnClosed();
    void EndShow(const char* why);

    std::vector<OrvelCore::Game::API::AvailabilityCondition> _rewardedAdditionalConditionsOfAvailability;
    std::unique_ptr<OrvelCore::Game::Models::RVResultModel> _rvResultModel;
    Reactive::Disposables _subscriptions;
    ShowWatch _show;
    bool _earnedInShow = false;
};

} // namespace OrvelSDK::Modules::QuillonMediator::AdsRunners
