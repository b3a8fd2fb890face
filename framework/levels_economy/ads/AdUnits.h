#pragma once

#include "framework/levels_economy/ads/AdUnitController.h"
#include "framework/levels_economy/ads/api/IAdsBannerRunner.h"
#include "framework/levels_economy/ads/api/IAdsInPlayRunner.h"
#include "framework/levels_economy/ads/api/IAdsRVRunner.h"
#include "platform/di/Injections.h"

namespace OrvelCore::Game::Ads {

// Rewarded videos: available from the module's startsFromLevel on; the game pauses while one is open.
class RvAdUnitController : public AdUnitController {
public:
    API::IAdsRVRunner* rvRunner = nullptr;

    bool canRun() override { return true; }
    // The level being played is at or past the rewarded module's startsFromLevel.
    bool IsRewardedAllowedInLevel();

    static auto Injections() {
        return Di::Injections<RvAdUnitController, AdUnitController>(
            Di::InjectOptional("rvRunner", &RvAdUnitController::rvRunner));
    }

protected:
    void InitializeInternal() override;
    void StartInternal(Levels::Level* level) override;
    void DisposeInternal() override;

private:
    void OnOpen() { RequestGamePause(); }
    void OnEnd() { RequestGameResume(); }
};

// Banners: requested once, when ads initialise, from the banner module's startsFromLevel on.
class BannerAdUnitController : public AdUnitController {
public:
    API::IAdsBannerRunner* runner = nullptr;

    bool canRun() override { return true; }

    static auto Injections() {
        return Di::Injections<BannerAdUnitController, AdUnitController>(
            Di::InjectOptional("runner", &BannerAdUnitController::runner));
    }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
};

// In-play ads at the level's in-play spots.
class InPlayAdUnitController : public AdUnitController {
public:
    API::IAdsInPlayRunner* runner = nullptr;

    bool canRun() override;

    static auto Injections() {
        return Di::Injections<InPlayAdUnitController, AdUnitController>(
            Di::InjectOptional("runner", &InPlayAdUnitController::runner));
    }

protected:
    void InitializeInternal() override;
    void StartInternal(Levels::Level* level) override;
};

} // namespace OrvelCore::Game::Ads
