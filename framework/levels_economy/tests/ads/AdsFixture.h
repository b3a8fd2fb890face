#pragma once

#include "framework/kernel/controllers/PauseController.h"
#include "framework/levels_economy/ads/AdUnits.h"
#include "framework/levels_economy/ads/AdsController.h"
#include "framework/levels_economy/ads/AdsStarterController.h"
#include "framework/levels_economy/ads/InterstitialAdUnitController.h"
#include "framework/levels_economy/ads/executors/InterstitialExecutors.h"
#include "framework/levels_economy/levels/LevelManager.h"
#include "framework/levels_economy/mediator/QLInterstitialRunner.h"
#include "framework/levels_economy/mediator/QLProjectMediator.h"
#include "framework/levels_economy/mediator/QLRvRunner.h"
#include "framework/levels_economy/tests/support/SdkFixture.h"
#include "platform/engine/core/Time.h"

#include <memory>
#include <string>

namespace EconomyTests {

// The run's ads wired by hand over the SDK stand-in, as the project installers bind them: the
// mediator and its two runners, the starter, the interstitial unit with the manual executor and the
// rewarded unit, the ads controller. Shows take 1 s; a show without its close ends after 5 s.
class AdsFixture : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        OrvelCore::Game::Ads::InterstitialExecutor::isAnyRunning = false;
    }
    void TearDown() override {
        if (composed) {
            ads.Dispose();
            interstitialUnit.Dispose();
            rvUnit.Dispose();
            interstitialRunner.Dispose();
            rvRunner.Dispose();
            pause.Dispose();
        }
        OrvelCore::Game::Levels::LevelManager::ResetInstance();
        SdkFixture::TearDown();
    }

    // The modules: interstitials with the given fields, rewarded videos from level 1.
    void WriteAdModules(const std::string& interstitialFields, const std::string& rewardedFields = "{}") {
        WriteModules(
            {{"_isAd", "IsAdGCSModule", interstitialFields}, {"_rvAd", "RvAdGCSModule", rewardedFields}});
    }
    // Wires everything; ads start when start is set.
    void Compose(bool start = true) {
        composed = true;
        interstitialRunner.mediator = &mediator;
        rvRunner.mediator = &mediator;
        starter.adStarters = {&mediator, &interstitialRunner, &rvRunner};
        interstitialUnit.runner = &interstitialRunner;
        interstitialUnit.rvRunner = &rvRunner;
        interstitialUnit.pauseController = &pause;
        interstitialUnit.executors.assign(executors.begin(), executors.end());
        rvUnit.rvRunner = &rvRunner;
        rvUnit.pauseController = &pause;
        ads.adsStarterController = &starter;
        ads.adUnitControllers = {&interstitialUnit, &rvUnit};
        interstitialUnit.Construct();
        ads.Construct();
        if (start) {
            starter.Start();
        }
    }
    void SetLevelNumber(int number) {
        OrvelCore::Game::Levels::LevelManager::instance().levelNumSaveProperty->SetValue(number - 1);
    }

    OrvelCore::Game::Controllers::PauseController pause;
    OrvelSDK::Modules::QuillonMediator::Mediators::QLProjectMediator mediator{5.0f};
    OrvelSDK::Modules::QuillonMediator::AdsRunners::QLInterstitialRunner interstitialRunner;
    OrvelSDK::Modules::QuillonMediator::AdsRunners::QLRvRunner rvRunner;
    OrvelCore::Game::Ads::AdsStarterController starter;
    OrvelCore::Game::Ads::ManualInterstitialExecutor manual;
    std::vector<OrvelCore::Game::Ads::InterstitialExecutor*> executors{&manual};
    OrvelCore::Game::Ads::InterstitialAdUnitController interstitialUnit;
    OrvelCore::Game::Ads::RvAdUnitController rvUnit;
    OrvelCore::Game::Ads::AdsController ads;
    bool composed = false;
};

} // namespace EconomyTests
