#include "AssetsTestTypes.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

std::vector<std::string> gEnded;

// A service that notes when it ends, and may ask for another while it is made.
struct Inner {
    ~Inner() { gEnded.push_back("Inner"); }
};
struct Outer {
    explicit Outer(Engine::World& world)
        : inner(world.Service<Inner>()) {}
    ~Outer() { gEnded.push_back("Outer"); }
    Inner& inner;
};
struct Last {
    explicit Last(Engine::World& world)
        : owner(&world) {}
    ~Last() {
        // Services made before it are still there while it ends.
        gEnded.push_back(owner->FindService<Inner>() != nullptr ? "Last, Inner alive" : "Last");
    }
    Engine::World* owner;
};
struct SelfAsking {
    explicit SelfAsking(Engine::World& world) { world.Service<SelfAsking>(); }
};

TEST(WorldServices, MadeOnFirstUseOncePerWorldAndEndedWithItLastMadeFirst) {
    gEnded.clear();
    {
        Engine::World world;
        EXPECT_EQ(world.FindService<Outer>(), nullptr); // looking never makes one
        Outer& outer = world.Service<Outer>();
        EXPECT_EQ(&world.Service<Outer>(), &outer);
        EXPECT_EQ(world.FindService<Inner>(), &outer.inner);
        world.Service<Last>();
        EXPECT_EQ(world.services().count(), 3u);
        EXPECT_THROW(world.Service<SelfAsking>(), std::logic_error);
        EXPECT_EQ(world.FindService<SelfAsking>(), nullptr);
        EXPECT_TRUE(gEnded.empty());
    }
    // Inner was made while Outer was being made, so it was finished first and ends after it.
    EXPECT_THAT(gEnded, ElementsAre("Last, Inner alive", "Outer", "Inner"));
}

TEST(WorldServices, EachWorldHasItsOwn) {
    Engine::World first;
    Engine::World second;
    EXPECT_NE(&first.Service<Inner>(), &second.Service<Inner>());
}

// Worlds ended in either order leave the current world valid (the last made that still lives) or
// null; objects and time go to it.
class TwoWorlds : public testing::TestWithParam<bool> {};

TEST_P(TwoWorlds, EndingInEitherOrderLeavesTheCurrentWorldValidOrNull) {
    const bool firstEndsFirst = GetParam();
    auto first = std::make_unique<Engine::World>();
    auto second = std::make_unique<Engine::World>();
    EXPECT_EQ(Engine::World::currentOrNull(), second.get());
    std::unique_ptr<Engine::World>& endsFirst = firstEndsFirst ? first : second;
    std::unique_ptr<Engine::World>& endsLast = firstEndsFirst ? second : first;

    endsFirst.reset();
    ASSERT_EQ(Engine::World::currentOrNull(), endsLast.get());
    Engine::SceneObject* object = Engine::SceneObject::Create("Survivor");
    EXPECT_EQ(&object->scene()->world(), endsLast.get());
    endsLast->Step(0.25f);
    EXPECT_FLOAT_EQ(Engine::Time::time(), 0.25f);

    endsLast.reset();
    EXPECT_EQ(Engine::World::currentOrNull(), nullptr);
    EXPECT_THROW(Engine::World::current(), std::logic_error);
}

TEST_P(TwoWorlds, EachWorldKeepsItsOwnAssetsAndEndsThem) {
    const bool firstEndsFirst = GetParam();
    AssetsTest::RegisterTypes();
    Engine::Assets::SetRoot(AssetsTest::DataFolder());
    Engine::Resources::SetRoot({});
    auto first = std::make_unique<Engine::World>();
    Engine::Ref<AssetsTest::TestSettings> fromFirst(
        Engine::Resources::Load<AssetsTest::TestSettings>("Settings/TestSettings").get());
    auto second = std::make_unique<Engine::World>();
    Engine::Ref<AssetsTest::TestSettings> fromSecond(
        Engine::Resources::Load<AssetsTest::TestSettings>("Settings/TestSettings").get());
    ASSERT_TRUE(fromFirst != nullptr && fromSecond != nullptr);
    EXPECT_NE(fromFirst.get(), fromSecond.get());

    (firstEndsFirst ? first : second).reset();
    EXPECT_EQ(fromFirst == nullptr, firstEndsFirst);
    EXPECT_EQ(fromSecond == nullptr, !firstEndsFirst);
    // The world left loads from its own store.
    auto again = Engine::Resources::Load<AssetsTest::TestSettings>("Settings/TestSettings");
    EXPECT_EQ(again, firstEndsFirst ? fromSecond.get() : fromFirst.get());

    (firstEndsFirst ? second : first).reset();
    EXPECT_TRUE(fromFirst == nullptr && fromSecond == nullptr);
    EXPECT_THROW(Engine::Resources::Load<AssetsTest::TestSettings>("Settings/TestSettings"),
                 std::logic_error);
    Engine::Assets::UnloadAll(); // without a world: nothing to unload
}

INSTANTIATE_TEST_SUITE_P(Orders, TwoWorlds, testing::Bool(), [](const testing::TestParamInfo<bool>& order) {
    return order.param ? std::string("FirstEndsFirst") : std::string("LastEndsFirst");
});

} // namespace
