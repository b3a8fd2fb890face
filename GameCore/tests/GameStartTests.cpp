/*
 * Starts the game from seeded save values and checks where the castaway stands once the level has
 * started. Every table row gets a GameRun of its own, which is seeded after the start and before
 * the frames that bring the level up.
 */
#include "GameCore/signals/CommStr.h"
#include "GameCore/test_support/GameRun.h"
#include "idle_arcade/characters/MainCharacterView.h"
#include "platform/engine/core/Transform.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

namespace {

using GameTesting::GameRun;

struct StartCase {
    int boughtParts;
    bool watchedIntro;
    Engine::Vector3 expected;
};

// Where the level puts the castaway: in the sea beside tile 0.
const Engine::Vector3 inTheSea(0.0f, 0.0f, -2.5f);
const Engine::Vector3 raftCentre(0.0f, 0.0f, 0.0f);
const Engine::Vector3 behindTheOrigin(0.0f, 0.0f, -1.5f);

TEST(GameStart, TheCastawayStartsWhereTheBoughtPartsAndTheIntroSay) {
    // An unwatched intro wins over the count, as 5 parts still give the place behind the origin.
    // Once it is watched, 5 and 34 give the raft, while 0, 35 and -1 give the sea.
    const StartCase cases[] = {
        {0, false, behindTheOrigin}, {0, true, inTheSea},  {5, true, raftCentre},
        {34, true, raftCentre},      {35, true, inTheSea}, {-1, true, inTheSea},
        {5, false, behindTheOrigin},
    };
    for (const StartCase& row : cases) {
        SCOPED_TRACE(::testing::Message()
                     << row.boughtParts << (row.watchedIntro ? " watched" : " not watched"));
        Log::Capture log;
        GameRun run;
        ASSERT_TRUE(run.started());
        run.Seed<int>(GameCore::CommStr::ActiveBuyObjectIndex, row.boughtParts);
        run.Seed<bool>(GameCore::CommStr::WatchedCutscene, row.watchedIntro);
        ASSERT_TRUE(run.RunUntil([&] { return run.levelStarted(); }, 600));
        auto* castaway = run.castaway();
        ASSERT_NE(castaway, nullptr);
        const Engine::Vector3 at = castaway->transform()->position();
        EXPECT_NEAR(at.x, row.expected.x, 1e-3f);
        EXPECT_NEAR(at.z, row.expected.z, 1e-3f);
    }
}

} // namespace
