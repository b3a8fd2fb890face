/*
 * Passes ad start-up and level runs on to the ad units. The units are handed this controller
 * first, then initialised once, either during construction or when onStart arrives. A level run
 * starts them with that level, directly if they are initialised, otherwise at the Ready signal of
 * the level's hub.
 */
#include "framework/levels_economy/ads/AdsController.h"

#include "foundation/declarations/OVSgnl.h"
#include "framework/levels_economy/ads/AdUnitController.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/levels_economy/levels/LevelManager.h"

namespace OrvelCore::Game::Ads {

void AdsController::Construct() {
    for (AdUnitController* unit : adUnitControllers) {
        unit->adsController = this;
    }
    // onStart is dispatched only once, so a controller constructed after it has to check isStarted
    // or it would wait for ever.
    if (adsStarterController->isStarted) {
        Initialize();
    } else {
        adsStarterController->onStart.On({this, &AdsController::Initialize});
    }
    Levels::LevelManager::onLevelRun().On({this, &AdsController::OnLevelRun});
}

void AdsController::Dispose() {
    adsStarterController->onStart.Off({this, &AdsController::Initialize});
    Levels::LevelManager::onLevelRun().Off({this, &AdsController::OnLevelRun});
    CoreController::Dispose();
}

void AdsController::Initialize() {
    if (_initialized) {
        return;
    }
    _initialized = true;
    for (AdUnitController* unit : adUnitControllers) {
        unit->Initialize();
    }
}

void AdsController::OnLevelRun(Levels::Level* level) {
    currLevel = Levels::LevelManager::instance().levelNum() + 1;
    if (_initialized) {
        Start(level);
    } else if (level != nullptr && level->hub != nullptr) {
        level->hub->Get<Misc::OVSgnl::LevelSignals::Ready>().Once({this, &AdsController::Start});
    }
}

void AdsController::Start(Levels::Level* level) {
    for (AdUnitController* unit : adUnitControllers) {
        unit->Start(level);
    }
}

bool AdsController::IsDataTrackingAllowed() {
    if (dataTrackingProvider == nullptr) {
        return true;
    }
    return dataTrackingProvider->IsAdvertisingTrackingEnabled() &&
           dataTrackingProvider->IsAnalyticsTrackingEnabled();
}

} // namespace OrvelCore::Game::Ads
