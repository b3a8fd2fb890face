/*
 * Checks how the banner runner retries failed loads, by counting the SDK's "LoadBanner" records
 * and the runner's onLoadFail signals. Each test begins with a started runner whose loads fail at
 * once, then lets the waits pass by running the world's clock. Settings changed within a test are
 * handed to the SDK through Restart or Configure.
 */
#include "framework/levels_economy/mediator/QLBannerRunner.h"
#include "framework/levels_economy/tests/support/SdkFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using OrvelSDK::Modules::QuillonMediator::AdsRunners::QLBannerRunner;

class BannerRunnerTest : public EconomyTests::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        sdkSettings.bannerFails = true;
        sdkSettings.loadTime = 0.0; // the failure comes within the load call
        Sdk().Restart(sdkSettings);
        banner.Start();
        banner.onLoadFail.On([this] { ++failures; });
    }
    void TearDown() override {
        banner.Dispose();
        SdkFixture::TearDown();
    }
    std::size_t Loads() { return Sdk().RecordsNamed("LoadBanner").size(); }

    QLBannerRunner banner;
    int failures = 0;
};

TEST_F(BannerRunnerTest, AFailingLoadIsRetriedLaterWithAWaitDoublingToAMinute) {
    banner.Request();
    EXPECT_EQ(Loads(), 1u) << "no retry from inside the failure";
    EXPECT_EQ(failures, 1);
    // The eight waits add up to 183 seconds and a ninth would end at 243, so 200 seconds hold
    // exactly eight retries.
    world.RunFor(200.0f);
    // Retries after 1, 2, 4, ... seconds, the wait held at 60.
    const double waits[] = {1, 2, 4, 8, 16, 32, 60, 60};
    const std::vector<QuillonSdk::SdkRecord> loads = Sdk().RecordsNamed("LoadBanner");
    ASSERT_EQ(loads.size(), std::size(waits) + 1);
    for (std::size_t i = 0; i < std::size(waits); ++i) {
        EXPECT_NEAR(loads[i + 1].time - loads[i].time, waits[i], 0.02) << "retry " << i + 1;
    }
    EXPECT_EQ(failures, 9);
}

TEST_F(BannerRunnerTest, ALoadStartsTheWaitOverAndHideOrDestroyStopsTheRetries) {
    banner.Request();
    world.RunFor(1.05f);
    world.RunFor(2.05f);
    // The delay is the one after the pending retry: failures at about 0, 1 and 3 seconds have set
    // a 4 second wait and doubled the delay to 8.
    EXPECT_EQ(banner.retryDelay(), 8.0);
    sdkSettings.bannerFails = false;
    Sdk().Configure(sdkSettings);
    world.RunFor(4.05f);
    EXPECT_EQ(banner.retryDelay(), 1.0);

    sdkSettings.bannerFails = true;
    Sdk().Configure(sdkSettings);
    for (const bool destroy : {false, true}) {
        banner.Request();
        const std::size_t loads = Loads();
        destroy ? banner.Destroy() : banner.Hide();
        EXPECT_FALSE(banner.requested());
        // Twice the longest wait, so a retry that was still pending would show up as another load.
        world.RunFor(120.0f);
        EXPECT_EQ(Loads(), loads);
    }
}

TEST_F(BannerRunnerTest, AFailureAfterHideIsNotRetried) {
    // With a one second load the failure arrives after Hide; it is still reported but starts no
    // retry.
    sdkSettings.loadTime = 1.0;
    Sdk().Restart(sdkSettings);
    banner.Request();
    banner.Hide();
    world.RunFor(30.0f);
    EXPECT_EQ(Loads(), 1u);
    EXPECT_EQ(failures, 1);
}

} // namespace
