/*
 * Checks the settings reader against real files written to a temporary folder. Each test writes a
 * JSON text, reads it with FromFile and compares both the resulting settings and the errors caught
 * by a log capture. Together they cover the shipped file, a file with each field set, single bad
 * fields, and files that are unusable as a whole.
 */
#include "platform/sdk/SdkSettings.h"

#include "platform/engine/test_support/DataFolderTest.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace QuillonSdk;

class SdkSettingsTest : public EngineTesting::TemporaryFolderTest {
protected:
    SdkSettingsTest()
        : TemporaryFolderTest("ov-sdk-settings") {}
    // Each call overwrites the same file, so a returned path holds the text of the latest call
    // only.
    std::filesystem::path Write(const std::string& text) {
        const std::filesystem::path file = base / "sdk.json";
        std::ofstream(file) << text;
        return file;
    }
};

// Timings and the reward amount are not compared, so those can be tuned in the shipped file
// without breaking this test.
TEST_F(SdkSettingsTest, TheShippedFileReadsWithoutErrors) {
    Log::Capture log;
    const SdkSettings settings = SdkSettings::FromFile(SdkSettings::DefaultSettingsFile());
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
    EXPECT_EQ(settings.interstitialOutcome, InterstitialOutcome::Close);
    EXPECT_EQ(settings.rewardedOutcome, RewardedOutcome::Reward);
    EXPECT_EQ(settings.eventsFile, "Analytics/events.jsonl");
}

TEST_F(SdkSettingsTest, EveryFieldIsRead) {
    // Each value differs from its default, so a field that was skipped would show. A delay of -1
    // and a load time of 0 also test the edges of what is accepted.
    const SdkSettings settings = SdkSettings::FromFile(Write(R"({
        "initializeDelay": -1, "loadTime": 0, "duration": 4.5, "interstitialOutcome": "NoClose",
        "rewardedOutcome": "ShowFailThenClose", "rewardAmount": 25, "bannerFails": true,
        "eventsFile": "Other/log.jsonl"})"));
    EXPECT_EQ(settings.initializeDelay, -1.0);
    EXPECT_EQ(settings.loadTime, 0.0);
    EXPECT_EQ(settings.duration, 4.5);
    EXPECT_EQ(settings.interstitialOutcome, InterstitialOutcome::NoClose);
    EXPECT_EQ(settings.rewardedOutcome, RewardedOutcome::ShowFailThenClose);
    EXPECT_EQ(settings.rewardAmount, 25);
    EXPECT_TRUE(settings.bannerFails);
    EXPECT_EQ(settings.eventsFile, "Other/log.jsonl");
}

struct BadFieldCase {
    const char* text;
    const char* field;
};

TEST_F(SdkSettingsTest, ABadFieldIsAnErrorNamingFileAndFieldAndItsDefaultHolds) {
    const BadFieldCase cases[] = {
        {R"({"loadTime": -2, "duration": 5})", "loadTime"},
        {R"({"duration": "long", "loadTime": 0.5})", "duration"},
        {R"({"interstitialOutcome": "Maybe"})", "interstitialOutcome"},
        {R"({"rewardedOutcome": 3})", "rewardedOutcome"},
        {R"({"rewardAmount": 1.5})", "rewardAmount"},
        {R"({"rewardAmount": 99999999999})", "rewardAmount"},
        {R"({"bannerFails": "yes"})", "bannerFails"},
        {R"({"eventsFile": ""})", "eventsFile"},
    };
    const SdkSettings defaults;
    for (const BadFieldCase& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case, so the count of one error belongs to that case alone.
        Log::Capture log;
        const std::filesystem::path file = Write(c.text);
        const SdkSettings settings = SdkSettings::FromFile(file);
        ASSERT_EQ(log.Count(Log::Level::Error), 1u);
        const std::string& message = log.entries().back().message;
        EXPECT_NE(message.find(file.string()), std::string::npos);
        // The quotes are part of the search, matching the way the message sets off the field name.
        EXPECT_NE(message.find(std::string("\"") + c.field + "\""), std::string::npos);
        // Load time and duration are left out of this comparison because the first two cases set
        // one of them to a good value.
        EXPECT_EQ(settings.interstitialOutcome, defaults.interstitialOutcome);
        EXPECT_EQ(settings.rewardAmount, defaults.rewardAmount);
        EXPECT_EQ(settings.bannerFails, defaults.bannerFails);
        EXPECT_EQ(settings.eventsFile, defaults.eventsFile);
    }
    // The good field beside a bad one is still read.
    EXPECT_EQ(SdkSettings::FromFile(Write(R"({"loadTime": -2, "duration": 5})")).duration, 5.0);
}

TEST_F(SdkSettingsTest, AMissingOrMalformedFileIsAnErrorNamingItAndTheDefaultsHold) {
    // The three texts fail differently: a syntax error, valid JSON that is not an object, and no
    // content at all.
    for (const char* text : {"{ not json", "[1, 2]", ""}) {
        SCOPED_TRACE(text);
        Log::Capture log;
        const std::filesystem::path file = Write(text);
        const SdkSettings settings = SdkSettings::FromFile(file);
        ASSERT_EQ(log.Count(Log::Level::Error), 1u);
        EXPECT_NE(log.entries().back().message.find(file.string()), std::string::npos);
        EXPECT_EQ(settings.duration, SdkSettings{}.duration);
    }
    Log::Capture log;
    // This file was never written, so reading stops at opening it, before any parsing.
    SdkSettings::FromFile(base / "absent.json");
    EXPECT_TRUE(log.Contains(Log::Level::Error, "absent.json"));
}

} // namespace
