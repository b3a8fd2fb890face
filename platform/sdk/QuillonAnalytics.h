#pragma once

#include <string>

namespace QuillonSdk {

class Quillon;
enum class PlacementType;

// The SDK's default analytics: level progression, tutorial steps and rewarded-ad offers.
class QuillonAnalytics {
public:
    explicit QuillonAnalytics(Quillon& sdk)
        : _sdk(sdk) {}

    void LevelStarted(const std::string& progressionId);
    void LevelCompleted();
    void LevelFailed();
    void TutorialStepStarted(const std::string& tutorialStep);
    void TutorialStepCompleted();
    void SuggestedRewardedAd(const std::string& placementName, PlacementType placementType);

private:
    Quillon& _sdk;
};

} // namespace QuillonSdk
