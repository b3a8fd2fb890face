/*
 * Drives level start-up and scene loading through broken input and checks what the game falls back
 * to. The broken input is authored as JSON below a temporary assets root, or named in a level
 * request. A new world then reads it, a log capture is opened, and loading a scene yields either a
 * ready level or nullptr. The results are judged by the level's guid, the logged errors and the
 * application's quit state. Files have to be written before NewWorld, and requests made after it,
 * because NewWorld replaces the level manager.
 */
#include "LevelsFixture.h"

#include "foundation/declarations/OVSgnlPrj.h"
#include "framework/levels_economy/levels/LevelRecords.h"
#include "framework/levels_economy/levels/SceneLoader.h"
#include "platform/di/SceneContext.h"
#include "platform/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace OrvelCore::Game::Levels;
using LevelsTest::LevelsFixture;
using OrvelCore::Game::Configs::AssetReference;
using ::testing::HasSubstr;

// A null level or one without a LevelId gives "(none)", so a failed comparison prints readable
// text instead of crashing the test.
std::string GuidOf(Level* level) {
    auto* id = level != nullptr ? level->sceneObject()->GetComponent<LevelId>() : nullptr;
    return id != nullptr ? id->guid() : "(none)";
}

// Both texts must occur in the same error entry, in either order. Without b only a has to match,
// because searching for an empty string succeeds at position 0.
bool HasErrorWith(const Log::Capture& log, const std::string& a, const std::string& b = {}) {
    for (const Log::Entry& entry : log.entries()) {
        if (entry.level == Log::Level::Error && entry.message.find(a) != std::string::npos &&
            entry.message.find(b) != std::string::npos) {
            return true;
        }
    }
    return false;
}

class LevelFailureTest : public LevelsFixture {
protected:
    // Resolved again on each call from the current manager's scene context, so a scene has to be
    // loaded before this is used.
    SceneLoader& sceneLoader() { return manager().sceneContext()->container().Resolve<SceneLoader>(); }
};

TEST_F(LevelFailureTest, ALevelThatCannotBeMadeFallsBackToTheFirstStoryLevel) {
    struct Case {
        const char* name;
        const char* reference;
        const char* reason;
    };
    // The reason is the part of the error that tells the cases apart: for a missing or malformed
    // file it is the path itself, for the others a phrase.
    const std::vector<Case> cases{
        {"no key", "", "the reference holds no key"},
        {"no such file", "Levels/Missing", "Levels/Missing"},
        {"malformed template", "Levels/Malformed", "Levels/Malformed"},
        {"no Level on the copy", "Levels/NoLevel", "has no Level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewWorld();
        Log::Capture log;
        // The request is held by the manager that NewWorld has just created; made earlier, it
        // would go to the one being replaced.
        manager().RequestLevelToLoadNext(AssetReference(c.reference));
        Level* level = LoadScene("GameScene");
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(GuidOf(level), "test-level-1");
        EXPECT_EQ(manager().actualLevelIndex, 0);
        EXPECT_TRUE(HasErrorWith(log, "[LevelLoader] The level", c.reason));
        EXPECT_FALSE(Engine::Application::isQuitRequested());
        EXPECT_TRUE(manager().started);
    }
}

TEST_F(LevelFailureTest, WithoutAnyLevelToStartTheGameQuitsWithOne) {
    struct Case {
        const char* name;
        const char* module; // the levels module's fields
        const char* creationError;
    };
    // A null creationError means the collection itself is created without complaint, so only the
    // final "No level can be started" error is expected.
    const std::vector<Case> cases{
        {"no collection", R"({"storyLevelsCollection": null})", "has no story levels collection"},
        {"empty story list", R"({"storyLevelsCollection": "Levels/Empty"})", "has no levels"},
        {"first story level broken", R"({"storyLevelsCollection": "Levels/Broken"})", nullptr},
    };
    Write("Levels/Empty", R"({"type": "SimpleStoryLevelsCollection", "fields": {"_levelsRef": []}})");
    // The second entry names another level, yet the test still expects the game to quit: the
    // fallback stops at the first story level and does not search further down the list.
    Write(
        "Levels/Broken",
        R"({"type": "SimpleStoryLevelsCollection", "fields": {"_levelsRef": ["Levels/Malformed", "Levels/TestLevel2"]}})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Overwrites the settings of the preceding case. The module text is itself a JSON object,
        // so the closing brace added here ends the outer one.
        Write("Resources/Settings/Modules/LevelsGCSModule",
              std::string(R"({"type": "LevelsGCSModule", "fields": )") + c.module + "}");
        NewWorld();
        Engine::Application::Reset();
        Engine::Application::SetDataPaths(root / "Saves", root / "Cache");
        Log::Capture log;
        EXPECT_EQ(LoadScene("GameScene"), nullptr);
        EXPECT_TRUE(Engine::Application::isQuitRequested());
        EXPECT_EQ(Engine::Application::exitCode(), 1);
        EXPECT_TRUE(log.Contains(Log::Level::Error, "[LevelLoader] No level can be started."));
        if (c.creationError != nullptr) {
            EXPECT_TRUE(HasErrorWith(log, c.creationError));
        }
        EXPECT_FALSE(manager().started);

        // A level placed in the scene still runs.
        NewWorld();
        // The run above ended with a quit request, which would otherwise still be set when the
        // check below expects none.
        Engine::Application::Reset();
        Engine::Application::SetDataPaths(root / "Saves", root / "Cache");
        Level* placed = LoadScene("GameSceneWithLevel");
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(GuidOf(placed), "placed-level");
        EXPECT_FALSE(Engine::Application::isQuitRequested());
    }
}

TEST_F(LevelFailureTest, TheSceneLoaderIgnoresASecondLoadAndUnknownScenes) {
    Level* level = LoadScene("GameScene");
    ASSERT_NE(level, nullptr);
    // Leaves time for the overlay to uncover after the first level became ready, so that nothing
    // from start-up is mixed into the counts below.
    Run(0.3f);
    int sceneLoads = 0;
    Di::ProjectContext::instance()
        .container()
        .Resolve<OrvelSignals::SignalHub>()
        .Get<OrvelCore::Game::Misc::OVSgnlPrj::BaseSignals::SceneLoad>()
        .On([&] { ++sceneLoads; });
    Log::Capture log;
    sceneLoader().Load("Nowhere");
    EXPECT_TRUE(log.Contains(Log::Level::Error, "[SceneLoader] There is no scene Nowhere to load."));
    // An unknown scene is refused before anything starts: no load signal is sent and the overlay
    // is never shown.
    EXPECT_EQ(sceneLoads, 0);
    EXPECT_EQ(overlay()->shows, 0);

    sceneLoader().Restart();
    // No frame runs between the two calls, so the restart is still waiting behind the overlay when
    // this load arrives.
    sceneLoader().Load("GameSceneWithLevel");
    EXPECT_EQ(sceneLoads, 1);
    EXPECT_EQ(overlay()->shows, 1);
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "the load of GameSceneWithLevel is ignored"));
    // The old level is passed as the previous one because it is still ready at this moment and
    // would otherwise be returned at once.
    level = RunUntilReady(3.0f, Engine::Ref<Level>(level));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(GuidOf(level), "test-level-1"); // the restart, not the ignored load
}

TEST_F(LevelFailureTest, WithoutAnOverlayTheSceneLoadsAtOnceWithOneWarning) {
    // Settings without fields name no overlay. SetUp has already started a world from the shipped
    // settings, so a new one is needed to pick this up.
    Write("Resources/Settings/GameCoreSettings", R"({"type": "GameCoreSettings", "fields": {}})");
    NewWorld();
    Level* level = LoadScene("GameScene");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(overlay(), nullptr);
    // Opened after the first scene is up, so the count of one warning covers just the change from
    // the first level to the second.
    Log::Capture log;
    level->Win();
    level = Leave(level, &Level::Next);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(GuidOf(level), "test-level-2");
    EXPECT_EQ(log.Count(Log::Level::Warning), 1U);
    EXPECT_TRUE(
        log.Contains(Log::Level::Warning, "[SceneLoader] No transition overlay: GameScene loads at once."));
}

} // namespace
