/*
 * Checks two ways of getting objects made on demand: factories bound in a container, and memory
 * pools that hand items out and take them back. The factory tests contrast a custom provider with
 * the default one. The pool tests record hook calls in a shared vector and compare the numbers of
 * free and active items after calls to Spawn and Despawn.
 */
#include "platform/di/Factory.h"
#include "platform/di/MemoryPool.h"
#include "platform/di/PoolBinder.h"
#include "platform/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

struct Window {
    std::string name;
    std::string madeBy;
};

class WindowFactory : public Di::PlaceholderFactory<Window, std::string> {};

class NamedWindowFactory : public Di::IFactory<Window, std::string> {
public:
    Window* Create(std::string name) override {
        windows.push_back(Window{std::move(name), "custom"});
        return &windows.back();
    }
    // A deque, because push_back leaves the addresses of its elements valid; the pointers handed
    // out by Create would dangle if a vector grew.
    std::deque<Window> windows;
};

struct WindowUser {
    WindowFactory* factory = nullptr;
    Di::IFactory<Window, std::string>* provider = nullptr;
    static void Describe(Engine::ClassInfo<WindowUser>& c) {
        c.Inject("factory", &WindowUser::factory).InjectOptional("provider", &WindowUser::provider);
    }
};

TEST(FactoryTest, PlaceholderIsServedByTheCustomFactoryBoundForItAlone) {
    Di::Container container("Scene");
    Di::BindFactory<WindowFactory, NamedWindowFactory>(container);
    WindowUser& user = container.Instantiate<WindowUser>();
    Window* window = user.factory->Create("Revive");
    EXPECT_EQ(window->name, "Revive");
    EXPECT_EQ(window->madeBy, "custom");
    EXPECT_EQ(user.provider, nullptr);
}

struct Piece {
    explicit Piece(int valueIn = 0)
        : value(valueIn) {}
    int value;
};

class PieceFactory : public Di::PlaceholderFactory<Piece, int> {};

TEST(FactoryTest, DefaultProviderMakesNewInstancesFromTheArguments) {
    Di::Container container("Scene");
    Di::BindFactory<PieceFactory>(container);
    Piece* piece = container.Resolve<PieceFactory>().Create(7);
    EXPECT_EQ(piece->value, 7);
}

std::vector<std::string> poolEvents;

class PiecePool : public Di::MemoryPool<Piece, int> {
public:
    explicit PiecePool(std::string idValue)
        : id(std::move(idValue)) {}
    std::string id;

protected:
    void OnCreated(Piece* item) override { poolEvents.push_back("created " + std::to_string(item->value)); }
    // Runs before OnSpawned and sets the value, which is why that hook already reports the new
    // number: "reinit 5", then "spawned 5".
    void Reinitialize(Piece* item, int value) override {
        item->value = value;
        poolEvents.push_back("reinit " + std::to_string(value));
    }
    void OnSpawned(Piece* item) override { poolEvents.push_back("spawned " + std::to_string(item->value)); }
    void OnDespawned(Piece* item) override {
        poolEvents.push_back("despawned " + std::to_string(item->value));
    }
};

TEST(MemoryPoolTest, BoundPoolFillsToInitialSizeReusesItemsAndCallsTheHooks) {
    // The vector outlives a test and other pools write to it too, so it is emptied before the
    // exact comparison below.
    poolEvents.clear();
    Di::Container container("Scene");
    Di::BindMemoryPool<PiecePool>(container).WithInitialSize(2).WithArguments(std::string("Splash"));
    PiecePool& pool = container.Resolve<PiecePool>();
    EXPECT_EQ(pool.id, "Splash");
    EXPECT_EQ(pool.numInactive(), 2U);

    Piece* first = pool.Spawn(5);
    pool.Despawn(first);
    // Two items are free here, and the one returned last goes out first. Spawn(7) then takes the
    // other and Spawn(8) finds none left, so a third is made: the late "created 0" between
    // "spawned 7" and "reinit 8".
    Piece* again = pool.Spawn(6);
    EXPECT_EQ(again, first);
    Piece* second = pool.Spawn(7);
    Piece* grown = pool.Spawn(8);
    EXPECT_EQ(pool.numTotal(), 3U);
    EXPECT_EQ(pool.numActive(), 3U);
    EXPECT_NE(grown, second);
    EXPECT_THAT(poolEvents,
                ElementsAre("created 0", "created 0", "reinit 5", "spawned 5", "despawned 5", "reinit 6",
                            "spawned 6", "reinit 7", "spawned 7", "created 0", "reinit 8", "spawned 8"));
}

TEST(MemoryPoolTest, ReturningAFreeItemIsReportedAndChangesNothing) {
    Di::Container container("Scene");
    Di::BindMemoryPool<PiecePool>(container)
        .WithArguments(std::string("x"))
        .FromItemMethod([](Di::Container& owner) { return &owner.Instantiate<Piece>(3); });
    PiecePool& pool = container.Resolve<PiecePool>();
    Piece* item = pool.Spawn(1);
    pool.Despawn(item);
    // Opened after the valid return, so the single error counted below belongs to the second
    // Despawn.
    Log::Capture log;
    pool.Despawn(item);
    EXPECT_EQ(log.Count(Log::Level::Error), 1U);
    EXPECT_EQ(pool.numInactive(), 1U);
    EXPECT_EQ(pool.numActive(), 0U);
}

} // namespace
