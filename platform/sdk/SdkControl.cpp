/*
 * Drives a Quillon from outside its timed flow by reaching its private state as a friend.
 * Settings, queued outcomes and hand-raised events go straight into the instance, whose own Tick
 * and show calls then act on them.
 */
#include "platform/sdk/SdkControl.h"

#include "platform/engine/app/Application.h"

namespace QuillonSdk {

void SdkControl::Restart(const SdkSettings& settings) {
    // Must come first, because Begin computes its times from the new settings.
    Configure(settings);
    _sdk.Begin();
}

void SdkControl::Configure(const SdkSettings& settings) {
    _sdk._settings = settings;
    _sdk._recorder.SetEventsFile(Engine::Application::persistentDataPath() / settings.eventsFile);
}

void SdkControl::QueueInterstitialOutcome(InterstitialOutcome outcome) {
    _sdk._interstitialOutcomes.push_back(outcome);
}

void SdkControl::QueueRewardedOutcome(RewardedOutcome outcome, std::optional<int> rewardAmount) {
    // The default amount is fixed when queued, so a later Configure does not alter it.
    _sdk._rewardedOutcomes.emplace_back(outcome, rewardAmount.value_or(_sdk._settings.rewardAmount));
}

void SdkControl::Raise(AdEvent event, const AdEventPayload& payload) {
    _sdk.Raise(event, payload);
}

std::vector<SdkRecord> SdkControl::RecordsNamed(const std::string& name) const {
    std::vector<SdkRecord> named;
    for (const SdkRecord& record : _sdk.records()) {
        if (record.name == name) {
            named.push_back(record);
        }
    }
    return named;
}

void SdkControl::ClearRecords() {
    _sdk._recorder.Clear();
}

} // namespace QuillonSdk
