#pragma once

#include <string>

// The values the publisher's SDK takes and reports.
namespace QuillonSdk {

enum class BannerSize { BANNER = 0, LARGE = 1, RECTANGLE = 2, SMART = 3 };
enum class BannerPosition { TOP = 0, BOTTOM = 1 };
enum class PlacementType { Unknown = 0, Default = 1 };
// Whether a resource event adds to the player's resources or takes from them.
enum class FlowType { Undefined = 0, Source = 1, Sink = 2 };

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

// What every ad event carries.
struct AdInfo {
    std::string placementId;
    std::string adType; // "Banner", "Interstitial" or "RewardedVideo"
};

// The reward of a rewarded video.
struct Reward {
    int rewardAmount = 0;
};

} // namespace QuillonSdk
