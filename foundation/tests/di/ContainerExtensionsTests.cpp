/*
 * Checks shorthand helpers that bind a class together with its interfaces, its base or itself in
 * one call. Small service and executor classes record their creation, lifecycle calls and ticks,
 * and the tests compare the instances resolved under different types. Start, Tick and Dispose on
 * the container drive the recorded calls, so bindings are made before Start.
 */
#include "foundation/di/ContainerExtensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using OrvelCore::Tools::Extensions::ContainerExtensions;
using ::testing::ElementsAre;

std::vector<std::string> events;

class IPause {
public:
    virtual ~IPause() = default;
};

class IHaptics {
public:
    virtual ~IHaptics() = default;
};

class Service : public IPause, public IHaptics, public Di::IInitializable, public Di::IDisposable {
public:
    // The interfaces are spelled out in the class info, since C++ offers the container no way to
    // list a class's bases by itself.
    static void Describe(
        Engine::ClassInfo<Service, Engine::NoBase, IPause, IHaptics, Di::IInitializable, Di::IDisposable>&) {}
    Service() { events.push_back("created"); }
    void Initialize() override { events.push_back("initialized"); }
    void Dispose() override { events.push_back("disposed"); }
};

class Executor {
public:
    virtual ~Executor() = default;
};

class ManualExecutor : public Executor, public Di::ITickable {
public:
    // Executor is not named here, so the helpers receive it as a separate template argument.
    static void Describe(Engine::ClassInfo<ManualExecutor, Engine::NoBase, Di::ITickable>&) {}
    void Tick() override { ++ticks; }
    int ticks = 0;
};

class LevelEndExecutor : public Executor {};

class ExtensionsTest : public ::testing::Test {
protected:
    // The log is a global that outlives the fixture, so it is emptied before each test.
    void SetUp() override { events.clear(); }
    Di::Container container{"Scene"};
};

TEST_F(ExtensionsTest, BindDefaultSharesOneEagerInstanceAcrossTheClassAndItsInterfaces) {
    ContainerExtensions::BindDefault<Service>(container);
    container.Start();
    // Nothing has been resolved yet, so the instance was created by the container's start and not
    // on first use.
    EXPECT_THAT(events, ElementsAre("created", "initialized"));

    Service& service = container.Resolve<Service>();
    // With several bases, each interface sits at its own address inside the object. The cast
    // applies that offset, so equal pointers mean one shared instance.
    EXPECT_EQ(&container.Resolve<IPause>(), static_cast<IPause*>(&service));
    EXPECT_EQ(&container.Resolve<IHaptics>(), static_cast<IHaptics*>(&service));
    container.Dispose();
    EXPECT_THAT(events, ElementsAre("created", "initialized", "disposed"));
}

TEST_F(ExtensionsTest, InterfacesAndBaseDoNotBindTheClassItself) {
    ContainerExtensions::BindInterfacesAndBaseToAsDefault<Executor, ManualExecutor>(container);
    container.Start();
    // The concrete type was left unbound, and TryResolve reports that as null.
    EXPECT_EQ(container.TryResolve<ManualExecutor>(), nullptr);
    Executor& executor = container.Resolve<Executor>();
    container.Tick();
    // The tick arrives through ITickable while the object is reached through Executor. A count of
    // 1 shows that both bindings lead to the same instance.
    EXPECT_EQ(dynamic_cast<ManualExecutor&>(executor).ticks, 1);
}

TEST_F(ExtensionsTest, BaseFormsLetAFamilyResolveAsAListOfItsBase) {
    ContainerExtensions::BindInterfacesAndBaseAndSelfToAsDefault<Executor, ManualExecutor>(container);
    ContainerExtensions::BindInterfacesAndBaseTo<Executor, LevelEndExecutor>(container).AsSingle();
    container.Start();
    std::vector<Executor*> executors = container.ResolveAll<Executor>();
    ASSERT_EQ(executors.size(), 2U);
    // The list follows the order of binding, so index 0 is the manual executor, and it is the same
    // object as the one resolved by its own class.
    EXPECT_EQ(executors[0], static_cast<Executor*>(&container.Resolve<ManualExecutor>()));
    EXPECT_NE(dynamic_cast<LevelEndExecutor*>(executors[1]), nullptr);
}

TEST_F(ExtensionsTest, ShorthandsWithoutScopeLeaveTheChoiceToTheCaller) {
    ContainerExtensions::BindInterfacesAndBaseAndSelfTo<Executor, ManualExecutor>(container);
    container.Start();
    // No scope was chosen, so each Resolve builds a new object and the two addresses differ. A
    // caller who wants sharing adds AsSingle, as the test above does.
    EXPECT_NE(&container.Resolve<ManualExecutor>(), &container.Resolve<ManualExecutor>());
}

} // namespace
