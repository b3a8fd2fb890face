/*
 * Connects three kinds of ads to their runners and limits rewarded videos and banners by level.
 * The base class calls the internal hooks: initialising attaches to the runner, starting a level
 * preloads or places ads, and disposing detaches. Runners are optional, so each hook does nothing
 * without one.
 */
#include "framework/levels_economy/ads/AdUnits.h"

#include "framework/kernel/settings/GameCoreNewSettings.h"
#include "framework/levels_economy/ads/AdsController.h"
#include "framework/levels_economy/level_items/InPlaySpot.h"
#include "framework/levels_economy/levels/Level.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/log/Log.h"

namespace OrvelCore::Game::Ads {

namespace {
using Settings = GameSettings::GameCoreNewSettings;

// Gives -1 when there are no central settings or the module is not added, which means no lower
// limit, not no ads. The module is checked first because the read function dereferences it. With a
// limit of 5, a saved level index of 3 is level 4 and fails, while index 4 passes.
int StartsFromLevel(bool (Settings::*added)() const, int (*read)(const Settings&)) {
    const Settings* central = Settings::def();
    return central != nullptr && (central->*added)() ? read(*central) : -1;
}
} // namespace

// ---- rewarded videos ----

bool RvAdUnitController::IsRewardedAllowedInLevel() {
    const int startsFrom = StartsFromLevel(
        &Settings::IsRvAdModuleAdded, [](const Settings& s) { return s.rvAd()->startsFromLevel.value(); });
    const int level = adsController != nullptr ? adsController->currLevel : CurrentLevelNumber();
    return level >= startsFrom;
}

void RvAdUnitController::InitializeInternal() {
    if (rvRunner == nullptr) {
        return;
    }
    // The method is handed over, not its result, so the level is read when the runner asks.
    rvRunner->AddConditionOfAvailability({this, &RvAdUnitController::IsRewardedAllowedInLevel});
    rvRunner->onOpen.On({this, &RvAdUnitController::OnOpen});
    rvRunner->onClose.On({this, &RvAdUnitController::OnEnd});
    // Failing ends the same way as closing, so both request the resume.
    rvRunner->onFail.On({this, &RvAdUnitController::OnEnd});
}

void RvAdUnitController::StartInternal(Levels::Level*) {
    if (rvRunner != nullptr) {
        rvRunner->TryPreload();
    }
}

void RvAdUnitController::DisposeInternal() {
    if (rvRunner == nullptr) {
        return;
    }
    // Removal must name the same object and method pairs as InitializeInternal, or the runner
    // would keep calling into a disposed unit.
    rvRunner->RemoveConditionOfAvailability({this, &RvAdUnitController::IsRewardedAllowedInLevel});
    rvRunner->onOpen.Off({this, &RvAdUnitController::OnOpen});
    rvRunner->onClose.Off({this, &RvAdUnitController::OnEnd});
    rvRunner->onFail.Off({this, &RvAdUnitController::OnEnd});
}

// ---- banners ----

void BannerAdUnitController::InitializeInternal() {
    const int startsFrom = StartsFromLevel(&Settings::IsBannerAdModuleAdded, [](const Settings& s) {
        return s.bannerAd()->startsFromLevel.value();
    });
    if (runner != nullptr && CurrentLevelNumber() >= startsFrom) {
        runner->Request();
    }
}

void BannerAdUnitController::DisposeInternal() {
    if (runner != nullptr) {
        runner->Hide();
        runner->Destroy();
    }
}

// ---- in-play ads ----

bool InPlayAdUnitController::canRun() {
    return runner != nullptr && adsController != nullptr && adsController->IsDataTrackingAllowed();
}

void InPlayAdUnitController::InitializeInternal() {
    if (runner != nullptr) {
        runner->Initialize();
    }
}

void InPlayAdUnitController::StartInternal(Levels::Level* level) {
    if (runner == nullptr || level == nullptr) {
        return;
    }
    const std::vector<Levels::InPlaySpot*> spots =
        level->sceneObject()->GetComponentsInChildren<Levels::InPlaySpot>(false);
    Log::Info(Log::Format("InPlay Spots: {0}", spots.size()));
    // A level without spots still reaches the runner, with an empty list.
    runner->Run(spots);
}

} // namespace OrvelCore::Game::Ads
