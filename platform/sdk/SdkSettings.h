#pragma once

#include <filesystem>
#include <string>

namespace QuillonSdk {

// How a shown interstitial ends: on screen then closed; failing to show; on screen and never closed.
enum class InterstitialOutcome { Close, ShowFail, NoClose };
// How a shown rewarded video ends: started, rewarded, closed; started and closed without a reward;
// failing to show; failing to show and then closed; started and never closed.
enum class RewardedOutcome { Reward, Skip, ShowFail, ShowFailThenClose, NoClose };

// How the stand-in SDK behaves. Times are seconds of the engine's real time.
struct SdkSettings {
    // From the SDK's creation to its initialisation; negative: it never initialises.
    double initializeDelay = 1.0;
    // From the SDK's creation, and from the end of each show, to the next interstitial or video being
    // available; also from a banner load request to its outcome (0: within the request).
    double loadTime = 2.0;
    // How long a show plays.
    double duration = 3.0;
    InterstitialOutcome interstitialOutcome = InterstitialOutcome::Close;
    RewardedOutcome rewardedOutcome = RewardedOutcome::Reward;
    int rewardAmount = 1;
    bool bannerFails = false;
    // The JSON-lines record of every call and event, below the persistent data folder.
    std::string eventsFile = "Analytics/events.jsonl";

    // The settings file compiled into the layer.
    static std::filesystem::path DefaultSettingsFile();
    // Reads a settings file. A missing or malformed file, or a field of the wrong type or range, is
    // logged as an error naming the file (and the field), and the defaults hold for what it spoils.
    static SdkSettings FromFile(const std::filesystem::path& settingsFile);
};

const char* OutcomeName(InterstitialOutcome outcome);
const char* OutcomeName(RewardedOutcome outcome);

} // namespace QuillonSdk
