#pragma once

#include "foundation/signals/TheSignal.h"
#include "framework/kernel/models/InterstitialResultModel.h"

#include <string>

namespace OrvelCore::Game::API {

// Interstitials. IsLoaded tells whether TryRun can show now; the result's onClose fires once when
// the ad is closed; onOpen fires when the ad is on screen and onClose after it; onLoadFail on a failed
// load or a failed show.
class IAdsInterstitialRunner {
public:
    OrvelSignals::TheSignal<> onRun;
    OrvelSignals::TheSignal<> onOpen;
    OrvelSignals::TheSignal<> onClose;
    OrvelSignals::TheSignal<> onLoadFail;
    OrvelSignals::TheSignal<> onClick;

    virtual ~IAdsInterstitialRunner() = default;

    virtual bool IsLoaded() = 0;
    // The show's result, or null when none is loaded.
    virtual Models::InterstitialResultModel* TryRun(const std::string& placementName) = 0;
};

} // namespace OrvelCore::Game::API
