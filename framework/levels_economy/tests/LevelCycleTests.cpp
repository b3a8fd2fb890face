#include "LevelsFixture.h"

#include "framework/levels_economy/levels/LevelRecords.h"
#include "platform/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace OrvelCore::Game::Levels;
using LevelsTest::LevelsFixture;

std::string GuidOf(Level* level) {
    auto* id = level != nullptr ? level->sceneObject()->GetComponent<LevelId>() : nullptr;
    return id != nullptr ? id->guid() : "(none)";
}

class LevelCycleTest : public LevelsFixture {};

TEST_F(LevelCycleTest, TheStoryIsPlayedThroughSavedLoopedAndResumedByANewRun) {
    Log::Capture log;
    Engine::SceneManager::LoadScene("GameScene");
    world->Step(1.0f / 60.0f); // the scene loads at the end of the frame
    world->Step(1.0f / 60.0f); // its runner starts the scene and asks for the template
    ASSERT_TRUE(LevelManager::initialized());
    EXPECT_EQ(manager().level(), nullptr);
    EXPECT_FALSE(manager().started);
    int readies = 0;
    auto counting = LevelManager::onLevelRun().On([&](Level* run) {
        run->hub->Get<OrvelCore::Game::Misc::OVSgnl::LevelSignals::Ready>().On([&](Level*) { ++readies; });
    });

    // TestLevel1: ready once after the start-up wait, the overlay uncovers.
    Level* level = RunUntilReady();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(GuidOf(level), "test-level-1");
    EXPECT_TRUE(manager().started);
    EXPECT_FALSE(manager().runFromScene);
    EXPECT_EQ(manager().loop, 1);
    Run(0.2f);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->hides, 1);
    EXPECT_FALSE(overlay()->covered);
    EXPECT_EQ(readies, 1);
    LevelManager::onLevelRun().Off(counting);

    level->Play();
    level->Win();
    EXPECT_EQ(SavedLevel(), 1);
    EXPECT_TRUE(SavedWin());
    level = Leave(level, &Level::Next);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(overlay()->shows, 1);
    EXPECT_EQ(GuidOf(level), "test-level-2");

    // A lost level restarts: the same reference is made again without a new load.
    level->Play();
    level->Fail();
    log.Clear();
    level = Leave(level, &Level::Restart);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(GuidOf(level), "test-level-2");
    EXPECT_TRUE(log.Contains(Log::Level::Info, "[LevelLoader] Same level. Start instantiating..."));
    EXPECT_FALSE(log.Contains(Log::Level::Info, "[LevelLoader] Start loading..."));
    EXPECT_FALSE(SavedWin());
    EXPECT_EQ(SavedLevel(), 1);

    level = Leave(level, &Level::Skip);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(SavedLevel(), 2);
    EXPECT_TRUE(SavedWin());
    EXPECT_EQ(GuidOf(level), "test-level-3");

    // The story's end: level number 3 = count is loop 2, which starts again at the first level.
    level->Win();
    EXPECT_EQ(SavedLevel(), 3);
    level = Leave(level, &Level::Next);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(manager().loop, 2);
    EXPECT_EQ(manager().selectedLevelIndex, 0);
    EXPECT_EQ(manager().actualLevelIndex, 0);
    EXPECT_EQ(GuidOf(level), "test-level-1");
    EXPECT_EQ(log.Count(Log::Level::Error), 0U);

    // A new run over the same files resumes there.
    NewWorld();
    level = LoadScene("GameScene");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(SavedLevel(), 3);
    EXPECT_EQ(manager().loop, 2);
    EXPECT_EQ(GuidOf(level), "test-level-1");
}

TEST_F(LevelCycleTest, ALevelPlacedInTheSceneRunsInTheSameCallWithoutALoad) {
    Log::Capture log;
    manager().RequestLevelToLoadNext(OrvelCore::Game::Configs::AssetReference("Levels/TestLevel3"));
    Level* level = LoadScene("GameSceneWithLevel");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(GuidOf(level), "placed-level");
    EXPECT_TRUE(manager().runFromScene);
    EXPECT_FALSE(log.Contains(Log::Level::Info, "[LevelLoader] Start loading..."));
    // The request waits for a scene start that loads a level; it is used once.
    ASSERT_TRUE(manager().requestedLevel.has_value());
    level = Leave(level, &Level::Skip);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(GuidOf(level), "test-level-3");
    EXPECT_FALSE(manager().requestedLevel.has_value());
    level = Leave(level, &Level::Restart);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(GuidOf(level), "test-level-2"); // the saved number (1) chooses again
}

} // namespace
