/*
 * Checks how the outcome of a level changes the saved progress, and how its times are measured.
 * For outcomes, a table of steps is played on a freshly loaded level while listeners on its hub
 * record the signals sent. The record is then compared together with the saved level number, the
 * saved win and the number of overlay shows. For times, frames are run between the steps, and the
 * results are compared with the sums of those intervals, allowing 0.05 seconds of difference.
 */
#include "LevelsFixture.h"

#include "framework/levels_economy/levels/LevelTime.h"
#include "platform/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace OrvelCore::Game::Levels;
namespace OVSgnl = OrvelCore::Game::Misc::OVSgnl;
using LevelsTest::LevelsFixture;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

class LevelProgressTest : public LevelsFixture {
protected:
    // Records the level signals dispatched on the level's hub.
    void Record(Level* level) {
        // The signal argument is an empty object passed for its type alone: decltype turns it into
        // the template argument of Get, so one lambda serves all the signals below.
        auto on = [this, level](auto signal, const char* name) {
            level->hub->Get<decltype(signal)>().On([this, name](Level*) { heard.push_back(name); });
        };
        on(OVSgnl::LevelSignals::Play{}, "Play");
        on(OVSgnl::LevelSignals::Finish{}, "Finish");
        on(OVSgnl::LevelSignals::Win{}, "Win");
        on(OVSgnl::LevelSignals::Fail{}, "Fail");
        on(OVSgnl::LevelSignals::Next{}, "Next");
        on(OVSgnl::LevelSignals::Restart{}, "Restart");
        on(OVSgnl::LevelSignals::Skip{}, "Skip");
    }

    std::vector<std::string> heard;
};

TEST_F(LevelProgressTest, OutcomesAdvanceStoryProgressOnceAndLeaveTheSceneOnce) {
    struct Case {
        const char* name;
        const char* level; // requested instead of the story's; nullptr for TestLevel1
        int savedLevel;
        std::vector<std::string> steps;
        std::vector<std::string> dispatched;
        int levelNumber;
        bool lastWon;
        int shows; // overlay shows, one per scene reload
    };
    const int max = std::numeric_limits<int>::max();
    // Progress moves by at most one per level. In "next then skip", Win takes the number from 0 to
    // 1, and the Skip after Next is still sent but adds nothing and shows no second overlay. A Win
    // after a Fail counts only once Revive came between them, so the bonus level's Win is dropped.
    // At the largest int the number stays where it is instead of overflowing.
    const std::vector<Case> cases{
        {"win then fail", nullptr, 0, {"Win", "Fail"}, {"Win"}, 1, true, 0},
        {"fail, revive, win", nullptr, 0, {"Fail", "Revive", "Win"}, {"Fail", "Win"}, 1, true, 0},
        {"finish then fail stores won", nullptr, 0, {"Finish", "Fail"}, {"Finish", "Fail"}, 0, true, 0},
        {"fail then restart", nullptr, 0, {"Fail", "Restart"}, {"Fail", "Restart"}, 0, false, 1},
        {"skip a lost level", nullptr, 0, {"Fail", "Skip"}, {"Fail", "Skip"}, 1, true, 1},
        {"double skip", nullptr, 0, {"Skip", "Skip"}, {"Skip", "Skip"}, 1, true, 1},
        {"next then skip", nullptr, 0, {"Win", "Next", "Skip"}, {"Win", "Next", "Skip"}, 1, true, 1},
        {"play twice", nullptr, 0, {"Play", "Play"}, {"Play", "Play"}, 0, true, 0},
        {"non-story level",
         "Levels/TestBonusLevel",
         0,
         {"Fail", "Win", "Skip"},
         {"Fail", "Skip"},
         0,
         true,
         1},
        {"win at the largest number", nullptr, max, {"Win"}, {"Win"}, max, true, 0},
        {"skip at the largest number", nullptr, max, {"Skip"}, {"Skip"}, max, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewWorld();
        heard.clear();
        // Set before the scene loads, because the story level is chosen from the saved number at
        // that point.
        manager().levelNumSaveProperty->SetValue(c.savedLevel);
        if (c.level != nullptr) {
            manager().RequestLevelToLoadNext(OrvelCore::Game::Configs::AssetReference(c.level));
        }
        Level* level = LoadScene("GameScene");
        ASSERT_NE(level, nullptr);
        // The level's hub exists only after loading, so signals sent during start-up are not part
        // of the record.
        Record(level);
        // The steps follow one another without a frame between them, so the level is still there
        // after Next, Restart or Skip, and a second exit can be tried on it.
        for (const std::string& step : c.steps) {
            if (step == "Win")
                level->Win();
            if (step == "Fail")
                level->Fail();
            if (step == "Finish")
                level->Finish();
            if (step == "Play")
                level->Play();
            if (step == "Next")
                level->Next();
            if (step == "Restart")
                level->Restart();
            if (step == "Skip")
                level->Skip();
            // Reviving is not called on the level: it is requested by a signal on the level's hub.
            if (step == "Revive")
                level->hub->Get<OVSgnl::ReviveSignals::Apply>().Dispatch();
        }
        EXPECT_THAT(heard, ElementsAreArray(c.dispatched));
        EXPECT_EQ(SavedLevel(), c.levelNumber);
        EXPECT_EQ(SavedWin(), c.lastWon);
        // Show counts at its start, so no frames are needed here. The cover at start-up comes from
        // Initialize, which does not count, so the number begins at 0.
        EXPECT_EQ(overlay()->shows, c.shows);
    }
}

TEST_F(LevelProgressTest, TheControllerStampsTheLevelTimes) {
    Level* level = LoadScene("GameScene");
    ASSERT_NE(level, nullptr);
    Log::Capture log;
    Run(0.5f);
    level->Play();
    Run(0.5f);
    // Play time now starts here, at 1.0 s of level time, and the 0.5 s since the first Play no
    // longer count.
    level->Play(); // restamps
    Run(1.0f);
    level->Finish();
    Run(0.25f);
    level->Win();
    std::string line;
    for (const Log::Entry& entry : log.entries()) {
        // A prefix test: rfind limited to position 0 matches only at the start. The last matching
        // line is kept.
        if (entry.message.rfind("Level times: ", 0) == 0) {
            line = entry.message;
        }
    }
    std::smatch found;
    // The matches point into line, so it must stay unchanged while found is read.
    ASSERT_TRUE(std::regex_match(
        line, found,
        std::regex("Level times: Play time till Finish: ([0-9.]+)\\. Play time: ([0-9.]+)\\. "
                   "Level time till Finish: ([0-9.]+)\\. Level time: ([0-9.]+)\\.")))
        << line;
    // Play till Finish is the 1.0 s after the second Play, and 0.25 s more until Win gives 1.25.
    // Level time adds the 1.0 s before that Play, giving 2.0 and 2.25.
    EXPECT_NEAR(std::stof(found[1]), 1.0f, 0.05f);
    EXPECT_NEAR(std::stof(found[2]), 1.25f, 0.05f);
    EXPECT_NEAR(std::stof(found[3]), 2.0f, 0.05f);
    EXPECT_NEAR(std::stof(found[4]), 2.25f, 0.05f);
}

TEST_F(LevelProgressTest, TimesTillFinishRunToNowBeforeTheFinish) {
    LevelTime time;
    time.RecordToInitialize();
    Run(0.5f);
    time.RecordToPlay();
    Run(1.0f);
    // Without a recorded finish the end point is the current time: 1.0 s since Play and 0.5 + 1.0
    // = 1.5 s since initialization.
    EXPECT_NEAR(time.GetPlayTimeTillFinish(), 1.0f, 0.05f);
    EXPECT_NEAR(time.GetLevelTimeTillFinish(), 1.5f, 0.05f);
    EXPECT_NEAR(time.GetPlayTime(), 1.0f, 0.05f);
    time.RecordToFinish();
    Run(1.0f);
    // The finish has frozen this value at 1.0, while the level time runs on to 0.5 + 1.0 + 1.0 =
    // 2.5.
    EXPECT_NEAR(time.GetPlayTimeTillFinish(), 1.0f, 0.05f);
    EXPECT_NEAR(time.GetLevelTime(), 2.5f, 0.05f);
    Log::Capture log;
    time.Log();
    EXPECT_TRUE(log.Contains(Log::Level::Info, "Level times: Play time till Finish: "));
}

} // namespace
