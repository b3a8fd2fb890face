/*
 * Checks a collection of blockers that holds each requester at most once: Add puts one in, Remove
 * takes it out, and count and hasBlockers report what is left. The cases fix what makes two
 * arguments the same requester, and how a Remove with a true second argument can arrive first and
 * use up a later Add. Each test builds its own auditor, but the steps inside a test build on the
 * state left by the earlier ones.
 */
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "foundation/tools/ActionPermissionAuditor.h"

namespace {

using OrvelCore::Game::Misc::ActionPermissionAuditor;

TEST(ActionPermissionAuditor, EachBlockerCountsOnce) {
    ActionPermissionAuditor auditor;
    int owner = 0;
    auditor.Add(&owner);
    auditor.Add(&owner, true);
    EXPECT_EQ(1, auditor.count());
    auditor.Remove(&owner);
    EXPECT_FALSE(auditor.hasBlockers());
    auditor.Remove(&owner); // absent: no effect
    EXPECT_FALSE(auditor.hasBlockers());
}

TEST(ActionPermissionAuditor, TextsAndNumbersCountByValueObjectsByIdentity) {
    ActionPermissionAuditor auditor;
    std::string first = "pause";
    // Joined at run time, so the two strings are equal in content but separate objects. With the
    // literal below there are three forms of one text, and they must share one entry.
    std::string second = std::string("pa") + "use";
    auditor.Add(first);
    auditor.Add(second);
    auditor.Add("pause");
    EXPECT_EQ(1, auditor.count());
    auditor.Add(5);
    // An int and a long of equal value are one blocker, so the count goes from 1 (the text) to 2.
    auditor.Add(5L);
    EXPECT_EQ(2, auditor.count());
    int a = 0;
    int b = 0;
    auditor.Add(&a);
    auditor.Add(&b);
    EXPECT_EQ(4, auditor.count());
    auditor.Remove(std::string("pause"));
    auditor.Remove(5);
    auditor.Remove(&a);
    auditor.Remove(&b);
    EXPECT_FALSE(auditor.hasBlockers());
}

TEST(ActionPermissionAuditor, ANaNNumberIsOneBlockerThatLeavesTheOthersAlone) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ActionPermissionAuditor auditor;
    // NaN is not equal even to itself, so matching by plain == would never find this entry again.
    // The double and float NaNs must share one entry beside 1.5, which gives 2.
    auditor.Add(nan);
    auditor.Add(1.5);
    auditor.Add(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(2, auditor.count());
    auditor.Remove(nan);
    EXPECT_EQ(1, auditor.count());
    auditor.Remove(1.5);
    EXPECT_FALSE(auditor.hasBlockers());

    auditor.Remove(nan, true);
    auditor.Add(-nan);
    EXPECT_FALSE(auditor.hasBlockers());
    auditor.Add(nan);
    auditor.Add(0.0);
    // The two zeros compare equal and take one entry, which makes 2 with the NaN.
    auditor.Add(-0.0);
    EXPECT_EQ(2, auditor.count());
}

TEST(ActionPermissionAuditor, EarlyRemovalCancelsOneLaterAddition) {
    ActionPermissionAuditor auditor;
    auditor.Remove("a", true);
    auditor.Add("a");
    EXPECT_FALSE(auditor.hasBlockers());
    auditor.Add("a");
    EXPECT_TRUE(auditor.hasBlockers());

    ActionPermissionAuditor twice;
    // Early removals add up: two recorded ones use up two additions, and the third addition
    // counts.
    twice.Remove("a", true);
    twice.Remove("a", true);
    twice.Add("a");
    twice.Add("a");
    EXPECT_FALSE(twice.hasBlockers());
    twice.Add("a");
    EXPECT_TRUE(twice.hasBlockers());
}

TEST(ActionPermissionAuditor, EarlyRemovalOfAPresentBlockerIsAnOrdinaryRemoval) {
    ActionPermissionAuditor auditor;
    auditor.Add("a");
    auditor.Remove("a", true);
    EXPECT_FALSE(auditor.hasBlockers());
    auditor.Add("a"); // nothing was recorded
    EXPECT_TRUE(auditor.hasBlockers());
}

// Both bases carry data, so inside an AdUnit they lie at different addresses. Comparing the raw
// pointers would count one object twice.
struct Pausable {
    virtual ~Pausable() = default;
    int pauses = 0;
};
struct Tickable {
    virtual ~Tickable() = default;
    int ticks = 0;
};
// An object seen through either of its interfaces is still one requester.
struct AdUnit : Pausable, Tickable {};

TEST(ActionPermissionAuditor, AnObjectIsOneBlockerWhicheverOfItsTypesItIsPassedAs) {
    AdUnit unit;
    Tickable* asTickable = &unit;
    Pausable* asPausable = &unit;
    ActionPermissionAuditor auditor;
    auditor.Add(asTickable);
    auditor.Add(&unit);
    auditor.Add(asPausable);
    EXPECT_EQ(1, auditor.count());
    auditor.Remove(&unit);
    EXPECT_FALSE(auditor.hasBlockers());

    // An early removal through one type cancels the addition through another.
    auditor.Remove(asPausable, true);
    auditor.Add(asTickable);
    EXPECT_FALSE(auditor.hasBlockers());

    AdUnit other;
    auditor.Add(&unit);
    auditor.Add(static_cast<Tickable*>(&other));
    EXPECT_EQ(2, auditor.count());
}

} // namespace
