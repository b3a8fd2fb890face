#pragma once

#include "foundation/behaviours/EngineEventProvider.h"
#include "foundation/signals/TheSignal.h"
#include "framework/kernel/controllers/CoreController.h"
#include "framework/kernel/remoteconfig/ShowAdsRC.h"
#include "framework/levels_economy/ads/api/IAdsStarter.h"
#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routines/Routine.h"

#include <vector>

namespace OrvelCore::Game::Ads {

// Starts ads once: every bound ad-provider starter in turn, then onStart.
class AdsStarterController : public Controllers::CoreController {
public:
    std::vector<API::IAdsStarter*> adStarters;
    OrvelSignals::TheSignal<> onStart;
    bool isStarted = false;

    // A second call: the error "You should call AdStarter.Start once." and nothing else.
    void Start();

    static void Describe(Engine::ClassInfo<AdsStarterController, Controllers::CoreController>& c) {
        c.Inject("adStarters", &AdsStarterController::adStarters);
    }
};

// Starts ads when the container initialises.
class AdsStarterViaInitializeController : public AdsStarterController, public Di::IInitializable {
public:
    static void Describe(
        Engine::ClassInfo<AdsStarterViaInitializeController, AdsStarterController, Di::IInitializable>&) {}

    void Initialize() override { Start(); }
};

// Starts ads once the remote switch "showAds" is true: at once when the value came from the remote
// source, else on its fourth arrival. While it is false the value is fetched again every 10 s of game
// time, ten times at most in a run.
class AdsStarterViaRemoteConfigController : public AdsStarterController {
public:
    static constexpr int triesToGetRemote = 2;
    static constexpr int triesToGetTrue = 9;
    static constexpr float refetchInterval = 10.0f;

    RemoteConfig::Values::ShowAdsRC* showAdsRC = nullptr;
    Engine::Ref<Misc::EngineEventProvider> engineEventProvider;

    void Construct() override;
    void Dispose() override;

    static void Describe(Engine::ClassInfo<AdsStarterViaRemoteConfigController, AdsStarterController>& c) {
        c.Inject("showAdsRC", &AdsStarterViaRemoteConfigController::showAdsRC)
            .Inject("engineEventProvider", &AdsStarterViaRemoteConfigController::engineEventProvider);
    }

private:
    void TryRun();
    Engine::Routine FetchRoutine();

    int _triesToGetRemote = 0;
    int _triesToGetTrue = 0;
    Engine::RoutineHandle _fetchRoutine;
    bool _fetchRoutineStarted = false;
};

} // namespace OrvelCore::Game::Ads
