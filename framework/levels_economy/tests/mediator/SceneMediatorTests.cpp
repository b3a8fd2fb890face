/*
 * Checks the scene mediator's analytics and the component that reports when the SDK is
 * initialised. The mediator tests make calls before and after Ready() and read the outcome back
 * from the events file, where calls made too early must leave no trace. Stage changes arrive
 * either directly through ReportStage or from a Level over a signal hub. The callback tests cover
 * the three ways to a report: the SDK becoming ready later, being ready already, or never becoming
 * ready.
 */
#include "foundation/signals/SignalHub.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/levels_economy/levels/LevelManager.h"
#include "framework/levels_economy/mediator/QLSceneMediator.h"
#include "framework/levels_economy/mediator/QuillonInitializeCallback.h"
#include "framework/levels_economy/tests/support/SdkFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace OrvelSDK::Modules::QuillonMediator;

class SceneMediatorTest : public EconomyTests::SdkFixture {
protected:
    // The analytics lines of the events file: name and, when given, the progression id.
    std::vector<std::string> Analytics() const {
        std::vector<std::string> lines;
        for (const std::string& text : EventsFileLines()) {
            const nlohmann::json line = nlohmann::json::parse(text);
            if (line["kind"] != "analytics") {
                continue;
            }
            std::string entry = line["name"].get<std::string>();
            // An id that is present but empty still adds the space, so "LevelStarted " means an
            // empty id and "LevelCompleted" means no id at all.
            if (line.contains("progressionId")) {
                entry += " " + line["progressionId"].get<std::string>();
            }
            lines.push_back(entry);
        }
        return lines;
    }

    Mediators::QLSceneMediator mediator;
};

TEST_F(SceneMediatorTest, StageChangesBecomeLevelProgression) {
    struct Case {
        bool includeLevelNum;
        std::vector<std::optional<std::string>> stages;
        std::vector<std::string> expected;
    };
    // Going from A to B completes the old stage before starting the new one. Repeating B only
    // starts it again. A stage without an id is sent as an empty one, and leaving it completes
    // nothing.
    const Case cases[] = {
        {true,
         {"A", "B", "B"},
         {"LevelStarted 4:A", "LevelCompleted", "LevelStarted 4:B", "LevelStarted 4:B"}},
        {false, {std::nullopt, "B"}, {"LevelStarted ", "LevelStarted B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.includeLevelNum);
        Sdk().Restart(sdkSettings);
        // The events file keeps its lines over a restart, so each case compares only what was
        // added after this count.
        const std::size_t before = Analytics().size();
        Sdk().ClearRecords();
        mediator.options.includeLevelNumInProgressionId = c.includeLevelNum;
        // The same mediator serves both cases, so the stage "B" that ended the first must be gone
        // by the check below.
        mediator.Construct();
        mediator.ReportStage(4, "Early");
        EXPECT_EQ(mediator.currStageId(), "") << "nothing before the SDK is initialised";
        Ready();
        for (const auto& stage : c.stages) {
            mediator.ReportStage(4, stage);
        }
        const std::vector<std::string> lines = Analytics();
        EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()),
                  c.expected);
    }
}

TEST_F(SceneMediatorTest, EachAnalyticsCallForwardsOnlyOnceTheSdkIsInitialised) {
    const auto callAll = [this] {
        mediator.LevelStarted("L1");
        mediator.LevelCompleted("L1");
        mediator.LevelFailed("L1");
        mediator.TutorialStepStarted("Move");
        mediator.TutorialStepCompleted("Move");
        mediator.RvSuggested("Revive");
        mediator.NewDesignEvent("BuyHelper");
        mediator.NewDesignEvent("Score", 2.5f);
        mediator.TrackGameResourceEventEarn("Coins", 3.0f, "Stall", "Fish");
        mediator.TrackGameResourceEventSpend("Coins", 2.0f, "Shop", "Raft");
    };
    // Before initialisation the calls are dropped and not queued: after Ready() the second round
    // alone accounts for the ten lines.
    callAll();
    EXPECT_TRUE(EventsFileLines().empty());
    Ready();
    callAll();
    std::vector<nlohmann::json> lines;
    for (const std::string& text : EventsFileLines()) {
        const nlohmann::json line = nlohmann::json::parse(text);
        // Ready() may add lines of other kinds to the file, so only the analytics ones are
        // compared.
        if (line["kind"] == "analytics") {
            lines.push_back(line);
        }
    }
    ASSERT_EQ(lines.size(), 10u);
    const char* names[] = {"LevelStarted",        "LevelCompleted",        "LevelFailed",
                           "TutorialStepStarted", "TutorialStepCompleted", "SuggestedRewardedAd",
                           "TrackDesignEvent",    "TrackDesignEvent",      "TrackResourceEvent",
                           "TrackResourceEvent"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["name"], names[i]) << i;
    }
    EXPECT_EQ(lines[0]["progressionId"], "L1");
    EXPECT_FALSE(lines[1].contains("progressionId")) << "the id is not passed on";
    EXPECT_EQ(lines[3]["tutorialStep"], "Move");
    EXPECT_EQ(lines[5]["placementName"], "Revive");
    EXPECT_EQ(lines[5]["placementType"], 1);
    // An event given without a value is sent with 0.
    EXPECT_EQ(lines[6]["eventValue"], 0.0);
    EXPECT_EQ(lines[7]["eventValue"], 2.5);
    // Earning is sent as flow type 1 and spending as 2, with the amount positive in both.
    EXPECT_EQ(lines[8]["flowType"], 1);
    EXPECT_EQ(lines[8]["currency"], "Coins");
    EXPECT_EQ(lines[8]["amount"], 3.0);
    EXPECT_EQ(lines[8]["resourceType"], "Stall");
    EXPECT_EQ(lines[8]["resourceId"], "Fish");
    EXPECT_EQ(lines[9]["flowType"], 2);
}

// A minimal stage: the mediator test needs only its id, so it belongs to no level.
class Stage : public OrvelCore::Game::Levels::ILevelStage {
public:
    explicit Stage(std::string id)
        : _id(std::move(id)) {}
    std::string id() const override { return _id; }
    OrvelCore::Game::Levels::Level* level() const override { return nullptr; }

private:
    std::string _id;
};

TEST_F(SceneMediatorTest, TheLevelsStageChangesOnTheSceneHubReachTheSdkWithTheSavedLevelNumber) {
    OrvelSignals::SignalHub hub("Scene");
    auto* level = Engine::SceneObject::Create("Level")->AddComponent<OrvelCore::Game::Levels::Level>();
    level->hub = &hub;
    // The saved number counts from zero while the reported one counts from one, so 3 becomes the
    // "4:" in the ids below.
    OrvelCore::Game::Levels::LevelManager::instance().levelNumSaveProperty->SetValue(3);
    // Both the level and the mediator need the same hub, and the mediator gets it before
    // Construct.
    mediator.hub = &hub;
    mediator.Construct();
    Ready();
    Stage a("A");
    Stage b("B");
    level->SetStage(&a);
    level->SetStage(&b);
    EXPECT_EQ(Analytics(),
              (std::vector<std::string>{"LevelStarted 4:A", "LevelCompleted", "LevelStarted 4:B"}));
    // The hub is a local of this test, so the mediator lets go of it before it is destroyed.
    mediator.Dispose();
    // The level manager is shared by the whole process; without the reset the saved level number
    // would carry over into later tests.
    OrvelCore::Game::Levels::LevelManager::ResetInstance();
}

class InitializeCallbackTest : public EconomyTests::SdkFixture {
protected:
    QuillonInitializeCallback* Create(bool destroyAfterInitialize = true) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Load");
        auto* callback = object->AddComponent<QuillonInitializeCallback>();
        callback->destroyAfterInitialize = destroyAfterInitialize;
        // Subscribed only after AddComponent has returned, so a report made while the component is
        // being added is not counted.
        callback->onInitialize.On([this] { ++reports; });
        return callback;
    }
    int reports = 0;
};

TEST_F(InitializeCallbackTest, ReportsWhenTheSdkIsReadyAndRemovesItself) {
    // The Ref turns null once the component is destroyed, where a plain pointer would be left
    // dangling.
    Engine::Ref<QuillonInitializeCallback> callback(Create());
    EXPECT_FALSE(callback->initialized);
    world.RunFor(0.2f);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(callback.get(), nullptr) << "removed after initialising";
}

TEST_F(InitializeCallbackTest, AnSdkAlreadyReadyIsReportedAtOnce) {
    Ready();
    // Created with false so that the component outlives its report and can still be examined.
    QuillonInitializeCallback* callback = Create(false);
    EXPECT_TRUE(callback->initialized);
    // Goes past the eight second limit, to show that the forced report does not follow one already
    // made.
    world.RunFor(10.0f);
    EXPECT_EQ(reports, 0) << "subscribed after the report";
}

TEST_F(InitializeCallbackTest, ANeverReadySdkIsReportedAfterEightSecondsOfUnscaledTime) {
    // A negative delay means the SDK never initialises by itself.
    sdkSettings.initializeDelay = -1.0;
    Sdk().Restart(sdkSettings);
    QuillonInitializeCallback* callback = Create(false);
    // Scaled time stands still from here, so a limit measured in it would never be reached. The
    // two runs end at 7.9 and 8.1 seconds, on either side of the limit.
    Engine::Time::SetTimeScale(0.0f);
    world.RunFor(7.9f);
    EXPECT_FALSE(callback->initialized);
    world.RunFor(0.2f);
    EXPECT_TRUE(callback->initialized);
    EXPECT_EQ(reports, 1);
    // The SDK becoming ready late must not lead to a second report.
    Sdk().Raise(QuillonSdk::AdEvent::Initialized);
    EXPECT_EQ(reports, 1) << "unsubscribed by the forced report";
}

} // namespace
