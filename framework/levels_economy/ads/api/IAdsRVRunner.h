#pragma once

#include "foundation/signals/TheSignal.h"
#include "foundation/signals/TheValueSignals.h"
#include "framework/kernel/models/RVResultModel.h"
#include "framework/levels_economy/ads/api/AvailabilityCondition.h"

#include <string>

namespace OrvelCore::Game::API {

// Rewarded videos. onRun: a show was started; onOpen: a video is on screen; onEarn: the reward was
// granted (its amount); onFail or onClose ends every show that opened; IsAvailable is false while
// any added condition returns false.
class IAdsRVRunner {
public:
    OrvelSignals::TheSignal<> onRun;
    OrvelSignals::TheSignal<> onOpen;
    OrvelSignals::TheSignalInt onEarn;
    OrvelSignals::TheSignal<> onFail;
    OrvelSignals::TheSignal<> onClose;

    virtual ~IAdsRVRunner() = default;

    // The result of the latest show, or null.
    virtual Models::RVResultModel* lastResultModel() = 0;

    OrvelSignals::TheSignalBool onAvailabilityChange;

    virtual void AddConditionOfAvailability(AvailabilityCondition condition) = 0;
    // Removes the first condition equal to this one (same target and method).
    virtual void RemoveConditionOfAvailability(const AvailabilityCondition& condition) = 0;
    virtual void TryPreload() = 0;
    virtual bool IsAvailable() = 0;
    // The show's result, or null when no video can be shown.
    virtual Models::RVResultModel* TryRun(const std::string& placementName) = 0;
};

} // namespace OrvelCore::Game::API
