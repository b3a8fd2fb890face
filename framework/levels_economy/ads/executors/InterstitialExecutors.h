#pragma once

#include "foundation/declarations/ForwardDeclarations.h"
#include "framework/levels_economy/ads/executors/InterstitialExecutor.h"

#include <string>

// The four triggers of interstitials.
namespace OrvelCore::Game::Ads {

// A countdown during the level, from its start or from Play (until Finish or Fail).
class MidLevelInterstitialTimeExecutor : public InterstitialTimeExecutor {
public:
    std::string name() override { return "MidLevelInterstitial"; }
    std::string placementName() override;

protected:
    void StartInternal(OrvelSignals::SignalHub* hub) override;

private:
    void OnPlay(Levels::Level* level);
    void OnEnd(Levels::Level* level);
};

// A countdown without input and without a window on screen before the player starts the level.
class NoTouchInterstitialExecutor : public InterstitialTimeExecutor {
public:
    std::string name() override { return "NoTouchInterstitial"; }
    std::string placementName() override;
    bool isAnyWindowOnScreen() const { return _isAnyWindowOnScreen; }

protected:
    void StartInternal(OrvelSignals::SignalHub* hub) override;
    void UpdateInternal() override;
    bool IsBlocked() override { return _isAnyWindowOnScreen; }

private:
    void OnWindowShowStart(UI::IUIWindow*) { _isAnyWindowOnScreen = true; }
    void OnWindowHideComplete(UI::IUIWindow*) { _isAnyWindowOnScreen = false; }
    void OnPlay(Levels::Level*) { Stop(); }

    bool _isAnyWindowOnScreen = false;
};

// An interstitial at the level's end: when switching level, or before the end screen.
class LevelEndInterstitialExecutor : public InterstitialExecutor {
public:
    std::string name() override { return "LevelEndInterstitial"; }
    std::string placementName() override { return _placementName; }
    using InterstitialExecutor::RunAd;
    // Only for a completed level: the win or fail placement, then the ad.
    Models::InterstitialResultModel* RunAd(Levels::Level* level);

protected:
    void StartInternal(OrvelSignals::SignalHub* hub) override;

private:
    void OnLevelEnd(Levels::Level* level) { RunAd(level); }

    std::string _placementName;
};

// An interstitial asked for directly, with the caller's placement.
class ManualInterstitialExecutor : public InterstitialExecutor {
public:
    std::string name() override { return "ManualInterstitial"; }
    std::string placementName() override { return _placementName; }
    using InterstitialExecutor::RunAd;
    Models::InterstitialResultModel* RunAd(const std::string& placement);

protected:
    void StartInternal(OrvelSignals::SignalHub*) override {}

private:
    std::string _placementName;
};

} // namespace OrvelCore::Game::Ads
