/*
 * Exercises the service from end to end: each test writes real files into a data folder, runs
 * frames of an engine world to let posted completions fire, then checks the getters, the origin
 * and the captured log. The fixture owns the world and the helpers for writing the values file and
 * for fetching. Inside a test the order of steps matters, because files left by one step, the
 * cache above all, are the input of the next.
 */
#include "platform/remoteconfig/RemoteConfigService.h"

#include "platform/engine/core/World.h"
#include "platform/engine/test_support/DataFolderTest.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using RemoteConfig::Origin;
using RemoteConfig::Service;

class RemoteConfigServiceTest : public EngineTesting::DataFolderTest {
protected:
    RemoteConfigServiceTest()
        : DataFolderTest("ov-remoteconfig") {}
    void TearDown() override {
        world.Shutdown();
        DataFolderTest::TearDown();
    }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a fetch can read it. Earlier content is replaced.
    void WriteValues(const std::string& text) { std::ofstream(base / "RemoteConfig.json") << text; }
    // Fetches and runs frames until the completion arrives; its origin.
    std::optional<Origin> FetchAndWait(Service& service, int frames = 1) {
        std::optional<Origin> completed;
        // The callback writes to a local of this helper, so the frames given must be enough for
        // the completion to arrive.
        service.Fetch([&completed](Origin origin) { completed = origin; });
        EXPECT_FALSE(completed.has_value());
        world.RunFrames(frames);
        return completed;
    }

    // Completions are posted to the current world and run only when this one is stepped, so no
    // test has to sleep or poll.
    Engine::World world;
};

TEST_F(RemoteConfigServiceTest, TheCompletionArrivesOnALaterFrameAndOnlyThenChangesValues) {
    WriteValues(R"({"showAds": true, "speed": 2.5, "lives": 3, "big": 5000000000, "title": "Raft"})");
    Service service;
    std::optional<Origin> completed;
    service.Fetch([&completed](Origin origin) { completed = origin; });
    EXPECT_FALSE(completed.has_value());
    // The values file already exists here, so a default shows that nothing is read before the
    // completion.
    EXPECT_FALSE(service.GetBool("showAds", false));
    EXPECT_EQ(service.origin(), Origin::Default);
    world.RunFrames(1);
    EXPECT_EQ(completed, Origin::Remote);
    EXPECT_TRUE(service.GetBool("showAds", false));
    EXPECT_FLOAT_EQ(service.GetFloat("speed", 0), 2.5f);
    EXPECT_EQ(service.GetInt("lives", 0), 3);
    // 5000000000 is above the int range, so this read needs the 64-bit getter.
    EXPECT_EQ(service.GetLong("big", 0), 5000000000);
    EXPECT_EQ(service.GetString("title", ""), "Raft");
    EXPECT_EQ(service.GetInt("absent", 7), 7);
    EXPECT_TRUE(std::filesystem::exists(base / "RemoteConfigCache.json"));
}

TEST_F(RemoteConfigServiceTest, ASetDelayHoldsTheCompletion) {
    WriteValues(R"({"lives": 3})");
    RemoteConfig::Settings settings;
    settings.completionDelay = 0.5;
    Service service(settings);
    std::optional<Origin> completed;
    service.Fetch([&completed](Origin origin) { completed = origin; });
    // 0.3 seconds fall short of the 0.5 delay; the second run brings the total to 0.6 and passes
    // it.
    world.RunFor(0.3f);
    EXPECT_FALSE(completed.has_value());
    world.RunFor(0.3f);
    EXPECT_EQ(completed, Origin::Remote);
}

// Walks through the fallbacks in order: neither file gives Default, a good source gives Remote and
// writes the cache, and a broken or removed source then gives Cached. A new Service each time
// shows that the values come from disk and not from memory.
TEST_F(RemoteConfigServiceTest, TheThreeOriginsAndAFailedFetchKeepsTheCache) {
    {
        Service service;
        EXPECT_EQ(FetchAndWait(service), Origin::Default);
        EXPECT_EQ(service.GetInt("lives", -5), -5);
    }
    WriteValues(R"({"lives": 3})");
    {
        Service service;
        EXPECT_EQ(FetchAndWait(service), Origin::Remote);
    }
    // The inputs stop at different checks: the array is valid JSON but not an object, while the
    // truncated object and the plain words fail the parse.
    for (const char* broken : {"", "{\"lives\": ", "[1, 2]", "not json"}) {
        SCOPED_TRACE(broken);
        WriteValues(broken);
        Log::Capture log;
        Service service;
        EXPECT_EQ(FetchAndWait(service), Origin::Cached);
        EXPECT_EQ(service.GetInt("lives", 0), 3);
        EXPECT_TRUE(log.Contains((base / "RemoteConfig.json").string()));
    }
    // Takes the path where the file is absent, which fails before any parsing.
    std::filesystem::remove(base / "RemoteConfig.json");
    Service service;
    EXPECT_EQ(FetchAndWait(service), Origin::Cached);
    EXPECT_EQ(service.GetInt("lives", 0), 3);

    // A broken cache with no source: no values.
    std::ofstream(base / "RemoteConfigCache.json") << "{";
    Service fresh;
    EXPECT_EQ(FetchAndWait(fresh), Origin::Default);
    EXPECT_EQ(fresh.GetInt("lives", 0), 0);
}

TEST_F(RemoteConfigServiceTest, MismatchedTypesAndRangesGiveTheDefaultWithAWarning) {
    WriteValues(R"({"half": 3.5, "huge": 1e20, "whole": 4.0, "text": "7", "flag": 1, "beyondFloat": 1e300,
                    "beyondInt": 3000000000, "negative": -2147483648, "beyondLong": 18446744073709551615,
                    "nested": {"a": 1}, "list": [1], "nothing": null})");
    // Must exist before the fetch, because the warnings for nested, list and nothing are logged at
    // the completion and not at a read.
    Log::Capture log;
    Service service;
    EXPECT_EQ(FetchAndWait(service), Origin::Remote);
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "\"nested\""));
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "\"list\""));
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "\"nothing\""));
    // asInt is both the default passed in and the result expected. -1 is not among the stored
    // values, so getting it back means the default was used.
    struct Case {
        const char* key;
        int asInt;
    };
    for (const Case& c : std::vector<Case>{{"half", -1},
                                           {"huge", -1},
                                           {"text", -1},
                                           {"beyondInt", -1},
                                           {"beyondLong", -1},
                                           {"nested", -1}}) {
        // Drops earlier messages, so that a match below can only come from this read.
        log.Clear();
        EXPECT_EQ(service.GetInt(c.key, c.asInt), c.asInt) << c.key;
        // ParseValues already skipped nested, so reading it is like reading an absent key and
        // gives no warning.
        if (std::string(c.key) != "nested") {
            EXPECT_TRUE(log.Contains(Log::Level::Warning, std::string("\"") + c.key + "\"")) << c.key;
        }
    }
    EXPECT_EQ(service.GetInt("whole", 0), 4);
    // The lowest int is inside the range, so this would fail if the lower bound were exclusive.
    EXPECT_EQ(service.GetInt("negative", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(service.GetLong("beyondInt", 0), 3000000000);
    EXPECT_EQ(service.GetLong("huge", -1), -1);
    EXPECT_EQ(service.GetLong("beyondLong", -1), -1);
    EXPECT_FLOAT_EQ(service.GetFloat("beyondFloat", 1.5f), 1.5f);
    EXPECT_FLOAT_EQ(service.GetFloat("huge", 0), 1e20f);
    EXPECT_FLOAT_EQ(service.GetFloat("text", 2), 2);
    // The stored 1 is a number: it counts neither as true nor as text.
    EXPECT_FALSE(service.GetBool("flag", false));
    EXPECT_EQ(service.GetString("flag", "none"), "none");
}

TEST_F(RemoteConfigServiceTest, DeepNestingIsRefused) {
    WriteValues(R"({"lives": 3})");
    {
        Service service;
        FetchAndWait(service);
    }
    // lives changes from 3 to 9 in the same file, so reading 3 afterwards shows that the whole
    // file was refused and not just the deep part.
    WriteValues(R"({"lives": 9, "deep": )" + std::string(100000, '[') + std::string(100000, ']') + "}");
    Log::Capture log;
    Service service;
    EXPECT_EQ(FetchAndWait(service), Origin::Cached);
    EXPECT_EQ(service.GetInt("lives", 0), 3);
    EXPECT_TRUE(log.Contains("nested"));
}

TEST_F(RemoteConfigServiceTest, AGoneServiceNeverCompletes) {
    WriteValues(R"({"lives": 3})");
    bool completed = false;
    {
        Service service;
        service.Fetch([&completed](Origin) { completed = true; });
    }
    // One frame is enough for a live service with no delay, so two leave room for a completion
    // that should not come.
    world.RunFrames(2);
    EXPECT_FALSE(completed);
}

TEST_F(RemoteConfigServiceTest, SettingsFileOfTheLayer) {
    const RemoteConfig::Settings settings =
        RemoteConfig::Settings::FromFile(RemoteConfig::Settings::DefaultSettingsFile());
    EXPECT_EQ(settings.ResolvedValuesFile(), base / "RemoteConfig.json");
    EXPECT_EQ(settings.ResolvedCacheFile(), base / "RemoteConfigCache.json");
    EXPECT_EQ(settings.completionDelay, 0.0);
    Log::Capture log;
    // Nothing creates this file, so the member defaults come back with a single error logged.
    const RemoteConfig::Settings missing = RemoteConfig::Settings::FromFile(base / "none.json");
    EXPECT_EQ(missing.valuesFile, "RemoteConfig.json");
    EXPECT_EQ(log.Count(Log::Level::Error), 1u);
}

} // namespace
