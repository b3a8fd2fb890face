/*
 * Checks when ads begin to work: what the level number holds back, what a second start does, and
 * how a switch fetched from remote config starts ads. The first two tests run on the ads fixture:
 * they write the module configs, compose, then drive the level runs, the starter and readiness by
 * hand. The last needs none of that and builds its own controller around a fetcher whose
 * completions it dispatches itself.
 */
#include "framework/levels_economy/tests/ads/AdsFixture.h"

#include "framework/kernel/remoteconfig/ShowAdsRC.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace OrvelCore::Game::Ads;
namespace RC = OrvelCore::Game::RemoteConfig;

class StartTest : public EconomyTests::AdsFixture {
protected:
    MidLevelInterstitialTimeExecutor midLevel;
};

TEST_F(StartTest, FromLevelThreeTheSecondLevelRunsNoExecutorHasNoVideoAndTheRunNoBanner) {
    // All three modules start from level 3, so level 2 lies just below the threshold and level 3
    // exactly on it.
    WriteModules(
        {{"_isAd", "IsAdGCSModule",
          R"({"startsFromLevel": {"_commonValue": 3}, "midLevel": {"timeout": {"_commonValue": 5}}})"},
         {"_rvAd", "RvAdGCSModule", R"({"startsFromLevel": {"_commonValue": 3}})"},
         {"_bannerAd", "BannerAdGCSModule", R"({"startsFromLevel": {"_commonValue": 3}})"}});
    SetLevelNumber(2);
    executors = {&manual, &midLevel};
    Compose(false);
    int requests = 0;
    struct Banner : OrvelCore::Game::API::IAdsBannerRunner {
        int* requests;
        // A local struct cannot reach the function's own variables, so the counter comes in by
        // address.
        explicit Banner(int* count)
            : requests(count) {}
        void Request() override { ++*requests; }
        void Load() override {}
        void Show() override {}
        void Hide() override {}
        void Destroy() override {}
    } bannerRunner(&requests);
    BannerAdUnitController banner;
    banner.runner = &bannerRunner;
    banner.pauseController = &pause;
    ads.adUnitControllers.push_back(&banner);

    // The level runs before ads are ready, so the threshold must still hold when initialisation
    // ends in the middle of level 2.
    ads.OnLevelRun(nullptr);
    starter.Start(); // ads initialise during the second level
    Ready();
    EXPECT_FALSE(midLevel.running());
    EXPECT_FALSE(rvRunner.IsAvailable());
    SetLevelNumber(3);
    ads.OnLevelRun(nullptr);
    EXPECT_TRUE(midLevel.running());
    EXPECT_TRUE(rvRunner.IsAvailable());
    EXPECT_EQ(requests, 0) << "banners are requested only when ads initialise";
    banner.Dispose();
}

TEST_F(StartTest, ASecondStartIsAnErrorAndStartsNothing) {
    WriteAdModules("{}");
    Compose();
    // Opened after Compose, so that the messages of the first start are not counted here.
    Log::Capture log;
    starter.Start();
    EXPECT_TRUE(log.Contains(Log::Level::Error, "You should call AdStarter.Start once."));
    EXPECT_EQ(Sdk().RecordsNamed("Start").size(), 0u);
    EXPECT_FALSE(log.Contains("[QLM] Start"));
}

// A fetcher whose completions a test makes, with the value and origin it chooses.
class Fetcher : public RC::Api::IRemoteConfigFetcher {
public:
    RC::Api::RemoteConfigFetcherSignal& onFetchCompleted() override { return _completed; }
    // Only counts the call and completes nothing, which leaves the moment of each arrival to the
    // test.
    void Fetch() override { ++fetches; }
    // Ignores both the key and the fallback, unlike the other getters, so `value` alone sets the
    // switch.
    bool GetBool(const std::string&, bool) override { return value; }
    float GetFloat(const std::string&, float fallback) override { return fallback; }
    int GetInt(const std::string&, int fallback) override { return fallback; }
    std::int64_t GetLong(const std::string&, std::int64_t fallback) override { return fallback; }
    std::string GetString(const std::string&, const std::string& fallback) override { return fallback; }
    void Complete(RC::Api::RemoteConfigOrigin origin) { _completed.Dispatch(origin); }

    bool value = false;
    int fetches = 0;

private:
    RC::Api::RemoteConfigFetcherSignal _completed;
};

TEST_F(StartTest, ATrueSwitchStartsAdsAtOnceFromTheRemoteAndOnItsFourthArrivalOtherwise) {
    for (const bool remote : {true, false}) {
        SCOPED_TRACE(remote);
        Fetcher fetcher;
        RC::Values::ShowAdsRC showAds;
        showAds.remoteConfigFetcher = &fetcher;
        showAds.Construct();
        AdsStarterViaRemoteConfigController viaRemote;
        viaRemote.showAdsRC = &showAds;
        viaRemote.Construct();
        EXPECT_EQ(fetcher.fetches, 1);
        // Set after both Construct calls, so a start can come only from an arrival.
        fetcher.value = true;
        const auto origin =
            remote ? RC::Api::RemoteConfigOrigin::Remote : RC::Api::RemoteConfigOrigin::Cached;
        // One Remote arrival is enough, while Cached needs four: the loop finds isStarted still
        // false before arrivals 1 to 4, and it is true after the fourth.
        const int arrivals = remote ? 1 : 4;
        for (int arrival = 1; arrival <= arrivals; ++arrival) {
            EXPECT_FALSE(viaRemote.isStarted) << arrival;
            fetcher.Complete(origin);
        }
        EXPECT_TRUE(viaRemote.isStarted);
        Log::Capture log;
        // One arrival more than needed: a controller that still listened could try to start again
        // and log an error.
        fetcher.Complete(origin);
        EXPECT_EQ(log.Count(Log::Level::Error), 0u) << "unsubscribed once started";
        viaRemote.Dispose();
    }
}

} // namespace
