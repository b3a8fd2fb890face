/*
 * Pins down what happens when a property is used at awkward moments: after Dispose, from inside
 * its own onChange, and during a record's change notice. In the last two cases the listener
 * re-enters the property while the outer change is still on the call stack, and the inner change
 * must be the one that remains in memory and in the file.
 */
#include "framework/kernel/tests/save/SaveTestFixture.h"

#include "framework/kernel/save/api/TheSaveProperty.h"
#include "framework/kernel/save/data/UpgradePropertySaveData.h"

#include <algorithm>

namespace SaveTests {
namespace {

using OrvelCore::Game::SaveProperties::Api::FileSaveProperty;
using OrvelCore::Game::SaveProperties::Api::TheSaveProperty;
using OrvelCore::Game::SaveProperties::SaveData::UpgradePropertySaveData;

using ReviewSavePropertyTest = SaveTestFixture;

TEST_F(ReviewSavePropertyTest, ADisposedPropertyStillWritesThroughButLeavesTheRegistryAndTheRules) {
    auto& collection = FileSaveProperty<>::saveDomainCollection();
    TheSaveProperty<int> coins("Coins", 0, "Review");
    coins.Dispose();
    const auto names = collection.GetAllDomainNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Review"), 0);

    int heard = 0;
    coins.onChange.On([&](int) { ++heard; });
    int blocker = 0;
    auto& rules = FileSaveProperty<>::saveDomainRules();
    rules.BlockSavingTo("Review", &blocker);
    coins.SetValue(4); // blocked: waits, and no rule change reaches it any more
    rules.UnblockSavingTo("Review", &blocker);
    EXPECT_EQ(Stored("Coins", 0, "Saves/Review.data"), 0);
    coins.SetValue(5);
    // Both assignments are announced, the held-back 4 as well as the 5.
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(Stored("Coins", 0, "Saves/Review.data"), 5);
}

TEST_F(ReviewSavePropertyTest, AnAssignmentFromInsideOnChangeIsTheOneStored) {
    TheSaveProperty<int> level("Level");
    std::vector<int> heard;
    level.onChange.On([&](int value) {
        heard.push_back(value);
        if (value == 1) {
            // SetValue(2) writes and announces before the outer SetValue(1) returns, so the outer
            // call must not store its 1 afterwards.
            level.SetValue(2);
        }
    });
    level.SetValue(1);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    EXPECT_EQ(level.value(), 2);
    EXPECT_EQ(Stored("Level", 0), 2);
}

TEST_F(ReviewSavePropertyTest, AResetFromInsideARecordsChangeLeavesAFreshLinkedRecord) {
    UpgradePropertySaveData upgrade("Speed");
    upgrade.onChange.On([&](const UpgradePropertySaveData::Record& record) {
        if (record->level() == 3) {
            // This swaps in a new record while SetLevel(3) of the old one is still running.
            upgrade.Delete(true);
        }
    });
    upgrade.value()->SetLevel(3);
    EXPECT_EQ(upgrade.value()->level(), 1);
    // The milestone survives the restart because the fresh record is linked to the property as
    // well.
    upgrade.value()->SetMilestone(2);
    Restart();
    UpgradePropertySaveData again("Speed");
    EXPECT_EQ(again.value()->level(), 1);
    EXPECT_EQ(again.value()->milestone(), 2);
}

} // namespace
} // namespace SaveTests
