/*
 * Checks how remote values get their content from a fetcher and when they announce it. A value is
 * injected with a fetcher, asks it to fetch, and reads its key again when the fetcher dispatches a
 * completion with an origin. The first tests drive this by hand with small fetchers and a bare
 * container. The last one goes through a project installer and a JSON file, where the completion
 * arrives a frame later and a cache answers once the file is gone.
 */
#include "foundation/di/ContainerExtensions.h"
#include "framework/kernel/installers/OrvelCoreProjectInstaller.h"
#include "framework/kernel/remoteconfig/DefaultRemoteConfigFetcher.h"
#include "framework/kernel/remoteconfig/LocalRemoteConfigFetcher.h"
#include "framework/kernel/remoteconfig/PrimitiveValuesRC.h"
#include "framework/kernel/remoteconfig/ShowAdsRC.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/test_support/DataFolderTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace OrvelCore::Game::RemoteConfig;
using Api::RemoteConfigOrigin;
using Values::ShowAdsRC;

// Remote values with keys and defaults of their own.
class LivesRC : public Values::Primitives::IntValueRC {
protected:
    // The defaults in these classes differ from both 0 and -1, so a test can tell an untouched
    // value, a default and the placeholder's fixed answer apart.
    int defaultValue() const override { return 3; }
    std::string remoteKey() const override { return "lives"; }
};
class SpeedRC : public Values::Primitives::FloatValueRC {
protected:
    float defaultValue() const override { return 1.5f; }
    std::string remoteKey() const override { return "speed"; }
};
class BigRC : public Values::Primitives::LongValueRC {
protected:
    std::int64_t defaultValue() const override { return 7; }
    std::string remoteKey() const override { return "big"; }
};
class TitleRC : public Values::Primitives::StringValueRC {
protected:
    std::string defaultValue() const override { return "Raft"; }
    std::string remoteKey() const override { return "title"; }
};

// The placeholder with its completion handler reachable, as a service response would call it.
class RespondingFetcher : public DefaultRemoteConfigFetcher {
public:
    void Respond(int responseOrigin) { OnFetchCompleted(responseOrigin); }
};

// A fetcher whose values the test sets and whose completion it dispatches.
class ScriptedFetcher : public DefaultRemoteConfigFetcher {
public:
    // Only counts the call. The completion is left to the test, which can so look at the state
    // between request and answer.
    void Fetch() override { ++fetches; }
    bool GetBool(const std::string& key, bool defaultValue) override {
        // A stored number other than 0 reads as true; a key that is not in the map gives back the
        // caller's default.
        return numbers.contains(key) ? numbers[key] != 0 : defaultValue;
    }
    int GetInt(const std::string& key, int defaultValue) override {
        // Counts before the lookup, so reads of a key without a number are counted as well.
        ++reads[key];
        return numbers.contains(key) ? static_cast<int>(numbers[key]) : defaultValue;
    }
    std::map<std::string, double> numbers;
    std::map<std::string, int> reads;
    int fetches = 0;
};

// Values injected from a container holding the fetcher.
template <typename Fetcher>
class Bound {
public:
    // The container is given a pointer to the caller's fetcher. The fetcher must therefore be
    // declared before this object and outlive it.
    explicit Bound(Fetcher& fetcher) {
        container.Bind<Api::IRemoteConfigFetcher>().FromInstance(
            static_cast<Api::IRemoteConfigFetcher*>(&fetcher));
    }
    template <typename T>
    std::unique_ptr<T> Make() {
        // The value is built without a fetcher and gets it from the injection, so it is not ready
        // for use before Inject has run.
        auto value = std::make_unique<T>();
        container.Inject(*value);
        return value;
    }
    Di::Container container{"Project"};
};

TEST(RemoteConfigValue, ANewShowAdsReadsFalseAndDefaultWhateverIsFetched) {
    DefaultRemoteConfigFetcher placeholder;
    Bound<DefaultRemoteConfigFetcher> bound(placeholder);
    auto showAds = bound.Make<ShowAdsRC>();
    int updates = 0;
    showAds->onUpdated.On([&updates] { ++updates; });
    // Repeated requests to the placeholder bring no completion, so neither the value nor the
    // origin moves and no update is heard.
    for (int i = 0; i < 3; ++i) {
        showAds->Fetch();
    }
    EXPECT_FALSE(showAds->value());
    EXPECT_EQ(showAds->origin(), RemoteConfigOrigin::Default);
    EXPECT_EQ(updates, 0);
    // The start value is the type's zero, not the default handed to the fetcher.
    auto lives = bound.Make<LivesRC>();
    EXPECT_EQ(lives->value(), 0);
    EXPECT_EQ(bound.Make<TitleRC>()->value(), "");
}

TEST(RemoteConfigValue, ACompletionReReadsEveryValueAndAnnouncesEvenWhenUnchanged) {
    ScriptedFetcher fetcher;
    Bound<ScriptedFetcher> bound(fetcher);
    auto showAds = bound.Make<ShowAdsRC>();
    auto lives = bound.Make<LivesRC>();
    std::vector<std::string> updates;
    showAds->onUpdated.On([&updates] { updates.push_back("showAds"); });
    lives->onUpdated.On([&updates] { updates.push_back("lives"); });
    showAds->Fetch();
    EXPECT_EQ(fetcher.fetches, 1);
    EXPECT_TRUE(updates.empty());

    // Only showAds gets a number. The lives key stays out, so its value falls back to the 3 it
    // passes as default, though its origin is Remote all the same.
    fetcher.numbers = {{"showAds", 1}};
    fetcher.onFetchCompleted().Dispatch(RemoteConfigOrigin::Remote);
    EXPECT_TRUE(showAds->value());
    EXPECT_EQ(showAds->origin(), RemoteConfigOrigin::Remote);
    EXPECT_EQ(lives->value(), 3); // its default, handed to the fetcher
    EXPECT_EQ(lives->origin(), RemoteConfigOrigin::Remote);
    EXPECT_EQ(updates, (std::vector<std::string>{"showAds", "lives"}));

    fetcher.onFetchCompleted().Dispatch(RemoteConfigOrigin::Cached);
    // Two values times two completions make four updates, although the second completion changed
    // no value. The same two completions account for the two reads of lives.
    EXPECT_EQ(updates.size(), 4u);
    EXPECT_EQ(lives->origin(), RemoteConfigOrigin::Cached);
    EXPECT_EQ(fetcher.reads["lives"], 2);

    // A value gone is no longer subscribed.
    lives.reset();
    fetcher.onFetchCompleted().Dispatch(RemoteConfigOrigin::Remote);
    // Only showAds is left to hear the third completion: 4 + 1 = 5, and the read count of lives
    // stays at 2.
    EXPECT_EQ(updates.size(), 5u);
    EXPECT_EQ(fetcher.reads["lives"], 2);
}

TEST(RemoteConfigValue, ThePlaceholdersResultsAfterACompletion) {
    RespondingFetcher placeholder;
    Bound<RespondingFetcher> bound(placeholder);
    auto showAds = bound.Make<ShowAdsRC>();
    auto lives = bound.Make<LivesRC>();
    auto speed = bound.Make<SpeedRC>();
    auto big = bound.Make<BigRC>();
    auto title = bound.Make<TitleRC>();
    struct Case {
        int response;
        RemoteConfigOrigin origin;
    };
    // Response 2 maps to Remote and 1 to Cached; 0 and a number outside the range, such as 7, both
    // end as Default.
    for (const Case& c : {Case{2, RemoteConfigOrigin::Remote}, Case{1, RemoteConfigOrigin::Cached},
                          Case{0, RemoteConfigOrigin::Default}, Case{7, RemoteConfigOrigin::Default}}) {
        placeholder.Respond(c.response);
        EXPECT_EQ(lives->origin(), c.origin) << c.response;
    }
    EXPECT_FALSE(showAds->value());
    // The placeholder answers with -1 and ignores the defaults passed to it, so lives reads -1 and
    // not 3, and big -1 and not 7.
    EXPECT_EQ(lives->value(), -1);
    EXPECT_FLOAT_EQ(speed->value(), -1.0f);
    EXPECT_EQ(big->value(), -1);
    EXPECT_EQ(title->value(), "");
}

class LocalRemoteConfigTest : public EngineTesting::DataFolderTest {
protected:
    LocalRemoteConfigTest()
        : DataFolderTest("ov-kernel-rc") {}
    void SetUp() override {
        DataFolderTest::SetUp();
        // The temporary stream closes at the end of the statement, so the file is complete on disk
        // before a fetcher reads it.
        std::ofstream(base / "RemoteConfig.json") << R"({"showAds": true, "lives": 9})";
    }
    void TearDown() override {
        // The world is shut down before the base class takes its own fixture down.
        world.Shutdown();
        DataFolderTest::TearDown();
    }
    Engine::World world;
};

// The game keeps the placeholder; an installer replacing the step binds the local source.
class LocalRemoteConfigProjectInstaller
    : public OrvelCore::Game::Installers::ProjectContext::OrvelCoreProjectInstaller {
protected:
    // Replaces the installer's step without calling the base version, so the local source takes
    // the placeholder's place instead of being bound beside it. One object serves both interfaces,
    // which lets the container initialize the same fetcher that the values use.
    void BindRemoteConfigService(Di::Container& container) override {
        container.BindList<Di::TypeList<Api::IRemoteConfigFetcher, Di::IInitializable>>()
            .To<LocalRemoteConfigFetcher>()
            .AsSingle()
            .NonLazy();
    }
};

TEST_F(LocalRemoteConfigTest, AnInstallerReplacingTheStepBindsTheLocalSourceWhoseValuesArriveLater) {
    Di::Container container("Project");
    auto* installer =
        Engine::SceneObject::Create("Installer")->AddComponent<LocalRemoteConfigProjectInstaller>();
    installer->InstallBindings(container);
    // The value is bound after the installer has run but before Start, so all bindings are in
    // place when the container starts.
    OrvelCore::Tools::Extensions::ContainerExtensions::BindDefault<ShowAdsRC>(container);
    container.Start();
    auto& fetcher = container.Resolve<Api::IRemoteConfigFetcher>();
    EXPECT_NE(dynamic_cast<LocalRemoteConfigFetcher*>(&fetcher), nullptr);
    auto& showAds = container.Resolve<ShowAdsRC>();
    int updates = 0;
    showAds.onUpdated.On([&updates] { ++updates; });
    showAds.Fetch();
    // Fetch returns before the result is there: the value is still false and nothing was
    // announced. One frame later the completion has come and showAds is true from the file.
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(showAds.value());
    world.RunFrames(1);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(showAds.value());
    EXPECT_EQ(showAds.origin(), RemoteConfigOrigin::Remote);
    // Reads a key that has no value object here, directly from the fetcher; 9 comes from the file
    // and not from the default 0.
    EXPECT_EQ(fetcher.GetInt("lives", 0), 9);

    // The next run cannot read the source: the cache of this one answers.
    std::filesystem::remove(base / "RemoteConfig.json");
    // A second fetcher, built outside the container. It shares no object with the first, so the
    // true it delivers comes from what the first run left behind, and the origin says Cached.
    LocalRemoteConfigFetcher next;
    Bound<LocalRemoteConfigFetcher> bound(next);
    auto again = bound.Make<ShowAdsRC>();
    again->Fetch();
    world.RunFrames(1);
    EXPECT_TRUE(again->value());
    EXPECT_EQ(again->origin(), RemoteConfigOrigin::Cached);
    container.Dispose();
}

} // namespace
