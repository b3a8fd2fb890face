/*
 * Exercises file-backed save properties from the first read to their release. An assignment
 * updates the property's own copy, writes the file if the property's writing switch and the domain
 * rules permit it, and then announces the value. A value held back stays pending and is written
 * once the obstacle goes. Tests therefore compare value(), the copy in memory, with Stored, the
 * content of the file, as the two can differ on purpose. The domain rules are shared between
 * properties, so a test that adds a block also lifts it before it ends.
 */
#include "framework/kernel/tests/save/SaveTestFixture.h"

#include "foundation/tools/DateTime.h"
#include "framework/kernel/save/api/TheSaveProperty.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"

#include <algorithm>
#include <limits>

namespace SaveTests {
namespace {

using OrvelCore::Game::SaveProperties::Api::Domain;
using OrvelCore::Game::SaveProperties::Api::FileSaveProperty;
using OrvelCore::Game::SaveProperties::Api::TheSaveProperty;

// Counts the writes that reach the store.
template <typename T>
class CountingProperty : public TheSaveProperty<T> {
public:
    using TheSaveProperty<T>::TheSaveProperty;
    int writes = 0;

protected:
    // A held-back assignment does not come here, so the count rises when the pending value is
    // finally written.
    void OnSave() override { ++writes; }
};

// Whether the file domain is among those the save properties registered.
bool DomainRegistered(const std::string& domain) {
    const auto names = FileSaveProperty<>::saveDomainCollection().GetAllDomainNames();
    return std::find(names.begin(), names.end(), domain) != names.end();
}

using SavePropertyTest = SaveTestFixture;

TEST_F(SavePropertyTest, ReadingAnAbsentKeyGivesTheDefaultAndWritesNothing) {
    TheSaveProperty<int> coins("Coins", 5);
    EXPECT_EQ(coins.value(), 5);
    EXPECT_TRUE(std::filesystem::is_empty(base));
    // Even an explicit Save creates no file here: a default that was merely read is not a pending
    // value.
    coins.Save();
    EXPECT_TRUE(std::filesystem::is_empty(base));
}

TEST_F(SavePropertyTest, EveryAssignmentWritesThroughAndThenAnnounces) {
    CountingProperty<int> coins("Coins");
    std::vector<int> heard;
    coins.onChange.On([&](int value) {
        heard.push_back(value);
        // The write count must already match the number of notices, 1 at the first and 2 at the
        // second, so a listener that looks at the file finds the new value.
        EXPECT_EQ(coins.writes, static_cast<int>(heard.size())) << "announced before the write";
    });
    coins.SetValue(3);
    // An equal value is not filtered out: it is written and announced again.
    coins.SetValue(3);
    EXPECT_EQ(coins.writes, 2);
    EXPECT_EQ(heard, (std::vector<int>{3, 3}));
    EXPECT_EQ(Stored("Coins", 0), 3);

    TheSaveProperty<int> again("Coins");
    EXPECT_EQ(again.value(), 3);
}

TEST_F(SavePropertyTest, EveryValueTypeComesBack) {
    const auto now = std::chrono::system_clock::now();
    {
        TheSaveProperty<bool>("Bool").SetValue(true);
        // The values are chosen to expose lossy conversion. The smallest int has no positive
        // counterpart, 0.3f has no exact binary form, and 1e-300 would become zero if it passed
        // through a float.
        TheSaveProperty<int>("Int").SetValue(std::numeric_limits<int>::min());
        TheSaveProperty<float>("Float").SetValue(0.3f);
        TheSaveProperty<double>("Double").SetValue(1e-300);
        TheSaveProperty<std::string>("String", "", "Text").SetValue("héllo");
        // The comparison after the restart is exact, so the clock's full resolution has to survive
        // storage.
        TheSaveProperty<OrvelCore::Tools::DateTime>("Date").SetValue(now);
    }
    Restart();
    EXPECT_TRUE(TheSaveProperty<bool>("Bool").value());
    EXPECT_EQ(TheSaveProperty<int>("Int").value(), std::numeric_limits<int>::min());
    EXPECT_EQ(TheSaveProperty<float>("Float").value(), 0.3f);
    EXPECT_EQ(TheSaveProperty<double>("Double").value(), 1e-300);
    EXPECT_EQ(TheSaveProperty<std::string>("String", "", "Text").value(), "héllo");
    EXPECT_EQ(TheSaveProperty<OrvelCore::Tools::DateTime>("Date").value(), now);
}

TEST_F(SavePropertyTest, DomainsChooseTheFile) {
    TheSaveProperty<int>("A", 0, "App").SetValue(1);
    TheSaveProperty<int>("A", 0, std::nullopt).SetValue(2);
    // The empty name leads to the same file as std::nullopt, so this 3 replaces the 2, while the 1
    // in App.data is untouched.
    TheSaveProperty<int>("A", 0, "").SetValue(3);
    EXPECT_TRUE(std::filesystem::exists(base / "Saves" / "App.data"));
    EXPECT_EQ(Stored("A", 0, "Saves/App.data"), 1);
    EXPECT_EQ(Stored("A", 0), 3);
}

TEST_F(SavePropertyTest, WithWritingOffAnAssignmentStaysInMemoryUntilWritingIsBack) {
    TheSaveProperty<int> coins("Coins");
    coins.SetValue(1);
    coins.SetAllowWriting(false);
    int heard = 0;
    coins.onChange.On([&](int) { ++heard; });
    coins.SetValue(2);
    EXPECT_EQ(coins.value(), 2);
    // The switch holds back the file but neither the copy in memory nor the notice.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Stored("Coins", 0), 1);
    // Switching writing on again flushes the pending 2 at once.
    coins.SetAllowWriting(true);
    EXPECT_EQ(Stored("Coins", 0), 2);
}

TEST_F(SavePropertyTest, AnAssignmentBeforeTheFirstReadIsNotUndoneByTheStoredValue) {
    TheSaveProperty<int>("Coins").SetValue(1);
    TheSaveProperty<int> coins("Coins");
    coins.SetAllowWriting(false);
    // Nothing has been read yet. If the first value() still loaded the file after this assignment,
    // it would return 1 and lose the 2.
    coins.SetValue(2);
    EXPECT_EQ(coins.value(), 2);
}

TEST_F(SavePropertyTest, AFailedReadLogsAndGivesTheDefault) {
    TheSaveProperty<int>("Key").SetValue(4);
    Log::Capture log;
    // The key holds the integer 4 but is now read as text. The mismatch is logged under the key's
    // name and the default is used.
    TheSaveProperty<std::string> text("Key", "fallback");
    EXPECT_EQ(text.value(), "fallback");
    EXPECT_TRUE(log.Contains(Log::Level::Error, "\"Key\""));
    // The failed read does not lock the key: an assignment replaces the entry with one of the new
    // type.
    text.SetValue("now text");
    EXPECT_EQ(Stored("Key", std::string()), "now text");
}

TEST_F(SavePropertyTest, DeleteResetsAndRemovesWhereAllowed) {
    TheSaveProperty<int> coins("Coins", 7);
    coins.SetValue(1);
    coins.SetAllowWriting(false);
    // The copy returns to its default 7, but removing the entry obeys the writing switch, so the
    // file keeps its 1.
    coins.Delete(true);
    EXPECT_EQ(coins.value(), 7);
    EXPECT_EQ(Stored("Coins", 0), 1);

    coins.SetAllowWriting(true);
    coins.SetValue(2);
    // Without the reset, the entry goes but the copy stays at 2. The fallback -1 below shows that
    // the key is gone.
    coins.Delete(false);
    EXPECT_EQ(coins.value(), 2);
    EXPECT_EQ(Stored("Coins", -1), -1);
}

TEST_F(SavePropertyTest, DeleteBeforeTheFirstReadKeepsTheReset) {
    TheSaveProperty<int>("Coins").SetValue(9);
    TheSaveProperty<int> coins("Coins", 7);
    coins.SetAllowWriting(false);
    // The file still holds 9 because writing is off. The reset must count as the first load, or
    // value() would bring the 9 back.
    coins.Delete(true);
    EXPECT_EQ(coins.value(), 7);
}

TEST_F(SavePropertyTest, ABlockedDomainIsWrittenOnceWhenUnblocked) {
    auto& rules = FileSaveProperty<>::saveDomainRules();
    CountingProperty<int> first("First", 0, "App");
    CountingProperty<int> other("Other", 0, "App");
    // Written before the block, this property has nothing pending when the block is lifted.
    other.SetValue(5);
    int blocker = 0;
    rules.BlockSavingTo("App", &blocker);
    first.SetValue(1);
    EXPECT_EQ(first.value(), 1);
    EXPECT_EQ(Stored("First", 0, "Saves/App.data"), 0);
    EXPECT_EQ(first.writes, 0);

    rules.UnblockSavingTo("App", &blocker);
    EXPECT_EQ(first.writes, 1);
    EXPECT_EQ(other.writes, 1) << "a property written before is not written again";
    EXPECT_EQ(Stored("First", 0, "Saves/App.data"), 1);
    // Changing the rule for another domain must not cause a second write, since nothing is pending
    // any more.
    rules.BlockDefaultDomain(&blocker);
    rules.UnblockDefaultDomain(&blocker);
    EXPECT_EQ(first.writes, 1);
}

TEST_F(SavePropertyTest, ARuleChangeNeverWritesAStaleCopyOverANewerValue) {
    TheSaveProperty<int> older("Shared");
    TheSaveProperty<int> newer("Shared");
    older.SetValue(1);
    // The file now holds 2 while the older instance still has 1 in memory. If a rule change
    // rewrote properties with nothing pending, that 1 could overwrite the 2.
    newer.SetValue(2);
    int blocker = 0;
    auto& rules = FileSaveProperty<>::saveDomainRules();
    rules.BlockAllDomainsExceptAllowed(&blocker);
    rules.UnblockAllDomains(&blocker);
    EXPECT_EQ(Stored("Shared", 0), 2);
    EXPECT_EQ(older.value(), 1) << "each instance keeps its own copy";
}

TEST_F(SavePropertyTest, APropertyLinkedToASceneObjectIsReleasedWithIt) {
    Engine::World world;
    auto* owner = Engine::SceneObject::Create("Owner");
    TheSaveProperty<int> linked("Linked", 0, "Room", owner);
    EXPECT_TRUE(DomainRegistered("Room"));

    // The property outlives its owner here. What ends with the owner is its registration, not its
    // ability to store values.
    world.DestroyImmediate(owner);
    EXPECT_FALSE(DomainRegistered("Room"));
    linked.SetValue(3);
    EXPECT_EQ(Stored("Linked", 0, "Saves/Room.data"), 3) << "a released property still writes";
}

TEST_F(SavePropertyTest, APropertyLinkedToANeverActivatedObjectIsReleasedWithIt) {
    Engine::World world;
    auto* owner = Engine::SceneObject::Create("Owner");
    // The release must not depend on the linked object being active when it is destroyed.
    owner->SetActive(false);
    TheSaveProperty<int> linked("Linked", 0, "Hidden", owner);
    EXPECT_TRUE(DomainRegistered("Hidden"));
    world.DestroyImmediate(owner);
    EXPECT_FALSE(DomainRegistered("Hidden"));
}

TEST_F(SavePropertyTest, APropertyGoneBeforeItsLinkedObjectLeavesNothingBehind) {
    Engine::World world;
    auto* owner = Engine::SceneObject::Create("Owner");
    {
        // The inner scope ends the property while its owner is still alive, the reverse of the
        // order in the two tests above.
        TheSaveProperty<int> shortLived("ShortLived", 0, "Shorter", owner);
        EXPECT_TRUE(DomainRegistered("Shorter"));
    }
    EXPECT_FALSE(DomainRegistered("Shorter")) << "the property's end takes its domain away";
    world.DestroyImmediate(owner); // the object's end no longer reaches the property (ASan)
    EXPECT_FALSE(DomainRegistered("Shorter"));
}

TEST_F(SavePropertyTest, ADisposedPropertyStillWritesThroughButLeavesTheRegistryAndTheRules) {
    TheSaveProperty<int> coins("Coins", 0, "Disposed");
    coins.Dispose();
    EXPECT_FALSE(DomainRegistered("Disposed"));

    int heard = 0;
    coins.onChange.On([&](int) { ++heard; });
    int blocker = 0;
    auto& rules = FileSaveProperty<>::saveDomainRules();
    rules.BlockSavingTo("Disposed", &blocker);
    coins.SetValue(4); // blocked: waits, and no rule change reaches it any more
    rules.UnblockSavingTo("Disposed", &blocker);
    // Lifting the block leaves the 4 unwritten, because a disposed property no longer follows the
    // rules. The next assignment writes directly.
    EXPECT_EQ(Stored("Coins", 0, "Saves/Disposed.data"), 0);
    coins.SetValue(5);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(Stored("Coins", 0, "Saves/Disposed.data"), 5);
}

TEST_F(SavePropertyTest, AnAssignmentFromInsideOnChangeIsTheOneStored) {
    TheSaveProperty<int> level("Level");
    std::vector<int> heard;
    level.onChange.On([&](int value) {
        heard.push_back(value);
        if (value == 1) {
            // This nested call runs to its end inside the outer notice, which gives the order 1,
            // 2. The outer call must not write its 1 once it resumes.
            level.SetValue(2);
        }
    });
    level.SetValue(1);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    EXPECT_EQ(level.value(), 2);
    EXPECT_EQ(Stored("Level", 0), 2);
}

} // namespace
} // namespace SaveTests
