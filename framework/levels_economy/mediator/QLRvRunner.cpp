/*
 * Runs rewarded-video shows one at a time and turns the SDK's events into the runner's own
 * signals, which Start also forwards to a single reused result model. TryRun begins the watch in
 * _show, and a close event, a show failure or the time-out ends it. The handlers for started,
 * rewarded, failed and closed events check that watch first, so an event that comes too late
 * changes nothing. Start has to run before TryRun, because it makes both the model and the
 * subscriptions.
 */
#include "framework/levels_economy/mediator/QLRvRunner.h"

#include "platform/log/Log.h"
#include "platform/sdk/Quillon.h"

#include <algorithm>
#include <optional>

namespace OrvelSDK::Modules::QuillonMediator::AdsRunners {

using Mediators::QLProjectMediator;
using OrvelCore::Game::API::AvailabilityCondition;
using OrvelCore::Game::Models::RVResultModel;
using QuillonSdk::AdInfo;
using QuillonSdk::Quillon;

void QLRvRunner::Start() {
    QuillonSdk::SdkEvents& events = Quillon::Events();
    _subscriptions.Add(events.onRewardedVideoClicked.Subscribe([](const AdInfo&) {}));
    _subscriptions.Add(events.onRewardedVideoClosed.Subscribe([this](const AdInfo&) { OnClosed(); }));
    _subscriptions.Add(events.onRewardedVideoAvailabilityChanged.Subscribe(
        [this](const bool& available) { onAvailabilityChange.Dispatch(available); }));
    _subscriptions.Add(events.onRewardedVideoStarted.Subscribe([this](const AdInfo&) { OnStarted(); }));
    _subscriptions.Add(events.onRewardedVideoRewarded.Subscribe(
        [this](const AdInfo&, const QuillonSdk::Reward& reward) { OnRewarded(reward.rewardAmount); }));
    _subscriptions.Add(events.onRewardedVideoShowFailed.Subscribe([this](const AdInfo&) { OnShowFailed(); }));

    _rvResultModel = std::make_unique<RVResultModel>();
    // The handlers below keep a reference to this model, so the object has to outlive their
    // connections; TryRun resets it in place between shows.
    RVResultModel& model = *_rvResultModel;
    onRun.On([&model] { model.onRun.Dispatch(); });
    onOpen.On([&model] { model.onOpen.Dispatch(); });
    onFail.On([&model] { model.onFail.Dispatch(); });
    onClose.On([&model] { model.onClose.Dispatch(); });
    onEarn.On([&model](int amount) {
        // The result is filled in before its onEarn is raised, so a listener reading it there sees
        // the reward of this show.
        model.isEarn = true;
        model.earnAmount = amount;
        model.onEarn.Dispatch();
    });
}

void QLRvRunner::AddConditionOfAvailability(AvailabilityCondition condition) {
    _rewardedAdditionalConditionsOfAvailability.push_back(std::move(condition));
}

// Removes only the first equal condition: one added twice needs two removals, and an unknown one
// changes nothing.
void QLRvRunner::RemoveConditionOfAvailability(const AvailabilityCondition& condition) {
    auto& conditions = _rewardedAdditionalConditionsOfAvailability;
    const auto found = std::find(conditions.begin(), conditions.end(), condition);
    if (found != conditions.end()) {
        conditions.erase(found);
    }
}

// The first condition that returns false ends the check, so the SDK is asked only once all of them
// agree; with no conditions it decides alone.
bool QLRvRunner::IsAvailable() {
    for (const AvailabilityCondition& condition : _rewardedAdditionalConditionsOfAvailability) {
        if (!condition()) {
            return false;
        }
    }
    return Quillon::Instance().IsRewardedVideoAdAvailable(std::nullopt);
}

// Null means that no show began. Otherwise the caller gets the shared model, whose contents last
// only until the next successful TryRun resets it.
RVResultModel* QLRvRunner::TryRun(const std::string& placementName) {
    if (_rvResultModel == nullptr) {
        QLProjectMediator::LogError("RV runner is not started.");
        return nullptr;
    }
    if (_show.active()) {
        QLProjectMediator::LogWarning("RV show is under way.");
        return nullptr;
    }
    if (!IsAvailable()) {
        QLProjectMediator::Log("RV not available.");
        return nullptr;
    }
    _rvResultModel->Reset();
    _earnedInShow = false;
    const double timeout =
        mediator != nullptr ? mediator->showTimeout() : QLProjectMediator::defaultShowTimeout;
    // The watch begins before onRun and the SDK call, so an event raised during either finds a
    // show under way, and a nested TryRun is refused.
    _show.Begin(timeout, [this, timeout] {
        QLProjectMediator::LogError(
            ::Log::Format("RV got no close within {0} s of its show; closing it.", timeout));
        EndShow("time-out");
    });
    onRun.Dispatch();
    Quillon::Instance().ShowRewardedVideoAd(placementName, std::nullopt);
    QLProjectMediator::Log("RV showing...");
    return _rvResultModel.get();
}

void QLRvRunner::Dispose() {
    _subscriptions.Dispose();
    _show.End();
}

void QLRvRunner::OnStarted() {
    if (!_show.active()) {
        QLProjectMediator::LogWarning("RV started without a show under way: ignored.");
        return;
    }
    onOpen.Dispatch();
}

void QLRvRunner::OnRewarded(int amount) {
    if (!_show.active()) {
        QLProjectMediator::LogWarning("RV reward after its show ended: ignored.");
        return;
    }
    if (_earnedInShow) {
        QLProjectMediator::LogWarning("RV reward granted twice in one show: the second is ignored.");
        return;
    }
    _earnedInShow = true;
    onEarn.Dispatch(amount);
}

void QLRvRunner::OnShowFailed() {
    if (!_show.active()) {
        QLProjectMediator::LogWarning("RV show failure without a show under way: ignored.");
        return;
    }
    // onFail is raised while the show still counts as active, so a retry from an onFail listener
    // is refused; onClose is the place for one.
    onFail.Dispatch();
    EndShow("show failure");
}

void QLRvRunner::OnClosed() {
    if (!_show.active()) {
        QLProjectMediator::LogWarning("RV closed after its show ended: ignored.");
        return;
    }
    // Ending the watch first lets an onClose listener start the next show, and makes a repeated
    // close event count as late.
    _show.End();
    onClose.Dispatch();
}

void QLRvRunner::EndShow(const char* why) {
    QLProjectMediator::Log(::Log::Format("RV closed by the runner after its {0}.", why));
    _show.End();
    onClose.Dispatch();
}

} // namespace OrvelSDK::Modules::QuillonMediator::AdsRunners
