#pragma once

#include "framework/levels_economy/ads/AdUnitController.h"
#include "framework/levels_economy/ads/api/IAdsBannerRunner.h"
#include "framework/levels_economy/ads/api/IAdsInPlayRunner.h"
#include "framework/levels_economy/ads/api/IAdsRVRunner.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelCore::Game::Ads {

// Rewarded videos: available from the module's startsFromLevel on; the game pauses while one is open.
class RvAdUnitController : public AdUnitController {
public:
    API::IAdsRVRunner* rvRunner = nullptr;

    bool canRun() override { return true; }
    // The level being played is at or past the rewarded module's startsFromLevel.
    bool IsRewardedAllowedInLevel();

    static void Describe(Engine::ClassInfo<RvAdUnitController, AdUnitController>& c) {
        c.InjectOptional("rvRunner", &RvAdUnitController::rvRunner);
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

    static void Describe(Engine::ClassInfo<BannerAdUnitController, AdUnitController>& c) {
        c.InjectOptional("runner", &BannerAdUnitController::runner);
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

    static void Describe(Engine::ClassInfo<InPlayAdUnitController, AdUnitController>& c) {
        c.InjectOptional("runner", &InPlayAdUnitController::runner);
    }

protected:
    void InitializeInternal() override;
    void StartInternal(Levels::Level* level) override;
};

} // namespace OrvelCore::Game::Ads
