/*
 * Checks which level is chosen for a saved level number, above all once the story has been played
 * through and levels repeat. Each test authors a collection with a story list and a separate
 * loopable list, then starts a new world so that a new manager reads them. Choose writes the saved
 * values, asks that manager for a level and returns the loop and indices it settled on. No scene
 * is loaded, so the level files can be mere stubs. Later checks cover the conversion of level
 * numbers between loops and the season methods that the collection does not override.
 */
#include "LevelsFixture.h"

#include "framework/levels_economy/levels/StoryLevelsCollection.h"
#include "platform/engine/random/Random.h"
#include "platform/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using namespace OrvelCore::Game::Levels;
using LevelsTest::LevelsFixture;
using OrvelCore::Game::Configs::AssetReference;

// A story list and a separate loopable list, authored.
class SplitLevelsCollection : public StoryLevelsCollection {
public:
    std::vector<AssetReference> story;
    std::vector<AssetReference> loopable;
    const std::vector<AssetReference>& levelsRef() const override { return story; }
    // Kept apart from the story list, so a test can loop over a part of the story, over nothing,
    // or over a level the story lacks.
    const std::vector<AssetReference>& GetLoopableLevelsRef() const override { return loopable; }
    static void Describe(Engine::ClassInfo<SplitLevelsCollection, StoryLevelsCollection>& c) {
        c.Name("SplitLevelsCollection");
        c.Field("story", &SplitLevelsCollection::story).Field("loopable", &SplitLevelsCollection::loopable);
    }
};

class LoopSelectionTest : public LevelsFixture {
protected:
    void SetUp() override {
        // The base must run first, since it creates the assets root that Write fills. The type is
        // registered before UseLevels starts a world whose settings name it.
        LevelsFixture::SetUp();
        Engine::Register<SplitLevelsCollection>();
        for (int i = 0; i < 10; ++i) {
            // For i = 3 the pieces join to {"object": {"name": "L3"}}.
            Write("Levels/L" + std::to_string(i), R"({"object": {"name": "L)" + std::to_string(i) + R"("}})");
        }
    }

    // Settings whose collection has the story levels L0.. and the loopable ones given by index.
    void UseLevels(int storyCount, const std::vector<int>& loopable, const std::string& loop) {
        // Joins the quoted paths with commas. UseLevels(4, {2, 3}, ...) gives L0 to L3 as the
        // story and L2, L3 as the loopable list; an empty list leaves an empty JSON array.
        std::string story;
        for (int i = 0; i < storyCount; ++i) {
            story += (i == 0 ? "" : ", ") + Path(i);
        }
        std::string loops;
        for (std::size_t i = 0; i < loopable.size(); ++i) {
            loops += (i == 0 ? "" : ", ") + Path(loopable[i]);
        }
        Write("Levels/Split", R"({"type": "SplitLevelsCollection", "fields": {"story": [)" + story +
                                  R"(], "loopable": [)" + loops + "]}}");
        Write(
            "Resources/Settings/Modules/LevelsGCSModule",
            R"({"type": "LevelsGCSModule", "fields": {"storyLevelsCollection": "Levels/Split", "levelsLoop": {"_commonValue": ")" +
                loop + R"("}}})");
        // The collection and strategy take effect with the new manager, so earlier references to
        // the manager must not be kept across this call.
        NewWorld();
    }
    static std::string Path(int index) { return "\"Levels/L" + std::to_string(index) + "\""; }

    // What a scene start chooses from the saved values.
    struct Choice {
        int loop;
        // A position in the story list during loop 1 and in the loopable list afterwards, while
        // actual refers to the story list throughout. With loopable levels {2, 3}, index 1 goes
        // with actual 3.
        int index;
        int actual;
        std::string path;
    };
    Choice Choose(int levelNumber, int previous, bool won) {
        manager().levelNumSaveProperty->SetValue(levelNumber);
        manager().levelPrevPlayedIndex->SetValue(previous);
        manager().levelPrevPlayedIndexWin->SetValue(won);
        // The loop is derived from the saved number and must be set before the level is asked for.
        // The two indices are read after that call, which fills them in.
        manager().loop = manager().LoopOf(manager().levelNum());
        const AssetReference chosen = manager().GetLevelAssetReference();
        return {manager().loop, manager().selectedLevelIndex, manager().actualLevelIndex, chosen.path()};
    }
};

TEST_F(LoopSelectionTest, LoopIndexAndStoryIndexFollowTheSavedProgress) {
    struct Case {
        const char* name;
        int story;
        std::vector<int> loopable;
        const char* strategy;
        int levelNumber;
        int previous;
        bool won;
        int loop;
        int index;
        int actual;
        int errors;
    };
    // Loop 1 covers the story once; after it, each loop is as long as the loopable list. With 4
    // story levels and {2, 3}, number 6 is 2 past the story, which is one whole further loop, so
    // loop 3, index 0, story index 2. In the replay case number 9 would give index 1 by order, but
    // the lost level 3 is chosen again.
    const std::vector<Case> cases{
        {"first level", 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, "Repeat", 0, -1, true, 1, 0, 0, 0},
        {"inside the story", 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, "Repeat", 7, -1, true, 1, 7, 7, 0},
        {"number = count", 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, "Repeat", 10, -1, true, 2, 0, 0, 0},
        {"last of loop 2", 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, "Repeat", 19, -1, true, 2, 9, 9, 0},
        {"first of loop 3", 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, "Repeat", 20, -1, true, 3, 0, 0, 0},
        {"loopable tail", 4, {2, 3}, "Repeat", 5, -1, true, 2, 1, 3, 0},
        {"loopable tail loop 3", 4, {2, 3}, "Repeat", 6, -1, true, 3, 0, 2, 0},
        {"random in loop 1 keeps the order", 4, {0, 1, 2, 3}, "RandomAfterFirst", 2, -1, true, 1, 2, 2, 0},
        {"random after a loss replays", 4, {0, 1, 2, 3}, "RandomAfterFirst", 9, 3, false, 3, 3, 3, 0},
        // Fewer than two loopable levels: the index is wrapped into the loopable list.
        {"one loopable level", 3, {2}, "RandomAfterFirst", 5, -1, true, 4, 0, 2, 0},
        // No loopable level: the story list loops, reported once at creation.
        {"no loopable level", 3, {}, "Repeat", 4, -1, true, 2, 1, 1, 1},
        // A loopable level the story list lacks: reported at creation, story index 0.
        {"loopable level not in the story", 2, {5}, "Repeat", 2, -1, true, 2, 0, 0, 1},
        // Saved numbers out of range.
        {"number below 0 reads as 0", 3, {0, 1, 2}, "Repeat", -4, -1, true, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened before UseLevels because errors about the lists are reported while the collection
        // is created, not when a level is chosen.
        Log::Capture log;
        UseLevels(c.story, c.loopable, c.strategy);
        const Choice choice = Choose(c.levelNumber, c.previous, c.won);
        EXPECT_EQ(choice.loop, c.loop);
        EXPECT_EQ(choice.index, c.index);
        EXPECT_EQ(choice.actual, c.actual);
        EXPECT_EQ(log.Count(Log::Level::Error), static_cast<std::size_t>(c.errors));
    }
}

TEST_F(LoopSelectionTest, TheLargestSavedNumberGivesAValidChoice) {
    for (const char* strategy : {"Repeat", "RandomAfterFirst"}) {
        SCOPED_TRACE(strategy);
        UseLevels(3, {0, 1, 2}, strategy);
        // Only bounds are checked, since the random strategy's draw is not fixed. By order,
        // 2147483647 - 3 = 2147483644 holds 715827881 whole loops of 3 with remainder 1, so the
        // loop number still fits an int.
        const Choice choice = Choose(std::numeric_limits<int>::max(), 0, true);
        EXPECT_GT(choice.loop, 1);
        EXPECT_GE(choice.index, 0);
        EXPECT_LT(choice.index, 3);
    }
}

TEST_F(LoopSelectionTest, RandomLoopsNeverRepeatAWonLevelAndSaveWhatTheyChose) {
    UseLevels(4, {0, 1, 2, 3}, "RandomAfterFirst");
    for (int previous = 0; previous < 4; ++previous) {
        for (std::uint32_t seed = 1; seed <= 25; ++seed) {
            // Seeding makes a failure repeatable. With 25 seeds for each of the 4 previous levels,
            // a repeated level would be very likely to show up.
            Engine::Random::InitState(seed);
            const Choice choice = Choose(6, previous, true);
            EXPECT_EQ(choice.loop, 2);
            EXPECT_NE(choice.index, previous);
            EXPECT_GE(choice.index, 0);
            EXPECT_LT(choice.index, 4);
            EXPECT_TRUE(manager().selectedRandomLevel);
            // The drawn index is saved at once as the level played, so a replay after a loss can
            // find it again.
            EXPECT_EQ(manager().levelPrevPlayedIndex->value(), choice.index);
        }
    }
    // A saved index outside the loopable list names no level: a lost level is then drawn anew.
    const Choice choice = Choose(6, 11, false);
    EXPECT_GE(choice.index, 0);
    EXPECT_LT(choice.index, 4);
    // In loop 1 the saved number is used and saved as the level played.
    EXPECT_EQ(Choose(1, 3, true).index, 1);
    // Loop 1 keeps the story order even under the random strategy, so the flag set by the earlier
    // draws has to be cleared.
    EXPECT_FALSE(manager().selectedRandomLevel);
    EXPECT_EQ(manager().levelPrevPlayedIndex->value(), 1);
}

TEST_F(LoopSelectionTest, LoopedLevelNumbersAndSeasonOperations) {
    UseLevels(3, {1, 2}, "Repeat");
    manager().loop = 3;
    // Without a second argument the loop set above applies, and number 1 becomes 5. In the next
    // check loop 1 is given explicitly and number 3 stays 3.
    EXPECT_EQ(manager().ConvertLevelNumToLoopedLevelNum(1), 5);
    EXPECT_EQ(manager().ConvertLevelNumToLoopedLevelNum(3, 1), 3);
    // A loop this large would overflow, so the result is held at the largest int.
    EXPECT_EQ(manager().ConvertLevelNumToLoopedLevelNum(2, std::numeric_limits<int>::max()),
              std::numeric_limits<int>::max());
    Log::Capture log;
    // The story has 3 levels, so 4 is out of range: the result is -1 and an error is logged.
    EXPECT_EQ(manager().ConvertLevelNumToLoopedLevelNum(4), -1);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "levelNum should be less count."));
    // Caught by hand because the message text is compared too. ADD_FAILURE is reached only if
    // nothing was thrown; the check after the block needs just the type.
    try {
        manager().collection->GetSeasonIndex(0);
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Override this method in inherit class.");
    }
    EXPECT_THROW(manager().collection->GetLevelIndexInSeason(0), std::logic_error);
}

} // namespace
