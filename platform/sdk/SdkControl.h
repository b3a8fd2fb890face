#pragma once

#include "platform/sdk/Quillon.h"

#include <optional>
#include <string>

namespace QuillonSdk {

// The test's and the debug tools' handle on the stand-in: its settings, the outcomes of the next
// shows, raising any event by hand, and its records.
class SdkControl {
public:
    explicit SdkControl(Quillon& sdk = Quillon::Instance())
        : _sdk(sdk) {}

    // Starts again as if made now with these settings: not initialised, no ad available, no show,
    // no queued outcome, nothing pending. Subscribers and records stay.
    void Restart(const SdkSettings& settings);
    // Changes the settings for what starts from now on.
    void Configure(const SdkSettings& settings);

    // Outcomes for the next shows, in order; the settings' outcome once they are used up.
    void QueueInterstitialOutcome(InterstitialOutcome outcome);
    void QueueRewardedOutcome(RewardedOutcome outcome, std::optional<int> rewardAmount = std::nullopt);

    // Raises the event now, as the SDK would (recorded like its own).
    void Raise(AdEvent event, const AdEventPayload& payload = {});

    const std::vector<SdkRecord>& records() const { return _sdk.records(); }
    // The records named so, in order.
    std::vector<SdkRecord> RecordsNamed(const std::string& name) const;
    void ClearRecords();

private:
    Quillon& _sdk;
};

} // namespace QuillonSdk
