/*
 * Checks how a container fills objects from the injections and interfaces that their classes
 * declare in a static Describe. Plain structs cover order, ids, optional members and lists; the
 * docks cover which interfaces a class is bound under; the scene behaviours cover lookup through
 * the type registry, which needs Engine::Register to run before injection. Parts report their own
 * making to a shared vector, from which the first test reads the order of resolution.
 */
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/ResolveError.h"
#include "platform/di/SceneInjection.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

// Classes that declare their injections and interfaces in one Describe each.
namespace DeclarationTest {

using ::testing::ElementsAre;

// Shared by the Part instances, so a test that compares the whole list must clear it first, or
// parts made earlier in the same process would still be in it.
std::vector<std::string> made;

// Each records when the container makes it, so that the order of the members' resolution shows.
template <int N>
struct Part {
    // The default initializer of name runs before this body although it stands below it, so
    // Part<3> already has "part 3" to record.
    Part() { made.push_back(name); }
    std::string name = "part " + std::to_string(N);
};
struct Galley {
    std::string cook;
};

struct Boat {
    Part<1>* keel = nullptr;
    static void Describe(Engine::ClassInfo<Boat>& c) { c.Inject("keel", &Boat::keel); }
};

struct Ship : Boat {
    Part<2>* mast = nullptr;
    Part<3>* sail = nullptr;
    Galley galley;
    Galley* spareGalley = nullptr;
    std::vector<Galley*> galleys;
    // Sail is listed before mast here, against the order of the fields above, so the test can tell
    // declaration order from member order.
    static void Describe(Engine::ClassInfo<Ship, Boat>& c) {
        c.Inject("sail", &Ship::sail)
            .Inject("mast", &Ship::mast)
            .Inject("galley", &Ship::galley, "Aft")
            .InjectOptional("spareGalley", &Ship::spareGalley, "Fore")
            .Inject("galleys", &Ship::galleys);
    }
};

// A ship that declares nothing of its own gets its base's injections.
struct Frigate : Ship {};

TEST(Declaration, MembersAreInjectedInTheOrderAndWithTheIdsOfTheDeclarationTheBasesFirst) {
    made.clear();
    Di::Container container("test");
    container.Bind<Part<1>>().AsSingle();
    container.Bind<Part<2>>().AsSingle();
    container.Bind<Part<3>>().AsSingle();
    // Two bindings of one type, told apart by id: galley asks for "Aft" and gets "aft", galleys
    // takes just the one without id, and spareGalley asks for "Fore", which neither serves.
    container.Bind<Galley>().FromValue(Galley{"plain"});
    container.Bind<Galley>().WithId("Aft").FromValue(Galley{"aft"});

    Frigate frigate;
    container.Inject(frigate);
    // Boat's keel comes first, then Ship's sail and mast as listed in Describe: parts 1, 3, 2.
    EXPECT_THAT(made, ElementsAre("part 1", "part 3", "part 2"));
    EXPECT_NE(frigate.keel, nullptr);
    EXPECT_EQ(frigate.galley.cook, "aft");
    // Optional and missing: left as it was; a list takes those without id only.
    EXPECT_EQ(frigate.spareGalley, nullptr);
    ASSERT_EQ(frigate.galleys.size(), 1u);
    EXPECT_EQ(frigate.galleys[0]->cook, "plain");

    Di::Container empty("empty");
    try {
        Ship ship;
        empty.Inject(ship);
        ADD_FAILURE() << "injected a ship without its keel";
    } catch (const Di::ResolveError& error) {
        // The first required member already fails. The message names Ship, the class being
        // injected, though keel is declared in Boat.
        EXPECT_STREQ(error.what(), "Unable to resolve DeclarationTest::Part<1> for member 'keel' of "
                                   "DeclarationTest::Ship in context 'empty'");
    }
}

struct IHarbour {
    virtual ~IHarbour() = default;
};
struct IDock {
    virtual ~IDock() = default;
};
class Harbour : public IHarbour, public Di::IInitializable {
public:
    void Initialize() override {}
    // The body has nothing to inject; the interfaces are carried by the template arguments, with
    // NoBase filling the base's place ahead of them.
    static void Describe(Engine::ClassInfo<Harbour, Engine::NoBase, IHarbour, Di::IInitializable>&) {}
};
class DryDock : public Harbour, public IDock {
public:
    static void Describe(Engine::ClassInfo<DryDock, Harbour, IDock>&) {}
};
class SmallDock : public DryDock {};

// The base's interfaces come first, then the class's own; SmallDock, with no Describe of its own,
// inherits the same list.
static_assert(std::is_same_v<Di::InterfacesOf<DryDock>, Di::TypeList<IHarbour, Di::IInitializable, IDock>>);
static_assert(std::is_same_v<Di::InterfacesOf<SmallDock>, Di::InterfacesOf<DryDock>>);

TEST(Declaration, AClassIsBoundUnderItsBasesInterfacesAndItsOwn) {
    Di::CheckInterfaceList<DryDock>();
    Di::Container container("test");
    using Contracts = Di::ConcatTypeLists<Di::TypeList<DryDock>, Di::InterfacesOf<DryDock>>::type;
    // DryDock itself is put in front of its interfaces, so one single instance answers for the
    // class and for each contract.
    container.BindList<Contracts>().To<DryDock>().AsSingle();
    DryDock& dock = container.Resolve<DryDock>();
    EXPECT_EQ(&container.Resolve<IHarbour>(), static_cast<IHarbour*>(&dock));
    EXPECT_EQ(&container.Resolve<IDock>(), static_cast<IDock*>(&dock));
}

struct Crew {
    std::string name = "crew";
};

// Scene behaviours injected by their own class, without anything else to write.
class Deck : public Engine::Behaviour, public Di::IInjectable {
public:
    Crew* crew = nullptr;
    std::vector<std::string> heard;
    void Construct() { heard.push_back("deck constructed"); }
    static void Describe(Engine::ClassInfo<Deck, Engine::Behaviour>& c) {
        c.Name("DeclarationTestDeck").Inject("crew", &Deck::crew);
    }
};
class Bridge : public Engine::Behaviour {};
class Helm : public Deck {
public:
    Engine::Ref<Bridge> bridge;
    static void Describe(Engine::ClassInfo<Helm, Deck>& c) {
        c.Name("DeclarationTestHelm").Inject("bridge", &Helm::bridge);
    }
};
class Unregistered : public Deck {};

TEST(Declaration, ABehaviourIsInjectedAsItsOwnRegisteredClass) {
    Engine::Register<Deck, Helm>();
    Engine::World world;
    Engine::SceneObject* object = Engine::SceneObject::Create("Helm");
    auto* helm = object->AddComponent<Helm>();
    auto* bridge = Engine::SceneObject::Create("Bridge")->AddComponent<Bridge>();
    Di::Container container("scene");
    container.Bind<Crew>().AsSingle();
    container.Bind<Bridge>().FromInstance(bridge);

    Di::InjectHierarchy(container, *object);
    EXPECT_NE(helm->crew, nullptr);
    EXPECT_EQ(helm->bridge.get(), bridge);
    // Helm inherits Construct from Deck; one entry shows it ran once, not once for each class in
    // the chain.
    EXPECT_THAT(helm->heard, ElementsAre("deck constructed"));

    // Injected through its base's type it is still filled as a Helm.
    Engine::SceneObject* second = Engine::SceneObject::Create("Second");
    auto* secondHelm = second->AddComponent<Helm>();
    // The static type is Deck here, so bridge can be filled only if the object's real class is
    // looked up.
    container.Inject(static_cast<Deck&>(*secondHelm));
    EXPECT_EQ(secondHelm->bridge.get(), bridge);

    // A class the registry does not know cannot be filled by its own class: a set-up fault.
    Engine::SceneObject* third = Engine::SceneObject::Create("Third");
    third->AddComponent<Unregistered>();
    try {
        Di::InjectHierarchy(container, *third);
        ADD_FAILURE() << "injected an unregistered behaviour";
    } catch (const Di::ResolveError& error) {
        EXPECT_STREQ(error.what(),
                     "The injectable DeclarationTest::Unregistered on 'Third' in context 'scene' is "
                     "not a registered class: register it so that the container knows its injections");
    }
}

} // namespace DeclarationTest
