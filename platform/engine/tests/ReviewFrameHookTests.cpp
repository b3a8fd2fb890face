#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/core/World.h"

namespace {

using Engine::FramePhase;
using ::testing::ElementsAre;

// A hook that removes itself keeps what it captured until it returns; a hook removed by an earlier one
// in the same pass does not run; one removed and added again runs from the next pass.
TEST(ReviewFrameHooks, RemovalDuringAPassIsSafeAndTakesEffectAtOnce) {
    Engine::World world;
    std::vector<std::string> out;
    Engine::FrameHook self;
    Engine::FrameHook later;
    Engine::FrameHook readded;
    std::vector<std::string> payload(32, "captured");
    self = world.AddHook(FramePhase::Update, [&, payload] {
        self.Reset();
        later.Reset();
        out.push_back(payload.back());
        readded = world.AddHook(FramePhase::Update, [&] { out.push_back("readded"); });
    });
    later = world.AddHook(FramePhase::Update, [&] { out.push_back("later"); });
    world.RunFrames(1);
    EXPECT_THAT(out, ElementsAre("captured"));
    world.RunFrames(1);
    EXPECT_THAT(out, ElementsAre("captured", "readded"));
    EXPECT_FALSE(self.registered());
    EXPECT_TRUE(readded.registered());
}

} // namespace
