#include "AssetsTestTypes.h"

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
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

// What a behaviour reads of the clock, and the world the engine's statics reach, in its hooks.
struct ClockSeen {
    const char* hook;
    float deltaTime;
    int frameCount;
    Engine::World* world;
};
std::vector<ClockSeen> gClockSeen;

struct ClockReader : Engine::Behaviour {
    void Note(const char* hook) {
        gClockSeen.push_back(
            {hook, Engine::Time::deltaTime(), Engine::Time::frameCount(), Engine::World::currentOrNull()});
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
};

// A world stepped (or ended) while another one is current runs its frame (or its shutdown) as the
// current world, so that its behaviours see its own clock; the other one is current again afterwards.
TEST(WorldServices, AWorldSteppedWhileAnotherIsCurrentRunsItsFrameAsTheCurrentOne) {
    gClockSeen.clear();
    auto first = std::make_unique<Engine::World>();
    const Engine::World* firstWorld = first.get();
    Engine::Time::SetFixedDeltaTime(0.25f);
    Engine::SceneObject::Create("reader")->AddComponent<ClockReader>();
    auto second = std::make_unique<Engine::World>();
    second->RunFrames(3);

    first->Step(0.25f);
    EXPECT_EQ(Engine::World::currentOrNull(), second.get());
    first.reset();
    EXPECT_EQ(Engine::World::currentOrNull(), second.get());

    const std::vector<std::pair<const char*, float>> expected = {
        {"FixedUpdate", 0.25f}, {"Update", 0.25f}, {"LateUpdate", 0.25f}, {"OnApplicationQuit", 0.25f}};
    ASSERT_EQ(gClockSeen.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_STREQ(gClockSeen[i].hook, expected[i].first);
        EXPECT_FLOAT_EQ(gClockSeen[i].deltaTime, expected[i].second);
        EXPECT_EQ(gClockSeen[i].frameCount, 1);
        EXPECT_EQ(gClockSeen[i].world, firstWorld);
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, TwoWorlds, testing::Bool(), [](const testing::TestParamInfo<bool>& order) {
    return order.param ? std::string("FirstEndsFirst") : std::string("LastEndsFirst");
});

} // namespace
