/*
 * Checks save properties whose value is a shared record with setters of its own. A record is
 * linked to its property, so a setter such as SetAmount makes the property save and announce the
 * record without a SetValue call. The tests follow that link through reset, assignment, re-entry
 * from a listener and the end of the property. Where persistence matters, Restart comes between
 * the change and the check, and a new property object reads the record back.
 */
#include "framework/kernel/tests/save/SaveTestFixture.h"

#include "framework/kernel/save/data/BonusLevelsSaveData.h"
#include "framework/kernel/save/data/BoostersSaveData.h"
#include "framework/kernel/save/data/ConfigPropertiesSaveData.h"
#include "framework/kernel/save/data/MarloPushNotificationSaveData.h"
#include "framework/kernel/save/data/UpgradePropertySaveData.h"

namespace SaveTests {
namespace {

using namespace OrvelCore::Game::SaveProperties::SaveData;
using OrvelCore::Game::SaveProperties::Api::FileSaveProperty;

// Counts the writes of a record property.
template <typename Property>
class Counted : public Property {
public:
    using Property::Property;
    int writes = 0;

protected:
    void OnSave() override { ++writes; }
};

using SaveRecordTest = SaveTestFixture;

TEST_F(SaveRecordTest, ARecordReadBeforeAnyChangeHoldsNoCollections) {
    BonusLevelsSaveData bonus;
    EXPECT_FALSE(bonus.value()->IsPrompted(0));
    EXPECT_FALSE(bonus.value()->IsPassed(0));
    BoostersSaveData boosters;
    EXPECT_FALSE(boosters.value()->Has("magnet"));
    EXPECT_EQ(boosters.value()->GetAmount("magnet"), 0);
    // Asking a record for entries it does not have must not create them on disk, so the save
    // directory is still empty.
    EXPECT_TRUE(std::filesystem::is_empty(base));
}

TEST_F(SaveRecordTest, AnIndexAlreadyPresentChangesNothing) {
    Counted<BonusLevelsSaveData> bonus;
    int heard = 0;
    bonus.onChange.On([&](const BonusLevelsSaveData::Record&) { ++heard; });
    bonus.value()->SetPrompted(3);
    bonus.value()->SetPrompted(3);
    bonus.value()->SetPassed(3);
    // Three calls give two notices. The repeated SetPrompted(3) finds its index present and does
    // nothing, while SetPassed(3) counts because passed indexes are tracked separately from
    // prompted ones.
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(bonus.writes, 2);
    Restart();
    BonusLevelsSaveData reloaded;
    EXPECT_TRUE(reloaded.value()->IsPrompted(3));
    EXPECT_TRUE(reloaded.value()->IsPassed(3));
    EXPECT_FALSE(reloaded.value()->IsPassed(4));
}

TEST_F(SaveRecordTest, TheSameBoosterAmountIsWrittenAndAnnouncedEachTime) {
    Counted<BoostersSaveData> boosters;
    std::vector<const BoostersSaveData::InternalSaveData*> heard;
    boosters.onChange.On([&](const BoostersSaveData::Record& record) { heard.push_back(record.get()); });
    boosters.value()->SetAmount("magnet", 2);
    // Unlike a repeated bonus index, an equal amount is saved and announced again.
    boosters.value()->SetAmount("magnet", 2);
    EXPECT_EQ(boosters.writes, 2);
    ASSERT_EQ(heard.size(), 2u);
    // Listeners receive the very record the property holds, not a copy, so the pointers match.
    EXPECT_EQ(heard[0], boosters.value().get());
    Restart();
    EXPECT_EQ(BoostersSaveData().value()->GetAmount("magnet"), 2);
}

TEST_F(SaveRecordTest, AnUpgradeRecordLivesUnderItsId) {
    UpgradePropertySaveData speed("SpeedUpgrade");
    EXPECT_EQ(speed.value()->level(), 1);
    EXPECT_EQ(speed.value()->milestone(), 0);
    speed.value()->SetLevel(4);
    speed.value()->SetMilestone(2);
    Restart();
    UpgradePropertySaveData reloaded("SpeedUpgrade");
    EXPECT_EQ(reloaded.value()->level(), 4);
    EXPECT_EQ(reloaded.value()->milestone(), 2);
    // The id selects the stored entry, so the level 4 saved under SpeedUpgrade does not appear
    // under another id.
    EXPECT_EQ(UpgradePropertySaveData("Other").value()->level(), 1);
}

TEST_F(SaveRecordTest, AResetAlwaysGivesAFreshDefaultRecord) {
    UpgradePropertySaveData speed("SpeedUpgrade");
    speed.value()->SetLevel(5);
    speed.Delete(true);
    EXPECT_EQ(speed.value()->level(), 1);
    // The second round catches a reset that hands out one shared default object: this 6 would then
    // have changed the default, and the next reset would show 6 instead of 1.
    speed.value()->SetLevel(6);
    speed.Delete(true);
    EXPECT_EQ(speed.value()->level(), 1);
    EXPECT_EQ(speed.value()->milestone(), 0);
    // The record made by the reset must be linked too, or this milestone would not reach the file.
    speed.value()->SetMilestone(1);
    Restart();
    EXPECT_EQ(UpgradePropertySaveData("SpeedUpgrade").value()->milestone(), 1);
}

TEST_F(SaveRecordTest, AbsentKeysNeverShareTheirDefaultRecord) {
    UpgradePropertySaveData first("A");
    UpgradePropertySaveData second("A");
    // With writing off, the 9 cannot reach the second property through the file, so seeing it
    // there would mean that both hold the same default object.
    first.SetAllowWriting(false);
    first.value()->SetLevel(9);
    // This compares the record pointers, not their contents.
    EXPECT_NE(first.value(), second.value());
    EXPECT_EQ(second.value()->level(), 1);
}

TEST_F(SaveRecordTest, AResetFromInsideARecordsChangeLeavesAFreshLinkedRecord) {
    UpgradePropertySaveData upgrade("Speed");
    upgrade.onChange.On([&](const UpgradePropertySaveData::Record& record) {
        if (record->level() == 3) {
            // The reset replaces the record while its SetLevel(3) is still on the call stack. The
            // property must end up with the new record and not store the old one when the setter
            // resumes.
            upgrade.Delete(true);
        }
    });
    upgrade.value()->SetLevel(3);
    EXPECT_EQ(upgrade.value()->level(), 1);
    upgrade.value()->SetMilestone(2);
    Restart();
    UpgradePropertySaveData again("Speed");
    // Level 1 comes from the reset and milestone 2 from the later setter, so the level 3 did not
    // survive.
    EXPECT_EQ(again.value()->level(), 1);
    EXPECT_EQ(again.value()->milestone(), 2);
}

TEST_F(SaveRecordTest, AnUnreadableRecordBecomesAFreshDefault) {
    // A bare integer under the record's key cannot be read as a record, which forces the failure
    // path.
    SaveFile::Save("MarloPushNotification", 12);
    Log::Capture log;
    MarloPushNotificationSaveData push;
    ASSERT_NE(push.value(), nullptr);
    EXPECT_EQ(push.value()->scheduleCount(), 1);
    EXPECT_EQ(push.value()->scheduled(), OrvelCore::Tools::DateTime::min());
    // value() has been called three times by now but there is one error, so a failed read is not
    // repeated.
    EXPECT_EQ(log.Count(Log::Level::Error), 1u);
    push.value()->SetScheduleCount(2);
    Restart();
    EXPECT_EQ(MarloPushNotificationSaveData().value()->scheduleCount(), 2);
}

TEST_F(SaveRecordTest, AnAssignedRecordIsLinkedToItsProperty) {
    BoostersSaveData boosters;
    // The caller creates this record itself, and SetValue has to link it. Without the link, the
    // SetAmount below would change memory and not the file.
    boosters.SetValue(std::make_shared<BoostersSaveData::InternalSaveData>());
    boosters.value()->SetAmount("x2", 3);
    Restart();
    EXPECT_EQ(BoostersSaveData().value()->GetAmount("x2"), 3);
}

TEST_F(SaveRecordTest, ARecordOutlivingItsPropertyNoLongerReachesIt) {
    BoostersSaveData::Record kept;
    {
        BoostersSaveData boosters;
        // The shared pointer keeps the record alive after its property has ended.
        kept = boosters.value();
    }
    Log::Capture log;
    kept->SetAmount("magnet", 1);
    // The change finds no property to save it, and this is reported as an error instead of
    // reaching a destroyed object.
    EXPECT_EQ(log.Count(Log::Level::Error), 1u);
}

TEST_F(SaveRecordTest, ConfigValuesAreKeptUntyped) {
    ConfigPropertiesSaveData configs;
    Engine::Json value;
    EXPECT_FALSE(configs.value()->TryGetValue("speed", value));
    // A failed lookup leaves the output value null.
    EXPECT_TRUE(value.isNull());
    configs.value()->SetValue("speed", 2.5);
    configs.value()->SetValue("name", "fast");
    Restart();
    ConfigPropertiesSaveData reloaded;
    ASSERT_TRUE(reloaded.value()->TryGetValue("speed", value));
    // A number and a text live side by side in one record, and each comes back with its own type.
    EXPECT_EQ(value, 2.5);
    ASSERT_TRUE(reloaded.value()->TryGetValue("name", value));
    EXPECT_EQ(value, "fast");
}

TEST_F(SaveRecordTest, ABlockedRecordIsWrittenWholeWhenUnblocked) {
    Counted<BonusLevelsSaveData> bonus;
    int blocker = 0;
    auto& rules = FileSaveProperty<>::saveDomainRules();
    rules.BlockDefaultDomain(&blocker);
    bonus.value()->SetPrompted(1);
    bonus.value()->SetPrompted(2);
    EXPECT_EQ(bonus.writes, 0);
    rules.UnblockDefaultDomain(&blocker);
    // Two held-back changes end in a single write, because the record is saved as a whole and
    // already contains both indexes.
    EXPECT_EQ(bonus.writes, 1);
    Restart();
    BonusLevelsSaveData reloaded;
    EXPECT_TRUE(reloaded.value()->IsPrompted(1));
    EXPECT_TRUE(reloaded.value()->IsPrompted(2));
}

} // namespace
} // namespace SaveTests
