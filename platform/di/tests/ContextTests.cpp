/*
 * Exercises dependency injection contexts against a live engine world: when they start, what they
 * inject, how they tick, and how they end or fail. A typical test builds scene objects inside an
 * activation batch, adds an installer that fills the context's container, and lets the close of
 * the batch start the context. Small recording classes append to one shared list of events, so
 * many assertions compare the exact order of constructs, ticks and disposals. Other tests drive a
 * container directly, with no context around it. Tests that compare events must clear the list
 * first, and the behaviours which contexts inject are registered by a global environment at the
 * end.
 */
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/di/ContextTypes.h"
#include "platform/di/MemoryPool.h"
#include "platform/di/ObjectContext.h"
#include "platform/di/PoolBinder.h"
#include "platform/di/ProjectContext.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/assets/ObjectTreeReader.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

// Shared by the tests of this program run and not tied to a world, so a test that compares it
// clears it first: the fixture does so in SetUp, plain tests in their body.
std::vector<std::string> events;

struct Service {
    // The default tells a plainly constructed service from those bound with FromValue, which carry
    // names such as "project service" or "room service".
    std::string name = "scene service";
};

// Records its object's name when constructed, so the order of events shows the order in which a
// context reached its objects.
class Marker : public Engine::Behaviour, public Di::IInjectable {
public:
    // Stays null until injection, which lets tests tell an injected component from one that was
    // only added to an object.
    Service* service = nullptr;
    void Construct() { events.push_back("construct " + name()); }
    static void Describe(Engine::ClassInfo<Marker, Engine::Behaviour>& c) {
        c.Name("Marker").Inject("service", &Marker::service);
    }
};

// Counts its tick calls instead of recording them, so that only its disposal shows up in events.
class Counter : public Di::ITickable,
                public Di::ILateTickable,
                public Di::IFixedTickable,
                public Di::IDisposable {
public:
    void Tick() override { ++ticks; }
    void LateTick() override { ++lateTicks; }
    void FixedTick() override { ++fixedTicks; }
    void Dispose() override { events.push_back("dispose counter"); }
    int ticks = 0;
    int lateTicks = 0;
    int fixedTicks = 0;
};

using CounterContracts =
    Di::TypeList<Counter, Di::ITickable, Di::ILateTickable, Di::IFixedTickable, Di::IDisposable>;

// Lets a test write its bindings as a lambda where a context expects an installer object. The
// function is kept and called when the context installs, so whatever it captures by reference must
// still be alive then.
class FunctionInstaller : public Di::IInstaller {
public:
    explicit FunctionInstaller(std::function<void(Di::Container&)> install)
        : _install(std::move(install)) {}
    void InstallBindings(Di::Container& container) override { _install(container); }

private:
    std::function<void(Di::Container&)> _install;
};

std::unique_ptr<Di::IInstaller> Installer(std::function<void(Di::Container&)> install) {
    return std::make_unique<FunctionInstaller>(std::move(install));
}

class ContextTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture and drops what earlier tests recorded.
    void SetUp() override { events.clear(); }

    // Returns a scene context that has already run. Objects made before the call are in the scene
    // by then and get injected; objects made after it are too late for that pass.
    Di::SceneContext& MakeSceneContext(std::function<void(Di::Container&)> install) {
        // Holds activation back until the function returns. Without it the context could start on
        // being added, before its installer is there. The returned reference stays good because
        // the component belongs to its scene object, not to the batch.
        Engine::World::ActivationBatch batch(world);
        Engine::SceneObject* object = Engine::SceneObject::Create("SceneContext");
        auto* context = object->AddComponent<Di::SceneContext>();
        context->AddInstaller(Installer(std::move(install)));
        return *context;
    }

    // SceneObject::Create is not told which world to use, so a world has to exist before a test
    // makes its first object. The test framework builds a new fixture, and with it a new world,
    // for each test.
    Engine::World world;
};

TEST_F(ContextTest, SceneContextInjectsEveryBehaviourInHierarchyOrderIncludingInactiveOnes) {
    Engine::SceneObject* first = Engine::SceneObject::Create("first");
    first->AddComponent<Marker>();
    // A child of "first" made before "second": the expected order first, hidden, second therefore
    // goes down into children before moving on to the next root.
    Engine::SceneObject* hidden = Engine::SceneObject::Create("hidden", first->transform());
    // Switched off before the marker is added, so the marker is at no time on an active object and
    // can only be reached by a search that includes inactive ones.
    hidden->SetActive(false);
    hidden->AddComponent<Marker>();
    Engine::SceneObject::Create("second")->AddComponent<Marker>();

    MakeSceneContext([](Di::Container& container) { container.Bind<Service>().AsSingle(); });
    EXPECT_THAT(events, ElementsAre("construct first", "construct hidden", "construct second"));
    EXPECT_NE(hidden->GetComponent<Marker>()->service, nullptr);
}

TEST_F(ContextTest, SceneContextTicksFromTheFrameLoopAndDisposesWhenItEnds) {
    Di::SceneContext& context = MakeSceneContext([](Di::Container& container) {
        // One Counter is bound under its own type and four interfaces, so the instance resolved
        // below is the one that gets ticked. NonLazy has it built at the start; nothing else asks
        // for it before the first Step.
        container.BindList<CounterContracts>().To<Counter>().AsSingle().NonLazy();
    });
    ASSERT_TRUE(context.hasRun());
    world.Step(0.05f);
    Counter& counter = context.container().Resolve<Counter>();
    EXPECT_EQ(counter.ticks, 1);
    EXPECT_EQ(counter.lateTicks, 1);
    // One step gives a single Tick and LateTick, but the fixed ticks depend on how many fixed
    // intervals fit into 0.05. Only a lower bound is checked.
    EXPECT_GE(counter.fixedTicks, 2);

    // Destroying the object ends the context and disposes the counter, so neither reference may be
    // used after this line.
    Engine::DestroyImmediate(context.sceneObject());
    EXPECT_THAT(events, ElementsAre("dispose counter"));
}

TEST_F(ContextTest, SceneContainerSitsBelowTheProjectContext) {
    std::vector<std::string> order;
    // These hooks and the set-up function are static and capture the local order by reference.
    // They have to be taken out again before the test returns, or a later project context would
    // call into a dead stack frame.
    const auto pre = Di::ProjectContext::preInstall().Add([&] { order.push_back("pre"); });
    const auto post = Di::ProjectContext::postInstall().Add([&] { order.push_back("post"); });
    Di::ProjectContext::SetSetUp([&](Di::ProjectContext& project) {
        project.AddInstaller(Installer([&](Di::Container& container) {
            order.push_back("install");
            container.Bind<Service>().FromValue(Service{"project service"});
        }));
    });
    // Creating the scene context is what brings the project context into being. The hooks are
    // removed before instance() is called below, so the three recorded steps can only come from
    // here.
    Di::SceneContext& scene = MakeSceneContext([](Di::Container&) {});
    Di::ProjectContext::SetSetUp(nullptr);
    Di::ProjectContext::preInstall().Remove(pre);
    Di::ProjectContext::postInstall().Remove(post);

    EXPECT_THAT(order, ElementsAre("pre", "install", "post"));
    EXPECT_EQ(scene.container().parent(), &Di::ProjectContext::instance().container());
    // The scene binds nothing, so the lookup climbs to the project container and finds the value
    // bound there, not a new Service with its default name.
    EXPECT_EQ(scene.container().Resolve<Service>().name, "project service");
    EXPECT_EQ(Di::ProjectContext::instance().container().parent(), &Di::Container::root());
}

// Each world has its own project context, whichever world ends first.
TEST(ProjectContextWorlds, EachWorldHasItsOwnAndEndsIt) {
    // Runs the same scenario twice, once ending the older world first and once the newer.
    for (const bool firstEndsFirst : {true, false}) {
        SCOPED_TRACE(firstEndsFirst ? "first ends first" : "last ends first");
        auto first = std::make_unique<Engine::World>();
        // A handle and not a raw pointer, because it must read as null once its world has taken
        // the context away.
        Engine::Ref<Di::ProjectContext> ofFirst(&Di::ProjectContext::instance());
        auto second = std::make_unique<Engine::World>();
        // The newer world is now the current one and has no project context yet; hasInstance only
        // looks, while instance() on the next line creates one.
        EXPECT_FALSE(Di::ProjectContext::hasInstance());
        Engine::Ref<Di::ProjectContext> ofSecond(&Di::ProjectContext::instance());
        EXPECT_NE(ofFirst.get(), ofSecond.get());
        EXPECT_EQ(&ofSecond->sceneObject()->scene()->world(), second.get());

        (firstEndsFirst ? first : second).reset();
        // With firstEndsFirst true, ofFirst reads as null and ofSecond lives on; with false it is
        // the reverse.
        EXPECT_EQ(ofFirst == nullptr, firstEndsFirst);
        EXPECT_EQ(ofSecond == nullptr, !firstEndsFirst);
        EXPECT_TRUE(Di::ProjectContext::hasInstance());
        // After the older world ends, the newer one stays current. After the newer one ends, the
        // older becomes current again with the project context it had before.
        EXPECT_EQ(&Di::ProjectContext::instance(), firstEndsFirst ? ofSecond.get() : ofFirst.get());
        (firstEndsFirst ? second : first).reset();
        EXPECT_FALSE(Di::ProjectContext::hasInstance());
    }
}

// Covers a nested context that appears while the scene context is already running: it must find
// the scene as its parent, and its end must not touch the scene.
TEST_F(ContextTest, ObjectContextCreatedDuringPlayInjectsItsOwnSubtreeFromItsContainer) {
    Di::SceneContext& scene = MakeSceneContext([](Di::Container& container) {
        container.Bind<Service>().AsSingle();
        container.BindList<CounterContracts>().To<Counter>().AsSingle().NonLazy();
    });
    world.Step(0.02f);
    events.clear();

    Engine::SceneObject* room = nullptr;
    {
        Engine::World::ActivationBatch batch(world);
        room = Engine::SceneObject::Create("Room");
        auto* context = room->AddComponent<Di::ObjectContext>();
        // Service is bound in the scene as well. The visitor must get the binding nearest to it,
        // which is the one made here.
        context->AddInstaller(Installer(
            [](Di::Container& container) { container.Bind<Service>().FromValue(Service{"room service"}); }));
        Engine::SceneObject::Create("visitor", room->transform())->AddComponent<Marker>();
    }
    auto* context = room->GetComponent<Di::ObjectContext>();
    // The batch has closed, so the room context has run without an explicit call to Run.
    ASSERT_TRUE(context->hasRun());
    EXPECT_EQ(context->container().parent(), &scene.container());
    Marker* visitor = room->GetComponentInChildren<Marker>();
    EXPECT_EQ(visitor->service->name, "room service");
    EXPECT_THAT(events, ElementsAre("construct visitor"));

    Engine::DestroyImmediate(room);
    EXPECT_FALSE(scene.hasEnded());
    // The scene's counter would have added "dispose counter" if ending the room had also disposed
    // the scene's container. The unchanged list shows that it did not.
    EXPECT_THAT(events, ElementsAre("construct visitor"));
}

TEST_F(ContextTest, SceneContextLeavesTheSubtreeOfAnObjectContextToIt) {
    Engine::SceneObject* room = nullptr;
    {
        Engine::World::ActivationBatch batch(world);
        room = Engine::SceneObject::Create("Room");
        auto* context = room->AddComponent<Di::ObjectContext>();
        // Keeps the room from starting when the batch closes, so its marker is still waiting when
        // the scene context goes through the scene.
        context->autoRun = false;
        Engine::SceneObject::Create("inRoom", room->transform())->AddComponent<Marker>();
        Engine::SceneObject::Create("inScene")->AddComponent<Marker>();
    }
    MakeSceneContext([](Di::Container& container) { container.Bind<Service>().AsSingle(); });
    // The scene context skips inRoom even though the room has not run: having an ObjectContext
    // above it is enough to leave the subtree alone.
    EXPECT_THAT(events, ElementsAre("construct inScene"));
    // The room has no installer of its own, so the Service for inRoom comes from the scene
    // container above it. This is why the scene has to run first.
    room->GetComponent<Di::ObjectContext>()->Run();
    EXPECT_THAT(events, ElementsAre("construct inScene", "construct inRoom"));
}

// Not marked IInjectable, unlike Marker. It gets its service because the container itself creates
// it.
class Host : public Engine::Behaviour {
public:
    Service* service = nullptr;
    static void Describe(Engine::ClassInfo<Host, Engine::Behaviour>& c) {
        c.Inject("service", &Host::service);
    }
};

// An empty component, used where a test only cares whether and how a component is found.
class Camera : public Engine::Behaviour {};

// Uses a bare container to cover the ways of obtaining a component: on a new object, from the
// existing hierarchy, and from a copy made by a function.
TEST_F(ContextTest, ComponentSources) {
    Engine::SceneObject* inactive = Engine::SceneObject::Create("inactiveCamera");
    inactive->SetActive(false);
    inactive->AddComponent<Camera>();
    Di::Container container("Scene");
    container.Bind<Service>().AsSingle();
    container.Bind<Host>().FromNewComponentOnNewSceneObject("EngineEventProvider").AsSingle();
    // The flag says whether inactive objects count. The only camera sits on an inactive object, so
    // "any" finds it and "active" throws. The ids keep the two bindings of the same type apart.
    container.Bind<Camera>().WithId("any").FromComponentInHierarchy(true).AsSingle();
    container.Bind<Camera>().WithId("active").FromComponentInHierarchy(false).AsSingle();
    container.Bind<Marker>()
        .FromComponentInNewCopy([] {
            Engine::SceneObject* copy = Engine::SceneObject::Create("copy");
            // The child and its marker are made before the marker on the root, yet the root is
            // constructed first. Injection follows the hierarchy, not the order in which
            // components were added.
            Engine::SceneObject::Create("part", copy->transform())->AddComponent<Marker>();
            copy->AddComponent<Marker>();
            return copy;
        })
        .AsSingle();

    Host& host = container.Resolve<Host>();
    EXPECT_EQ(host.name(), "EngineEventProvider");
    EXPECT_NE(host.service, nullptr);
    EXPECT_EQ(&container.Resolve<Camera>("any"), inactive->GetComponent<Camera>());
    EXPECT_THROW(container.Resolve<Camera>("active"), Di::ResolveError);

    Marker& marker = container.Resolve<Marker>();
    // Both objects of the copy carry a Marker; the binding serves the one on the root and not the
    // one on the part.
    EXPECT_EQ(marker.name(), "copy");
    EXPECT_THAT(events, ElementsAre("construct copy", "construct part"));
    // AsSingle keeps the first result, so the second request makes no further copy.
    EXPECT_EQ(&container.Resolve<Marker>(), &marker);
}

} // namespace

namespace {

class Coin : public Engine::Behaviour, public Di::IInjectable {
public:
    Service* service = nullptr;
    static void Describe(Engine::ClassInfo<Coin, Engine::Behaviour>& c) {
        c.Name("Coin").Inject("service", &Coin::service);
    }
};

// Gives the pool a type of its own to be bound and resolved by.
class CoinPool : public Di::MemoryPool<Coin> {};

// Covers copies of an existing object, both as pool items and as a single binding, and where each
// ends up in the hierarchy.
TEST(CopySourceTest, PoolItemsAreInjectedCopiesKeptUnderTheNamedGroup) {
    Engine::World world;
    Engine::Register<Coin>();
    Engine::SceneObject* original = Engine::SceneObject::Create("Coin");
    original->AddComponent<Coin>();
    Di::Container container("GameScene");
    container.Bind<Service>().AsSingle();
    Di::BindMemoryPool<CoinPool>(container)
        .WithInitialSize(2)
        .FromComponentInNewCopyOf(*original)
        .UnderTransformGroup("GameCurrencyPool");
    // Same source but no transform group, so this copy is expected at the root of the scene, as
    // checked below.
    container.Bind<Coin>().WithId("single").FromComponentInNewCopyOf(*original).AsSingle();

    CoinPool& pool = container.Resolve<CoinPool>();
    // Resolving the pool is enough to fill it to its initial size, before the first Spawn.
    EXPECT_EQ(pool.numInactive(), 2U);
    Coin* coin = pool.Spawn();
    EXPECT_NE(coin, original->GetComponent<Coin>());
    EXPECT_NE(coin->service, nullptr);
    ASSERT_NE(coin->transform()->parent(), nullptr);
    Engine::SceneObject* group = coin->transform()->parent()->sceneObject();
    EXPECT_EQ(group->name(), "GameCurrencyPool");
    // A spawned coin stays under the group: one active and one free item make the 2 children.
    EXPECT_EQ(group->childCount(), 2U);
    EXPECT_EQ(group->transform()->parent(), nullptr);

    Coin& single = container.Resolve<Coin>("single");
    EXPECT_EQ(single.sceneObject()->parent(), nullptr);
    EXPECT_NE(single.service, nullptr);
}

// Covers a pool that outlives its items, as when their scene goes away while the container stays.
TEST(CopySourceTest, FreeItemsTheEngineDestroyedAreDroppedFromThePool) {
    Engine::World world;
    Engine::Register<Coin>();
    Engine::SceneObject* original = Engine::SceneObject::Create("Coin");
    original->AddComponent<Coin>();
    Di::Container container("Project");
    container.Bind<Service>().AsSingle();
    Di::BindMemoryPool<CoinPool>(container)
        .WithInitialSize(2)
        .FromComponentInNewCopyOf(*original)
        .UnderTransformGroup("GameCurrencyPool");
    CoinPool& pool = container.Resolve<CoinPool>();
    Engine::Ref<Coin> active = pool.Spawn();
    // Looked up before the destruction, since the group can only be reached through a living coin.
    Engine::SceneObject* group = active->transform()->parent()->sceneObject();

    // The group goes with its scene, and the free item with it.
    Engine::DestroyImmediate(group);
    // Of the 2 initial items one was spawned, which left 1 free. It was destroyed with the group,
    // so the pool must not offer it any more.
    EXPECT_EQ(pool.numInactive(), 0U);
    Engine::Ref<Coin> fresh = pool.Spawn();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->service, nullptr);
    // The old group is gone, so the pool had to make another one under the same name for the new
    // item.
    EXPECT_EQ(fresh->transform()->parent()->sceneObject()->name(), "GameCurrencyPool");
    // The first coin was destroyed without being handed back and still counts as active: 1 for it
    // and 1 for the fresh coin.
    EXPECT_EQ(pool.numActive(), 2U);
}

} // namespace

namespace {

// Records each stage of its life, which shows which stages a failed start still reaches.
class LifeProbe : public Di::IInitializable, public Di::ITickable, public Di::IDisposable {
public:
    void Construct() { events.push_back("construct probe"); }
    void Initialize() override { events.push_back("initialize probe"); }
    void Tick() override { events.push_back("tick probe"); }
    void Dispose() override { events.push_back("dispose probe"); }
};

// Needs a LifeProbe, so injecting the first of these forces the probe to be built: "construct
// probe" comes before "construct first".
class ProbeUser : public Engine::Behaviour, public Di::IInjectable {
public:
    LifeProbe* probe = nullptr;
    void Construct() { events.push_back("construct " + name()); }
    static void Describe(Engine::ClassInfo<ProbeUser, Engine::Behaviour>& c) {
        c.Name("ContextTestProbeUser").Inject("probe", &ProbeUser::probe);
    }
};

// Bound nowhere, so a member that asks for it makes the injection fail.
struct Missing {};

// Its injection fails before Construct is called, so its name must not turn up in events.
class Broken : public Engine::Behaviour, public Di::IInjectable {
public:
    Missing* missing = nullptr;
    void Construct() { events.push_back("construct " + name()); }
    static void Describe(Engine::ClassInfo<Broken, Engine::Behaviour>& c) {
        c.Name("ContextTestBroken").Inject("missing", &Broken::missing);
    }
};

TEST(ContextFailureTest, AContextThatFailsToStartEndsWithoutStartingOrTickingAnything) {
    events.clear();
    Engine::World world;
    // Has to exist before the batch closes, since that is when the failure is logged.
    Log::Capture log;
    Engine::SceneObject* room = nullptr;
    {
        Engine::World::ActivationBatch batch(world);
        room = Engine::SceneObject::Create("Room");
        room->AddComponent<Di::ObjectContext>()->AddInstaller(Installer([](Di::Container& container) {
            // Not marked NonLazy: the probe is built only because a ProbeUser asks for it, which
            // happens before the fault.
            container.Bind<LifeProbe, Di::IInitializable, Di::ITickable, Di::IDisposable>()
                .To<LifeProbe>()
                .AsSingle();
            container.Bind<Service>().AsSingle();
        }));
        // The order of the three children matters. The first is injected, the second fails, and
        // the third shows that the pass stops there.
        Engine::SceneObject::Create("first", room->transform())->AddComponent<ProbeUser>();
        Engine::SceneObject::Create("broken", room->transform())->AddComponent<Broken>();
        Engine::SceneObject::Create("after", room->transform())->AddComponent<ProbeUser>();
    }
    // The fault does not escape from the close of the batch as an exception; the test learns of it
    // from the log and from the state of the context.
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Context 'Room' failed to start"));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "for member 'missing' of"));
    auto* context = room->GetComponent<Di::ObjectContext>();
    EXPECT_TRUE(context->hasEnded());
    EXPECT_FALSE(context->container().started());
    world.Step(0.05f);
    // What was constructed before the fault is disposed; nothing is initialised or ticked, and
    // neither the broken behaviour nor the ones after it are constructed.
    EXPECT_THAT(events, ElementsAre("construct probe", "construct first", "dispose probe"));

    // Nothing more is made in the ended context, also for a context below it.
    {
        Engine::World::ActivationBatch batch(world);
        // The ended room still has a binding for Service, so the marker's need could have been
        // met. The start fails because the parent context has ended.
        Engine::SceneObject* visitor = Engine::SceneObject::Create("Visitor", room->transform());
        visitor->AddComponent<Di::ObjectContext>();
        visitor->AddComponent<Marker>();
    }
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Context 'Visitor' failed to start"));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Context 'Room' has ended"));
    EXPECT_THAT(events, ElementsAre("construct probe", "construct first", "dispose probe"));
}

// A single binding keeps its first result. This makes sure that a copy which failed half way is
// not kept as that result.
TEST(ContextFailureTest, ACopyWhoseInjectionFailedIsNotServedLater) {
    events.clear();
    Engine::World world;
    Di::Container container("GameScene");
    container.Bind<Marker>()
        .FromComponentInNewCopy([] {
            Engine::SceneObject* copy = Engine::SceneObject::Create("copy");
            copy->AddComponent<Marker>();
            return copy;
        })
        .AsSingle();
    EXPECT_THROW(container.Resolve<Marker>(), Di::ResolveError);
    // Service is not bound, so the second request has to fail like the first instead of returning
    // the Marker left by it. The empty list of events shows that Construct ran neither time.
    EXPECT_THROW(container.Resolve<Marker>(), Di::ResolveError);
    EXPECT_TRUE(events.empty());
}

// The context has no installer, so the marker on its own object cannot get its service. As the
// engine started the context, the log has to name both the context and the member.
TEST(ContextFailureTest, AContextStartedByTheEngineLogsItsSetUpFault) {
    Engine::World world;
    Log::Capture log;
    Engine::SceneObject* room = nullptr;
    {
        Engine::World::ActivationBatch batch(world);
        room = Engine::SceneObject::Create("Room");
        room->AddComponent<Di::ObjectContext>();
        room->AddComponent<Marker>();
    }
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Context 'Room' failed to start"));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "for member 'service' of"));
    EXPECT_FALSE(room->GetComponent<Di::ObjectContext>()->container().started());
}

} // namespace

namespace {

// Records disposal and counts ticks, and does not ask for injection.
class TickingView : public Engine::Behaviour, public Di::ITickable, public Di::IDisposable {
public:
    void Tick() override { ++ticks; }
    void Dispose() override { events.push_back("dispose view"); }
    int ticks = 0;
};

// The container refers to a component whose life the engine decides. Once that component is gone,
// the container must treat the binding as empty.
TEST(ComponentLifecycleTest, ComponentsDestroyedByTheEngineAreNeitherTickedNorDisposed) {
    events.clear();
    Engine::World world;
    Engine::SceneObject* object = Engine::SceneObject::Create("View");
    object->AddComponent<TickingView>();
    Di::Container container("GameScene");
    // NonLazy has the component looked up at Start, so the container already has it for ticking
    // and disposing when the object is destroyed.
    container.Bind<TickingView, Di::ITickable, Di::IDisposable>()
        .FromComponentInHierarchy()
        .AsSingle()
        .NonLazy();
    container.Start();
    container.Tick();
    EXPECT_EQ(object->GetComponent<TickingView>()->ticks, 1);

    Engine::DestroyImmediate(object);
    // TryResolve answers with null and ResolveAll leaves the entry out; neither hands back the
    // destroyed component.
    EXPECT_EQ(container.TryResolve<TickingView>(), nullptr);
    EXPECT_TRUE(container.ResolveAll<Di::ITickable>().empty());
    // Both calls would reach a destroyed object if the container still kept it for delivery. No
    // "dispose view" may be recorded.
    container.Tick();
    container.Dispose();
    EXPECT_TRUE(events.empty());
}

} // namespace

namespace {

TEST(ComponentBindingTest, AComponentBindingWithoutAComponentSourceFailsTheStart) {
    Engine::World world;
    Di::Container container("GameScene");
    // No source says where the camera comes from, and the container does not make one up. NonLazy
    // moves the error to Start; otherwise it would wait for the first request.
    container.Bind<Camera>().AsSingle().NonLazy();
    EXPECT_THROW(container.Start(), Di::ResolveError);
}

} // namespace

namespace {

TEST(ContextTypesTest, AnAuthoredSceneContextRunsWhenItsTreeIsBuilt) {
    Engine::World world;
    Di::RegisterContextTypes();
    // The repeat is deliberate: registering the context types twice has to be accepted.
    Di::RegisterContextTypes();
    Engine::Register<Marker>();
    Log::Capture log;
    Engine::ObjectTreeReader reader("GameScene.json");
    reader.Add(Engine::Json::Parse(R"({"name": "Context", "components": [{"type": "SceneContext"}],
        "children": [{"name": "marker", "components": [{"type": "Marker"}]}]})"),
               nullptr);
    // The result is 0 although the context fails to start; that failure is reported through the
    // log.
    EXPECT_EQ(reader.Finish(), 0);
    // No installer binds the marker's service: the context ran, and its start failed saying why.
    EXPECT_TRUE(log.Contains(Log::Level::Error, "for member 'service' of"));
    // The context goes by 'Untitled' here, and neither by its object's name, "Context", nor by the
    // name given to the reader.
    EXPECT_TRUE(log.Contains(Log::Level::Error, "in context 'Untitled'"));
}

// Covers autoRun set from authored data: building the tree must leave the context idle, so that
// code can still add bindings.
TEST(ContextTypesTest, AContextAuthoredNotToRunWaitsForItsInstallers) {
    Engine::World world;
    Di::RegisterContextTypes();
    Engine::Register<Marker>();
    Engine::ObjectTreeReader reader("GameScene.json");
    Engine::SceneObject* root = reader.Add(
        Engine::Json::Parse(
            R"({"name": "Context", "components": [{"type": "SceneContext", "fields": {"autoRun": false}}],
            "children": [{"name": "marker", "components": [{"type": "Marker"}]}]})"),
        nullptr);
    EXPECT_EQ(reader.Finish(), 0);
    auto* context = root->GetComponent<Di::SceneContext>();
    EXPECT_FALSE(context->hasRun());
    // Has to come before Run, which installs the bindings and then injects the marker below.
    context->AddInstaller(Installer([](Di::Container& container) { container.Bind<Service>().AsSingle(); }));
    context->Run();
    EXPECT_NE(root->GetComponentInChildren<Marker>()->service, nullptr);
}

// The inner context has autoRun left on, while the outer one is authored not to run. "Level"
// between them has no context, so the search for a parent has to go past it.
TEST(ContextTypesTest, AnObjectContextWokenBelowAContextThatHasNotRunWaitsForItToStart) {
    Engine::World world;
    Di::RegisterContextTypes();
    Engine::Register<Marker>();
    events.clear();
    Engine::ObjectTreeReader reader("GameScene.json");
    Engine::SceneObject* root = reader.Add(
        Engine::Json::Parse(
            R"({"name": "Context", "components": [{"type": "SceneContext", "fields": {"autoRun": false}}],
            "children": [{"name": "Level", "children": [
              {"name": "Castaway", "components": [{"type": "ObjectContext"}],
               "children": [{"name": "body", "components": [{"type": "Marker"}]}]}]}]})"),
        nullptr);
    EXPECT_EQ(reader.Finish(), 0);
    auto* inner = root->GetComponentInChildren<Di::ObjectContext>();
    // Its parent's bindings are not there yet: it has not run, nothing is injected.
    EXPECT_FALSE(inner->hasRun());
    EXPECT_TRUE(events.empty());

    auto* context = root->GetComponent<Di::SceneContext>();
    context->AddInstaller(Installer([](Di::Container& container) { container.Bind<Service>().AsSingle(); }));
    // Running the outer context also starts the waiting inner one; nobody calls Run on it. The
    // inner one has no installer, so its Service comes from the outer container.
    context->Run();
    EXPECT_TRUE(inner->hasRun());
    // A single entry: the body is injected by the inner context and not a second time by the outer
    // one.
    EXPECT_THAT(events, ElementsAre("construct body"));
    EXPECT_NE(root->GetComponentInChildren<Marker>()->service, nullptr);
}

} // namespace

namespace {

// An interface with no tie to the engine, so a pointer to it does not tell whether a component or
// a plain object stands behind it.
class IView {
public:
    virtual ~IView() = default;
};

// A component that also implements the interface. The engine decides when it dies.
class View : public Engine::Behaviour, public IView {};

// Implements the same interface without being a component, so it lives as long as the container
// that made it.
struct Plain : IView {};

// Takes the same component in three ways: by its class, by an interface, and in a list of that
// interface.
class ViewUser {
public:
    Engine::Ref<View> view;
    Engine::Ref<IView> asInterface;
    std::vector<Engine::Ref<IView>> all;
    static void Describe(Engine::ClassInfo<ViewUser>& c) {
        c.Inject("view", &ViewUser::view)
            .Inject("asInterface", &ViewUser::asInterface)
            .Inject("all", &ViewUser::all);
    }
};

TEST(ComponentInjectionTest, ComponentsAreHeldThroughHandlesThatReadAsNullOnceTheEngineDestroysThem) {
    Engine::World world;
    Engine::SceneObject* object = Engine::SceneObject::Create("View");
    View* view = object->AddComponent<View>();
    Di::Container scene("GameScene");
    // One existing component is bound under both types, so all three members below must lead to
    // the same object.
    scene.Bind<View, IView>().FromInstance(view);
    ViewUser& user = scene.Instantiate<ViewUser>();

    EXPECT_EQ(user.view.get(), view);
    EXPECT_EQ(user.asInterface.get(), static_cast<IView*>(view));
    // Asserted and not just expected, because the next line and the later check index the first
    // element.
    ASSERT_EQ(user.all.size(), 1U);
    EXPECT_EQ(user.all[0].get(), static_cast<IView*>(view));

    Engine::DestroyImmediate(object);
    EXPECT_EQ(user.view, nullptr);
    EXPECT_EQ(user.asInterface, nullptr);
    // The list keeps its one entry; only the handle in it now reads as null.
    EXPECT_EQ(user.all[0], nullptr);
    // Dereferencing such a handle throws instead of reaching into the destroyed object.
    EXPECT_THROW(static_cast<void>(*user.asInterface), Engine::MissingReferenceError);
}

class PlainUser {
public:
    Engine::Ref<IView> plain;
    static void Describe(Engine::ClassInfo<PlainUser>& c) { c.Inject("plain", &PlainUser::plain); }
};

TEST(ComponentInjectionTest, AHandleToAPlainObjectReadsAsNullOnceItsContainerIsDestroyed) {
    // Declared outside the block so that it outlives the container and its handle can be read
    // afterwards.
    PlainUser user;
    {
        Di::Container scene("GameScene");
        scene.Bind<IView>().To<Plain>().AsSingle();
        // Fills an object that the container neither made nor keeps.
        scene.Inject(user);
        EXPECT_EQ(user.plain.get(), &scene.Resolve<IView>());
    }
    EXPECT_EQ(user.plain, nullptr);
}

// Holds raw pointers, which cannot tell when a component has been destroyed. The list is filled
// from bindings with the id "list", apart from the single view.
class RawViewUser {
public:
    IView* view = nullptr;
    std::vector<IView*> views;
    static void Describe(Engine::ClassInfo<RawViewUser>& c) {
        // Optional covers a binding that is not there. It does not let a component through: the
        // second case below still has to throw.
        c.InjectOptional("view", &RawViewUser::view).Inject("views", &RawViewUser::views, "list");
    }
};

TEST(ComponentInjectionTest, ARawPointerMemberIsRefusedAComponentButTakesPlainObjects) {
    Engine::World world;
    View* view = Engine::SceneObject::Create("View")->AddComponent<View>();
    struct Case {
        const char* name;
        bool componentAsOne;
        bool componentInList;
        // The quoted member name expected in the error, or null where the injection has to
        // succeed.
        const char* refusedMember;
    };
    for (const Case& testCase :
         {Case{"plain objects", false, false, nullptr}, Case{"a component", true, false, "'view'"},
          Case{"a component in a list", false, true, "'views'"}}) {
        SCOPED_TRACE(testCase.name);
        Di::Container scene("GameScene");
        if (testCase.componentAsOne) {
            scene.Bind<IView>().FromInstance(view);
        } else {
            scene.Bind<IView>().To<Plain>().AsSingle();
        }
        scene.Bind<IView>().WithId("list").To<Plain>().AsSingle();
        if (testCase.componentInList) {
            // Added next to a plain object, so the list would hold two entries. A single component
            // among them is enough to refuse the whole member.
            scene.Bind<IView>().WithId("list").FromInstance(view);
        }
        RawViewUser user;
        if (testCase.refusedMember == nullptr) {
            scene.Inject(user);
            EXPECT_EQ(user.view, &scene.Resolve<IView>());
            // With no component bound, the list holds just the one Plain bound under its id.
            EXPECT_EQ(user.views.size(), 1U);
            continue;
        }
        try {
            scene.Inject(user);
            // Reached only if Inject did not throw. The exception is caught by hand because its
            // text is checked too: it has to name the member and the class, and point to
            // Engine::Ref.
            ADD_FAILURE() << "the injection should fail";
        } catch (const Di::ResolveError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(testCase.refusedMember));
            EXPECT_THAT(error.what(), ::testing::HasSubstr("RawViewUser"));
            EXPECT_THAT(error.what(), ::testing::HasSubstr("Engine::Ref"));
        }
    }
}

} // namespace

namespace {

enum class Step { Initialize, Tick, LateTick, FixedTick, Dispose };
enum class Action { EndContext, DestroyContextObject };

// Ends or destroys its own context from one of its lifecycle calls; every call is recorded.
class ContextBreaker : public Di::IInitializable,
                       public Di::ITickable,
                       public Di::ILateTickable,
                       public Di::IFixedTickable,
                       public Di::IDisposable {
public:
    // The context is kept as a raw pointer, and step and action have no effect if it is null, so a
    // witness can be given the same values as the breaker.
    ContextBreaker(std::string nameValue, Di::Context* contextValue, Step stepValue, Action actionValue)
        : name(std::move(nameValue))
        , context(contextValue)
        , step(stepValue)
        , action(actionValue) {}

    void Initialize() override { Call(Step::Initialize, "initialize"); }
    void Tick() override { Call(Step::Tick, "tick"); }
    void LateTick() override { Call(Step::LateTick, "late tick"); }
    void FixedTick() override { Call(Step::FixedTick, "fixed tick"); }
    void Dispose() override { Call(Step::Dispose, "dispose"); }

    std::string name;
    Di::Context* context; // nullptr: a witness that breaks nothing
    Step step;
    Action action;

private:
    // Records first and acts second, so the call that ends the context appears in events before
    // the disposals it causes.
    void Call(Step called, const std::string& what) {
        events.push_back(what + " " + name);
        if (context == nullptr || called != step) {
            return;
        }
        Di::Context* target = context;
        // Cleared before acting, because ending the context disposes this same object and comes
        // back into Call. With step set to Dispose it would otherwise end the context again from
        // inside its own end.
        context = nullptr;
        if (action == Action::EndContext) {
            target->End();
        } else {
            // The context may be gone after this, so nothing below uses it, nor a member of this
            // object.
            Engine::DestroyImmediate(target->sceneObject());
        }
    }
};

using BreakerContracts =
    Di::TypeList<Di::IInitializable, Di::ITickable, Di::ILateTickable, Di::IFixedTickable, Di::IDisposable>;

TEST(ContextReentryTest, ACallThatEndsOrDestroysItsContextStopsTheDeliveryItIsPartOf) {
    struct Case {
        const char* name;
        Step step;
        Action action;
        std::vector<std::string> expected;
    };
    // The breaker ends the context in its own Initialize, so the witness is never initialised. It
    // is disposed all the same, and before the breaker: disposal runs against the order of
    // binding.
    const std::vector<std::string> endedAtInitialize = {"initialize breaker", "dispose witness",
                                                        "dispose breaker"};
    // A step of 0.02 brings one fixed tick to each object and then the ticks. The breaker ends the
    // context in its Tick, so the witness gets no Tick, and the second Step adds nothing.
    const std::vector<std::string> endedAtTick = {
        "initialize breaker", "initialize witness", "fixed tick breaker", "fixed tick witness",
        "tick breaker",       "dispose witness",    "dispose breaker"};
    // Each list stops at the breaker's chosen call, followed by the two disposals. For LateTick
    // both objects get their Tick first, which gives 9 entries; for FixedTick the witness misses
    // even that fixed tick, which leaves 5.
    const std::vector<Case> cases = {
        {"Initialize ends", Step::Initialize, Action::EndContext, endedAtInitialize},
        {"Initialize destroys", Step::Initialize, Action::DestroyContextObject, endedAtInitialize},
        {"Tick ends", Step::Tick, Action::EndContext, endedAtTick},
        {"Tick destroys", Step::Tick, Action::DestroyContextObject, endedAtTick},
        {"LateTick destroys",
         Step::LateTick,
         Action::DestroyContextObject,
         {"initialize breaker", "initialize witness", "fixed tick breaker", "fixed tick witness",
          "tick breaker", "tick witness", "late tick breaker", "dispose witness", "dispose breaker"}},
        {"FixedTick destroys",
         Step::FixedTick,
         Action::DestroyContextObject,
         {"initialize breaker", "initialize witness", "fixed tick breaker", "dispose witness",
          "dispose breaker"}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        events.clear();
        Engine::World world;
        Engine::Ref<Engine::SceneObject> object;
        {
            Engine::World::ActivationBatch batch(world);
            object = Engine::SceneObject::Create("Room");
            auto* context = object->AddComponent<Di::ObjectContext>();
            // Captured by value, since the installer keeps the function beyond this block. The
            // pointer is needed inside it to tell the breaker which context to end.
            context->AddInstaller(Installer([context, testCase](Di::Container& container) {
                // Bound before the witness so that it receives each call first. In the other order
                // the witness would be served before the break and prove nothing.
                container.BindList<BreakerContracts>()
                    .FromInstance(
                        std::make_shared<ContextBreaker>("breaker", context, testCase.step, testCase.action))
                    .NonLazy();
                container.BindList<BreakerContracts>()
                    .FromInstance(
                        std::make_shared<ContextBreaker>("witness", nullptr, testCase.step, testCase.action))
                    .NonLazy();
            }));
        }
        world.Step(0.02f);
        // Checks that the ended context gets no calls in later frames either.
        world.Step(0.02f);
        // Where the breaker only ended the context, its object still exists here. Destroying it
        // must not dispose the two objects a second time.
        Engine::DestroyImmediate(object.get());
        EXPECT_EQ(events, testCase.expected);
    }
}

// Here the context's object is destroyed from within the disposal itself, while another object is
// still waiting for its turn.
TEST(ContextReentryTest, ADisposeThatDestroysItsContextLeavesTheRestToBeDisposedByTheContainer) {
    events.clear();
    Engine::World world;
    Engine::Ref<Engine::SceneObject> object;
    Di::ObjectContext* context = nullptr;
    {
        Engine::World::ActivationBatch batch(world);
        object = Engine::SceneObject::Create("Room");
        context = object->AddComponent<Di::ObjectContext>();
        context->AddInstaller(Installer([context](Di::Container& container) {
            // Bound first and therefore disposed last: it is the one still waiting when the
            // breaker destroys the context.
            container.BindList<BreakerContracts>()
                .FromInstance(std::make_shared<ContextBreaker>("first", nullptr, Step::Dispose,
                                                               Action::DestroyContextObject))
                .NonLazy();
            container.BindList<BreakerContracts>()
                .FromInstance(std::make_shared<ContextBreaker>("breaker", context, Step::Dispose,
                                                               Action::DestroyContextObject))
                .NonLazy();
        }));
    }
    // Drops the entries from initialisation, so that only the disposals are compared.
    events.clear();
    // The context is destroyed during this call, so the pointer must not be used after it.
    context->End();
    EXPECT_TRUE(object.isDestroyed());
    EXPECT_THAT(events, ElementsAre("dispose breaker", "dispose first"));
}

} // namespace

namespace {

// Destroys its target from its Construct.
class Destroyer : public Engine::Behaviour, public Di::IInjectable {
public:
    // Typed as the common base, so that it can point to a component as well as to a scene object.
    Engine::Ref<Engine::Object> target;
    static void Describe(Engine::ClassInfo<Destroyer, Engine::Behaviour>& c) {
        c.Name("ContextTestDestroyer");
    }
    void Construct() {
        events.push_back("destroyer");
        // Destroys at once and not at the end of the frame, so the target is already gone when the
        // injection pass moves on.
        Engine::DestroyImmediate(target.get());
    }
};

// A plain class built by the container, which gives the test no instance to set up beforehand. The
// target is therefore static, and the test has to reset it.
class ContextObjectKiller {
public:
    static inline Engine::Ref<Engine::SceneObject> target;
    void Construct() {
        events.push_back("killer");
        Engine::DestroyImmediate(target.get());
    }
};

// Checks that a pass over a subtree copes with parts of it vanishing while it runs, up to the loss
// of the context's own object.
TEST(ContextReentryTest, AConstructThatDestroysWhatIsStillToBeInjectedSkipsIt) {
    enum class Target { SiblingComponent, LaterChild, OwnObject, ContextObjectAtStart };
    struct Case {
        const char* name;
        Target target;
        std::vector<std::string> expected;
    };
    // The room carries a Destroyer, then a Marker, and has a child with a Marker. Killing the
    // sibling leaves only the child's construct, killing the child only the room's, killing the
    // room neither. The last case has no Destroyer: both markers are constructed before the eager
    // binding is built, and the witness bound after it records nothing.
    const std::vector<Case> cases = {
        {"a later component of the object", Target::SiblingComponent, {"destroyer", "construct child"}},
        {"a later child", Target::LaterChild, {"destroyer", "construct Room"}},
        {"the context's own object", Target::OwnObject, {"destroyer"}},
        {"the context's object, from an eager binding",
         Target::ContextObjectAtStart,
         {"construct Room", "construct child", "killer"}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        events.clear();
        Engine::World world;
        Engine::Ref<Engine::SceneObject> room;
        {
            Engine::World::ActivationBatch batch(world);
            room = Engine::SceneObject::Create("Room");
            room->AddComponent<Di::ObjectContext>()->AddInstaller(Installer(
                [eager = testCase.target == Target::ContextObjectAtStart](Di::Container& container) {
                    container.Bind<Service>().AsSingle();
                    if (eager) {
                        container.Bind<ContextObjectKiller>().AsSingle().NonLazy();
                        container.BindList<BreakerContracts>()
                            .FromInstance(std::make_shared<ContextBreaker>("witness", nullptr, Step::Tick,
                                                                           Action::EndContext))
                            .NonLazy();
                    }
                }));
            // Added before the Marker so that its Construct runs first and finds the sibling still
            // waiting. It is null in the last case, whose branch below does not use it.
            Destroyer* destroyer =
                testCase.target == Target::ContextObjectAtStart ? nullptr : room->AddComponent<Destroyer>();
            Marker* sibling = room->AddComponent<Marker>();
            Engine::SceneObject* child = Engine::SceneObject::Create("child", room->transform());
            child->AddComponent<Marker>();
            // The targets have to be set inside this block, because the context starts as the
            // batch closes.
            switch (testCase.target) {
            case Target::SiblingComponent:
                destroyer->target = sibling;
                break;
            case Target::LaterChild:
                destroyer->target = child;
                break;
            case Target::OwnObject:
                destroyer->target = room.get();
                break;
            case Target::ContextObjectAtStart:
                ContextObjectKiller::target = room;
                break;
            }
        }
        // Gives a context that survived wrongly the chance to tick the witness, which would show
        // up in events.
        world.Step(0.02f);
        EXPECT_EQ(events, testCase.expected);
        // The room is gone in the two cases that destroy the context's object, and still there
        // when only a sibling or a child was destroyed.
        EXPECT_EQ(room == nullptr,
                  testCase.target != Target::SiblingComponent && testCase.target != Target::LaterChild);
        Engine::DestroyImmediate(room.get());
    }
    // The static handle would otherwise carry over into later tests.
    ContextObjectKiller::target.Reset();
}

// The same rule one level up: a scene context goes through several root objects, and one destroyed
// on the way must not stop it from reaching those behind it.
TEST_F(ContextTest, AConstructThatDestroysALaterRootObjectSkipsIt) {
    Engine::SceneObject* first = Engine::SceneObject::Create("first");
    auto* destroyer = first->AddComponent<Destroyer>();
    Engine::SceneObject* second = Engine::SceneObject::Create("second");
    second->AddComponent<Marker>();
    Engine::SceneObject::Create("third")->AddComponent<Marker>();
    // Set before the scene context is made, because making it already runs the injection.
    destroyer->target = second;
    MakeSceneContext([](Di::Container& container) { container.Bind<Service>().AsSingle(); });
    EXPECT_THAT(events, ElementsAre("destroyer", "construct third"));
}

} // namespace

namespace {

// Destroys its own context's object from its Construct, then fails.
class DestroyThenThrow : public Engine::Behaviour, public Di::IInjectable {
public:
    static void Describe(Engine::ClassInfo<DestroyThenThrow, Engine::Behaviour>& c) {
        c.Name("ContextTestDestroyThenThrow");
    }
    void Construct() {
        // Destroys the object this component sits on, so no member may be used after it; the throw
        // needs only a literal.
        Engine::DestroyImmediate(sceneObject());
        throw std::runtime_error("broken after the end");
    }
};

TEST(ContextFailureTest, AStepThatDestroysTheContextAndThenFailsIsLoggedUnderTheContextsName) {
    Engine::World world;
    Log::Capture log;
    {
        Engine::World::ActivationBatch batch(world);
        Engine::SceneObject* room = Engine::SceneObject::Create("Room");
        room->AddComponent<Di::ObjectContext>();
        room->AddComponent<DestroyThenThrow>();
    }
    // The object was destroyed before the exception left Construct, yet the message still has to
    // carry its name along with the text of the exception.
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Context 'Room' failed to start: broken after the end"));
}

} // namespace

namespace {

// A context fills a scene behaviour as its registered class: the behaviours above are registered
// before any test runs.
class RegisteredBehaviours : public ::testing::Environment {
public:
    void SetUp() override {
        // A behaviour added to this file and placed under a context belongs in this list too.
        // Host, Camera, View and TickingView are left out; they are used only with bare
        // containers.
        Engine::Register<Marker, Coin, ProbeUser, Broken, Destroyer, DestroyThenThrow>();
    }
};
// The variable exists only so that the call runs during static initialisation, before the tests
// start. The test framework takes ownership of the environment, so it must not be deleted here.
[[maybe_unused]] const ::testing::Environment* const registeredBehaviours =
    ::testing::AddGlobalTestEnvironment(new RegisteredBehaviours);

} // namespace
