/*
 * Pins down the behaviour of the dependency container: scopes, ids, parent lookup, member
 * injection, error texts, life-cycle calls and disposal. Small classes declare their injected
 * members through Describe, and the Recorder logs its constructor and its life-cycle calls to the
 * shared list "events". Most tests bind into the fixture's "Scene" container, call Start, which
 * creates the eager objects, and then compare resolved addresses or the log. Child containers
 * built on top of it stand for shorter-lived contexts. The last test covers the readable type
 * names that the error messages rely on.
 */
#include "platform/di/Container.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Shared by all tests, so the fixture empties it and a test may clear it midway to look at one
// phase.
std::vector<std::string> events;

class IFoo {
public:
    virtual ~IFoo() = default;
};

class IBar {
public:
    virtual ~IBar() = default;
};

class FooBar : public IFoo, public IBar {
public:
    FooBar() { ++created; }
    // Counts constructions, to prove that several contracts share one object; the fixture resets
    // it.
    static inline int created = 0;
};

class Service {
public:
    // The default argument lets the container make a Service when a binding gives no arguments.
    explicit Service(std::string nameValue = "service")
        : name(std::move(nameValue)) {}
    std::string name;
};

class Consumer {
public:
    Service* service = nullptr;
    IFoo* foo = nullptr;
    std::vector<Service*> services;
    std::string sceneName;
    // Four kinds of injection: a required pointer, an optional pointer that stays null, a list of
    // all matches, and a value that is looked up by type and id together.
    static void Describe(Engine::ClassInfo<Consumer>& c) {
        c.Inject("service", &Consumer::service)
            .InjectOptional("foo", &Consumer::foo)
            .Inject("services", &Consumer::services)
            .InjectOptional("sceneName", &Consumer::sceneName, "CurrSceneName");
    }
};

class OtherConsumer {
public:
    Service* service = nullptr;
    static void Describe(Engine::ClassInfo<OtherConsumer>& c) {
        c.InjectOptional("service", &OtherConsumer::service);
    }
};

class Base {
public:
    Service* service = nullptr;
    static void Describe(Engine::ClassInfo<Base>& c) { c.Inject("service", &Base::service); }
};

class Derived : public Base {
public:
    IFoo* foo = nullptr;
    static void Describe(Engine::ClassInfo<Derived, Base>& c) { c.Inject("foo", &Derived::foo); }
};

// Has no Describe of its own, so name lookup finds the one inherited from Base.
class DerivedWithoutOwn : public Base {};

class Recorder : public Di::IInitializable,
                 public Di::ITickable,
                 public Di::ILateTickable,
                 public Di::IFixedTickable,
                 public Di::IDisposable {
public:
    explicit Recorder(std::string nameValue)
        : name(std::move(nameValue)) {
        events.push_back("ctor " + name);
    }
    // Logged apart from the constructor, to show whether the container itself constructed the
    // object and when.
    void Construct() { events.push_back("construct " + name); }
    void Initialize() override { events.push_back("init " + name); }
    void Tick() override { events.push_back("tick " + name); }
    void LateTick() override { events.push_back("late " + name); }
    void FixedTick() override { events.push_back("fixed " + name); }
    void Dispose() override { events.push_back("dispose " + name); }
    std::string name;
};

using AllLifecycle = Di::TypeList<Recorder, Di::IInitializable, Di::ITickable, Di::ILateTickable,
                                  Di::IFixedTickable, Di::IDisposable>;

// Ticks; on its first tick it asks for `count` new ticking recorders, enough to move the list of
// tickables while it is being delivered.
class Summoner : public Di::ITickable {
public:
    Summoner(Di::Container* containerValue, int countValue)
        : container(containerValue)
        , count(countValue) {}
    void Tick() override {
        events.push_back("tick summoner");
        // Counts down to zero, so the first tick makes all the recorders and later ticks make
        // none.
        for (; count > 0; --count) {
            container->Resolve<Recorder>();
        }
    }
    Di::Container* container;
    int count;
};

class ContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        events.clear();
        FooBar::created = 0;
    }
    Di::Container container{"Scene"};
};

TEST_F(ContainerTest, SingleSharesOneObjectAcrossContractsAndTransientMakesNewOnes) {
    container.Bind<IFoo, IBar, FooBar>().To<FooBar>().AsSingle();
    container.Bind<Service>().AsTransient();
    container.Start();

    FooBar& concrete = container.Resolve<FooBar>();
    // The casts matter: FooBar has two polymorphic bases, so its IBar part lies at another address
    // than the object. The container has to convert the pointer for each contract and can't hand
    // out one raw address.
    EXPECT_EQ(&container.Resolve<IFoo>(), static_cast<IFoo*>(&concrete));
    EXPECT_EQ(&container.Resolve<IBar>(), static_cast<IBar*>(&concrete));
    EXPECT_EQ(FooBar::created, 1);
    EXPECT_NE(&container.Resolve<Service>(), &container.Resolve<Service>());
}

TEST_F(ContainerTest, EagerBindingsAreCreatedAtStartLazyOnesOnFirstRequest) {
    container.BindList<AllLifecycle>()
        .FromMethod([](Di::Container&) { return std::make_shared<Recorder>("lazy"); })
        .AsSingle();
    container.BindList<AllLifecycle>()
        .To<Recorder>()
        .WithArguments(std::string("eager"))
        .AsSingle()
        .NonLazy();
    container.Start();
    // The lazy binding comes first but leaves no trace at Start. The eager object is constructed,
    // injected and then initialised.
    EXPECT_THAT(events, ElementsAre("ctor eager", "construct eager", "init eager"));

    events.clear();
    container.ResolveAll<Recorder>();
    // The method's object is taken as it is: not constructed by the container; initialised at once.
    EXPECT_THAT(events, ElementsAre("ctor lazy", "init lazy"));
}

TEST_F(ContainerTest, ChildResolvesItsOwnBindingsThenItsParents) {
    container.Bind<Service>().FromValue(Service("parent")).AsSingle();
    container.Bind<FooBar>().AsSingle();
    container.Start();
    Di::Container child("Room", &container);
    child.Bind<Service>().To<Service>().WithArguments(std::string("child")).AsSingle();
    child.Start();

    EXPECT_EQ(child.Resolve<Service>().name, "child");
    EXPECT_EQ(container.Resolve<Service>().name, "parent");
    // Bound in the parent alone, so both containers give the same object.
    EXPECT_EQ(&child.Resolve<FooBar>(), &container.Resolve<FooBar>());
    // FooBar was bound under its own class only; the container does not deduce the interfaces it
    // implements.
    EXPECT_EQ(container.TryResolve<IFoo>(), nullptr);
}

// Two Service bindings don't clash when one has an id: a request without an id passes over it, and
// a request with an unknown id finds nothing instead of falling back to the plain one.
TEST_F(ContainerTest, IdsSelectBindings) {
    container.Bind<Service>().WithId("Project").FromValue(Service("project"));
    container.Bind<Service>().FromValue(Service("scene"));
    container.Start();

    EXPECT_EQ(container.Resolve<Service>("Project").name, "project");
    EXPECT_EQ(container.Resolve<Service>().name, "scene");
    EXPECT_EQ(container.TryResolve<Service>("Other"), nullptr);
}

TEST_F(ContainerTest, MembersAreInjectedByKind) {
    container.Bind<Service>().FromValue(Service("first"));
    container.Bind<Service>().WithId("second").FromValue(Service("second"));
    container.Bind<std::string>().WithId("CurrSceneName").FromValue(std::string("GameScene"));
    container.Start();
    Di::Container child("Room", &container);
    child.Bind<Service>().FromValue(Service("child"));

    // Consumer itself is not bound; Instantiate makes and injects it all the same, here in a child
    // that was not started.
    Consumer& consumer = child.Instantiate<Consumer>();
    EXPECT_EQ(consumer.service->name, "child");
    EXPECT_EQ(consumer.foo, nullptr);
    EXPECT_EQ(consumer.sceneName, "GameScene");
    // Lists: this container's bindings, then the parents', each in binding order; ids must match.
    std::vector<std::string> names;
    for (Service* service : consumer.services) {
        names.push_back(service->name);
    }
    // "second" is left out because its binding has an id and the list member asks for none.
    EXPECT_THAT(names, ElementsAre("child", "first"));
}

// The service member is required and nothing supplies it. The message has to name the contract,
// the member, the class and the container, since together they lead to the faulty binding.
TEST_F(ContainerTest, MissingRequiredMemberNamesContractMemberClassAndContext) {
    container.Bind<Consumer>().AsSingle().NonLazy();
    try {
        container.Start();
        FAIL() << "Start should have thrown";
    } catch (const Di::ResolveError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Service"));
        EXPECT_THAT(error.what(), HasSubstr("'service'"));
        EXPECT_THAT(error.what(), HasSubstr("Consumer"));
        EXPECT_THAT(error.what(), HasSubstr("'Scene'"));
    }
    EXPECT_THROW(container.Resolve<IFoo>(), Di::ResolveError);
}

// Derived passes Base to its ClassInfo, which joins the members of both classes. Both objects get
// the same Service because it is bound as single.
TEST_F(ContainerTest, BaseInjectionsComeWithTheDerivedClass) {
    container.Bind<Service>().AsSingle();
    container.Bind<IFoo, FooBar>().To<FooBar>().AsSingle();
    Derived& derived = container.Instantiate<Derived>();
    DerivedWithoutOwn& inherited = container.Instantiate<DerivedWithoutOwn>();
    EXPECT_NE(derived.service, nullptr);
    EXPECT_NE(derived.foo, nullptr);
    EXPECT_EQ(inherited.service, derived.service);
}

// The optional member of the other class stays null, and a direct request finds nothing either, as
// it has no consumer that could match the condition.
TEST_F(ContainerTest, BindingForOneConsumerIsServedOnlyToIt) {
    container.Bind<Service>().WhenInjectedInto<Consumer>().AsSingle();
    Consumer& consumer = container.Instantiate<Consumer>();
    OtherConsumer& other = container.Instantiate<OtherConsumer>();
    EXPECT_NE(consumer.service, nullptr);
    EXPECT_EQ(other.service, nullptr);
    EXPECT_EQ(container.TryResolve<Service>(), nullptr);
}

class WindowFactory;

class OverlayScreens {
public:
    WindowFactory* factory = nullptr;
    void Construct() { events.push_back("construct screens"); }
    static void Describe(Engine::ClassInfo<OverlayScreens>& c) {
        c.Inject("factory", &OverlayScreens::factory);
    }
};

class WindowFactory {
public:
    OverlayScreens* screens = nullptr;
    void Construct() { events.push_back("construct factory"); }
    static void Describe(Engine::ClassInfo<WindowFactory>& c) {
        c.Inject("screens", &WindowFactory::screens);
    }
};

// Start makes the screens first. Their member needs the factory, which is made in turn and
// receives the screens although these are not constructed yet. The factory's injection is then
// complete, so its Construct runs first and that of the screens follows. A Construct in such a
// ring can therefore meet a partner that has not had its own.
TEST_F(ContainerTest, TwoSingletonsInjectEachOtherAndDependencyIsConstructedFirst) {
    container.Bind<OverlayScreens>().AsSingle().NonLazy();
    container.Bind<WindowFactory>().AsSingle().NonLazy();
    container.Start();
    OverlayScreens& screens = container.Resolve<OverlayScreens>();
    WindowFactory& factory = container.Resolve<WindowFactory>();
    EXPECT_EQ(screens.factory, &factory);
    EXPECT_EQ(factory.screens, &screens);
    EXPECT_THAT(events, ElementsAre("construct factory", "construct screens"));
}

class SelfNeedingTransient {
public:
    SelfNeedingTransient* next = nullptr;
    static void Describe(Engine::ClassInfo<SelfNeedingTransient>& c) {
        c.Inject("next", &SelfNeedingTransient::next);
    }
};

// A transient that needs itself would go on creating objects without end, unlike two singles,
// which can share the instance already being made.
TEST_F(ContainerTest, SetUpFaultsThrowClearErrors) {
    Di::Container circular("Circular");
    circular.Bind<SelfNeedingTransient>().AsTransient();
    EXPECT_THROW(circular.Resolve<SelfNeedingTransient>(), Di::ResolveError);

    Di::Container ambiguous("Ambiguous");
    ambiguous.Bind<Service>();
    ambiguous.Bind<Service>();
    // Asking for one object is ambiguous with two equal bindings, while asking for all of them is
    // not.
    EXPECT_THROW(ambiguous.Resolve<Service>(), Di::ResolveError);
    EXPECT_EQ(ambiguous.ResolveAll<Service>().size(), 2U);

    Di::Container sourceless("Sourceless");
    sourceless.Bind<Di::IDisposable>();
    // An interface bound without a source fails at Start, before anything asks for it.
    EXPECT_THROW(sourceless.Start(), Di::ResolveError);
}

TEST_F(ContainerTest, InitializeRunsByOrderWithTiesInBindingOrder) {
    auto bindRecorder = [&](const char* name, int order) {
        container.BindList<AllLifecycle>()
            .To<Recorder>()
            .WithArguments(std::string(name))
            .AsSingle()
            .NonLazy()
            .WithInitializationOrder(order);
    };
    // Bound out of order on purpose: sorting by 0, 0, 10000 and 1000000 gives a, b, level, late,
    // and the tie at 0 keeps a before b as they were bound.
    bindRecorder("late", 1000000);
    bindRecorder("a", 0);
    bindRecorder("level", 10000);
    bindRecorder("b", 0);
    container.Start();
    std::vector<std::string> inits;
    for (const std::string& event : events) {
        // A search from the end that may match no later than position 0 is a prefix test, so it
        // keeps just the "init" entries.
        if (event.rfind("init", 0) == 0) {
            inits.push_back(event);
        }
    }
    EXPECT_THAT(inits, ElementsAre("init a", "init b", "init level", "init late"));
}

// All three bindings use the same class, so the difference lies in their contracts. "own" is
// created but gets no life-cycle call, as it is bound as a Recorder alone. "lazy" is bound for
// disposal but was not requested, so no object exists to dispose of.
TEST_F(ContainerTest, LifecycleCallsReachOnlyObjectsBoundUnderTheirContract) {
    container.BindList<AllLifecycle>().To<Recorder>().WithArguments(std::string("all")).AsSingle().NonLazy();
    container.Bind<Recorder>()
        .WithId("own")
        .To<Recorder>()
        .WithArguments(std::string("own"))
        .AsSingle()
        .NonLazy();
    container.Bind<Recorder, Di::IDisposable>()
        .WithId("lazy")
        .To<Recorder>()
        .WithArguments(std::string("lazy"))
        .AsSingle();
    container.Start();
    container.Tick();
    container.LateTick();
    container.FixedTick();
    container.Dispose();
    // The second call must add nothing to the log.
    container.Dispose();
    EXPECT_THAT(events, ElementsAre("ctor all", "construct all", "ctor own", "construct own", "init all",
                                    "tick all", "late all", "fixed all", "dispose all"));
}

// Twenty new entries are enough to make a growing list reallocate while the container is walking
// through it. The new objects must not tick in the round that made them.
TEST_F(ContainerTest, TickablesMadeDuringADeliveryWaitForTheNextOne) {
    container.Bind<Summoner, Di::ITickable>()
        .To<Summoner>()
        .WithArguments(&container, 20)
        .AsSingle()
        .NonLazy();
    container.Bind<Recorder, Di::ITickable>().To<Recorder>().WithArguments(std::string("new")).AsTransient();
    container.Start();
    container.Tick();
    EXPECT_EQ(std::count(events.begin(), events.end(), "tick new"), 0);
    events.clear();
    container.Tick();
    EXPECT_EQ(events.front(), "tick summoner");
    // The summoner's count is used up by now, so exactly the twenty from the first round tick.
    EXPECT_EQ(std::count(events.begin(), events.end(), "tick new"), 20);
    container.Dispose();
}

// Reverse order lets an object still use, in its Dispose, what was created before it. The second
// recorder is bound by the interface alone, which is enough for the call.
TEST_F(ContainerTest, DisposalRunsLatestCreatedFirst) {
    container.Bind<Recorder, Di::IDisposable>()
        .To<Recorder>()
        .WithArguments(std::string("first"))
        .AsSingle()
        .NonLazy();
    container.Bind<Di::IDisposable>()
        .To<Recorder>()
        .WithArguments(std::string("second"))
        .AsSingle()
        .NonLazy();
    container.Start();
    events.clear();
    container.Dispose();
    EXPECT_THAT(events, ElementsAre("dispose second", "dispose first"));
    // A disposed container refuses to make further objects.
    EXPECT_THROW(container.Instantiate<Service>(), std::logic_error);
}

class RoomController : public Di::IDisposable {
public:
    Recorder* sceneRecorder = nullptr;
    Di::Container* container = nullptr;
    void Dispose() override { events.push_back("dispose room"); }
    static void Describe(Engine::ClassInfo<RoomController>& c) {
        // The recorder comes from the parent container, while a container member receives the one
        // that does the injecting, here the room's own.
        c.Inject("sceneRecorder", &RoomController::sceneRecorder)
            .Inject("container", &RoomController::container);
    }
};

TEST_F(ContainerTest, ObjectContextCreatedDuringPlayResolvesTheSceneAndEndsAlone) {
    container.BindList<AllLifecycle>()
        .To<Recorder>()
        .WithArguments(std::string("scene"))
        .AsSingle()
        .NonLazy();
    container.Start();
    events.clear();
    {
        // The inner block ends the room's life: its destructor disposes of the room's objects, and
        // the absence of scene entries in the log shows that the parent's objects are left alone.
        Di::Container room("Room", &container);
        room.Bind<RoomController, Di::IDisposable>().To<RoomController>().AsSingle().NonLazy();
        room.Start();
        RoomController& controller = room.Resolve<RoomController>();
        EXPECT_EQ(controller.sceneRecorder, &container.Resolve<Recorder>());
        EXPECT_EQ(controller.container, &room);
    }
    EXPECT_THAT(events, ElementsAre("dispose room"));
    EXPECT_FALSE(container.disposed());
}

TEST_F(ContainerTest, InstancesAreNotOwnedWhenGivenAsPointers) {
    Service external("external");
    auto shared = std::make_shared<Service>("shared");
    {
        Di::Container scope("Scope");
        // A plain pointer to an object on the stack: a container that took ownership would delete
        // it at the end of the block.
        scope.Bind<Service>().FromInstance(&external);
        scope.Bind<Service>().WithId("shared").FromInstance(shared);
        scope.Start();
        EXPECT_EQ(&scope.Resolve<Service>(), &external);
        EXPECT_EQ(&scope.Resolve<Service>("shared"), shared.get());
        // The test's own share plus two held inside the scope; both of those are released with it,
        // which brings the count back to 1.
        EXPECT_EQ(shared.use_count(), 3);
    }
    EXPECT_EQ(shared.use_count(), 1);
    EXPECT_EQ(external.name, "external");
}

TEST_F(ContainerTest, RootIsOneContainerForTheProcess) {
    EXPECT_EQ(&Di::Container::root(), &Di::Container::root());
    EXPECT_EQ(Di::Container::root().parent(), nullptr);
}

} // namespace

namespace Names {
template <typename A, typename B>
struct Pair {};
// Has no definition, so its name must be obtainable from the declaration alone, without the
// complete type that typeid would need.
class OnlyDeclared;
} // namespace Names

TEST(TypeNameTest, NamesAreReadableAlsoForTemplatesAndDeclaredTypes) {
    using Declared = Names::Pair<int, Names::OnlyDeclared>;
    EXPECT_EQ(Di::TypeName<Declared>(), "Names::Pair<int, Names::OnlyDeclared>");
    EXPECT_EQ(Di::TypeName<Names::OnlyDeclared>(), "Names::OnlyDeclared");
    // Compilers differ in the space before the '*', so this holds the name to one spelling.
    EXPECT_EQ(Di::TypeName<int*>(), "int*");
}
