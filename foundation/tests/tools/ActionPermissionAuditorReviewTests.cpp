#include <gtest/gtest.h>

#include "foundation/tools/ActionPermissionAuditor.h"

namespace {

using OrvelCore::Game::Misc::ActionPermissionAuditor;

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

TEST(ActionPermissionAuditorReview, AnObjectIsOneBlockerWhicheverOfItsTypesItIsPassedAs) {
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
