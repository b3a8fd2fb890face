/*
 * Checks the game's saved values against a save folder of the test's own: their defaults, storing
 * and reading back, and how two properties of one key relate. A new run is imitated by letting one
 * save object go out of scope and constructing another, so what the second one knows has to come
 * from storage.
 */
#include "GameCore/saves/GameSaveProperties.h"
#include "GameCore/saves/StallSaveData.h"
#include "GameCore/saves/TakenStartWoodsSaveData.h"
#include "GameCore/signals/CommStr.h"
#include "framework/kernel/save/api/TheSaveProperty.h"
#include "framework/test_support/SaveFolderTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using OrvelCore::Game::SaveProperties::Api::TheSaveProperty;

class GameSavesTest : public FrameworkTesting::SaveFolderTest {
protected:
    GameSavesTest()
        : SaveFolderTest("ov-game-saves") {}
};

TEST_F(GameSavesTest, WithoutAnySaveFileEveryGameValueIsItsDefault) {
    GameCore::PaidWoodSaveProperty paidWood;
    GameCore::PaidSCSaveProperty paidSC;
    GameCore::StallSaveData stall;
    GameCore::TakenStartWoodsSaveData taken;
    TheSaveProperty<int> index(GameCore::CommStr::ActiveBuyObjectIndex, 0);
    TheSaveProperty<bool> watched(GameCore::CommStr::WatchedCutscene, false);
    EXPECT_EQ(paidWood.value(), 0);
    EXPECT_EQ(paidSC.value(), 0);
    EXPECT_TRUE(stall.value()->GetProductsIds().empty());
    EXPECT_FALSE(taken.value()->IsUsed(0));
    EXPECT_EQ(index.value(), 0);
    EXPECT_FALSE(watched.value());
}

TEST_F(GameSavesTest, AStartWoodTakenTwiceIsStoredAndWrittenOnceAndReadBackInANewRun) {
    {
        GameCore::TakenStartWoodsSaveData taken;
        int writes = 0;
        taken.onChange.On(
            [&writes](const std::shared_ptr<GameCore::TakenStartWoodsInternalSaveData>&) { ++writes; });
        // The second call changes nothing, so it must raise no change: onChange counts 1 here, not
        // 2.
        taken.value()->SetUsed(3);
        taken.value()->SetUsed(3);
        EXPECT_EQ(writes, 1);
    }
    // Index 4 is checked beside 3, so a record that marked too much would fail as well.
    GameCore::TakenStartWoodsSaveData again;
    EXPECT_TRUE(again.value()->IsUsed(3));
    EXPECT_FALSE(again.value()->IsUsed(4));
}

TEST_F(GameSavesTest, TwoInstancesOfOneKeyCacheAndNotifyApart) {
    TheSaveProperty<int> owner(GameCore::CommStr::ActiveBuyObjectIndex, 0);
    TheSaveProperty<int> reader(GameCore::CommStr::ActiveBuyObjectIndex, 0);
    // This read has to come before the owner's write: it leaves the reader holding 0 when 5 is
    // stored.
    EXPECT_EQ(reader.value(), 0);
    int heardByReader = 0;
    reader.onChange.On([&heardByReader](int) { ++heardByReader; });
    owner.SetValue(5);
    // The reader keeps the value it read and hears nothing; a new instance reads the stored one.
    EXPECT_EQ(reader.value(), 0);
    EXPECT_EQ(heardByReader, 0);
    TheSaveProperty<int> later(GameCore::CommStr::ActiveBuyObjectIndex, 0);
    EXPECT_EQ(later.value(), 5);
}

} // namespace
