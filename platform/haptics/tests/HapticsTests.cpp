/*
 * Exercises the haptics module through its public calls: playing kinds by number or name, the
 * bounded record of plays, and the notice that a pattern stopped. That module keeps its state
 * outside the tests, so the fixture resets it before and after every case. A World supplies the
 * frames, and a Log::Capture collects the messages written meanwhile.
 */
#include "platform/engine/core/World.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

namespace {

class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override { Haptics::Reset(); }
    void TearDown() override { Haptics::Reset(); }
};

TEST_F(HapticsTest, EveryKindIsRecordedAndLoggedWithItsOptionsAndFrame) {
    Engine::World world;
    // Three frames run first, so the frame expected below is 3 and can't be mistaken for a counter
    // still at zero.
    world.RunFrames(3);
    Log::Capture log;
    for (int kind = 0; kind <= 8; ++kind) {
        EXPECT_TRUE(Haptics::Play(kind));
    }
    // ASSERT stops the test on a wrong size, because the loop below indexes the record.
    ASSERT_EQ(Haptics::played().size(), 9u);
    for (int kind = 0; kind <= 8; ++kind) {
        const Haptics::PlayRecord& entry = Haptics::played()[static_cast<std::size_t>(kind)];
        EXPECT_EQ(static_cast<int>(entry.kind), kind);
        EXPECT_FALSE(entry.options.fallbackToVibration);
        EXPECT_FALSE(entry.options.rumbleControllers);
        EXPECT_EQ(entry.options.controllerIndex, -1);
        EXPECT_EQ(entry.frame, 3);
    }
    EXPECT_EQ(log.Count(Log::Level::Info), 9u);
    EXPECT_TRUE(log.Contains(Log::Level::Info, "Haptics: SoftImpact"));
    EXPECT_TRUE(log.Contains(Log::Level::Info, "Haptics: Selection"));
}

TEST_F(HapticsTest, KindOutsideTheRangeIsAnErrorNamingItAndNothingIsRecorded) {
    // -1 and 9 sit just outside the accepted range of 0 to 8. The capture is made anew for each
    // kind, so a message from an earlier round can't satisfy the check.
    for (int kind : {-1, 9, 1000}) {
        Log::Capture log;
        EXPECT_FALSE(Haptics::Play(kind));
        EXPECT_TRUE(log.Contains(Log::Level::Error, "unknown feedback kind " + std::to_string(kind)));
    }
    EXPECT_TRUE(Haptics::played().empty());
}

TEST_F(HapticsTest, RecordIsBoundedAndKeepsTheLatest) {
    Haptics::Configure({false, 3});
    Log::Capture quiet;
    for (int kind = 0; kind < 5; ++kind) {
        Haptics::Play(kind);
    }
    // Kinds 0 to 4 go into a record of three, so 2, 3 and 4 remain: Warning (2) in front,
    // LightImpact (4) at the back.
    ASSERT_EQ(Haptics::played().size(), 3u);
    EXPECT_EQ(Haptics::played().front().kind, Haptics::HapticKind::Warning);
    EXPECT_EQ(Haptics::played().back().kind, Haptics::HapticKind::LightImpact);
}

TEST_F(HapticsTest, PatternStoppedIsReportedOnlyWhenTheSettingSaysSo) {
    Engine::World world;
    Log::Capture quiet;
    int stopped = 0;
    const int listener = Haptics::AddPatternStoppedListener([&stopped] { ++stopped; });

    Haptics::Play(Haptics::HapticKind::Success);
    world.RunFrames(2);
    EXPECT_EQ(stopped, 0);

    Haptics::Configure({true, 16});
    Haptics::Play(Haptics::HapticKind::Success);
    EXPECT_EQ(stopped, 0) << "the stop comes with the next frame";
    world.RunFrames(1);
    EXPECT_EQ(stopped, 1);

    Haptics::RemovePatternStoppedListener(listener);
    Haptics::Play(Haptics::HapticKind::Success);
    world.RunFrames(1);
    EXPECT_EQ(stopped, 1);
}

TEST_F(HapticsTest, StopPostedBeforeAResetIsNotReportedAfterIt) {
    Engine::World world;
    Log::Capture quiet;
    Haptics::Configure({true, 16});
    Haptics::Play(Haptics::HapticKind::Warning);
    Haptics::Reset();
    int stopped = 0;
    // The listener is added after the reset, so a count of zero can't come from the reset having
    // removed it.
    Haptics::AddPatternStoppedListener([&stopped] { ++stopped; });
    world.RunFrames(1);
    EXPECT_EQ(stopped, 0);
}

} // namespace
