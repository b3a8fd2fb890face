/*
 * Checks a pool that hands freed items out in the order they came back, calls its factory only
 * when none is free, and refuses an item that it already holds.
 */
#include "foundation/di/SimplePool.h"

#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using OrvelCore::Plugins::Tools::OrvelTools::LittleHelpers::SimplePool;

struct Item {
    int id;
};

TEST(SimplePoolTest, SpawnReusesTheItemReturnedLongestAgoAndCreatesWhenEmpty) {
    int created = 0;
    SimplePool<std::shared_ptr<Item>> pool([&] { return std::make_shared<Item>(Item{++created}); });
    auto first = pool.Spawn();
    auto second = pool.Spawn();
    EXPECT_EQ(created, 2);
    pool.Despawn(second);
    pool.Despawn(first);
    // The item returned first comes out first, and with both out again the third spawn makes the
    // item with id 3.
    EXPECT_EQ(pool.Spawn(), second);
    EXPECT_EQ(pool.Spawn(), first);
    EXPECT_EQ(pool.Spawn()->id, 3);
}

TEST(SimplePoolTest, DespawningAFreeItemTwiceLogsOnceAndKeepsOneEntry) {
    SimplePool<std::shared_ptr<Item>> pool([] { return std::make_shared<Item>(Item{0}); });
    auto item = pool.Spawn();
    Log::Capture log;
    pool.Despawn(item);
    pool.Despawn(item);
    EXPECT_EQ(log.Count(Log::Level::Error), 1U);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Already in pool!"));
    EXPECT_EQ(pool.Spawn(), item);
    // A second entry would have handed the same item to two users.
    EXPECT_NE(pool.Spawn(), item);
}

} // namespace
