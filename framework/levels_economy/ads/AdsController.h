#pragma once

#include "foundation/declarations/ForwardDeclarations.h"
#include "framework/kernel/controllers/CoreController.h"
#include "framework/levels_economy/ads/AdsStarterController.h"
#include "framework/levels_economy/ads/api/IUserDataTrackingProvider.h"
#include "platform/engine/assets/ClassInfo.h"

#include <vector>

namespace OrvelCore::Game::Ads {

class AdUnitController;

// The run's ads: initialises every ad unit once ads start, and starts them at every level run (at
// once when ads are initialised, else at that level's Ready).
class AdsController : public Controllers::CoreController {
public:
    AdsStarterController* adsStarterController = nullptr;
    std::vector<AdUnitController*> adUnitControllers;
    API::IUserDataTrackingProvider* dataTrackingProvider = nullptr;
    // The number (from 1) of the level being played.
    int currLevel = 0;

    // Hands itself to the units, then waits for the start of ads and listens to level runs.
    void Construct() override;
    void Dispose() override;

    void Initialize();
    void OnLevelRun(Levels::Level* level);
    void Start(Levels::Level* level);
    // True without a provider; otherwise advertising and analytics tracking are both enabled.
    bool IsDataTrackingAllowed();
    bool initialized() const { return _initialized; }
    bool isStarted() const { return adsStarterController != nullptr && adsStarterController->isStarted; }

    static void Describe(Engine::ClassInfo<AdsController, Controllers::CoreController>& c) {
        c.Inject("adsStarterController", &AdsController::adsStarterController)
            .Inject("adUnitControllers", &AdsController::adUnitControllers)
            .InjectOptional("dataTrackingProvider", &AdsController::dataTrackingProvider);
    }

private:
    bool _initialized = false;
};

} // namespace OrvelCore::Game::Ads
