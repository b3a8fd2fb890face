/*
 * Runs NavGridGraphsController against a live world, physics and scene container, and checks the
 * grid graphs it makes, scans and updates. The fixture prepares a host with one graph, and Start
 * then steps the world and starts the container, so a test changes the main graph before that
 * call. Placeholders are read from JSON, and injecting one is what makes its graph. Scans of
 * single colliders or of kept bounds are checked through the walkable marks of the main graph's
 * nodes. A last test covers the registered type names and the placeholder's default fields.
 */
#include "foundation/di/ContainerExtensions.h"
#include "foundation/signals/SignalHub.h"
#include "framework/levels_economy/levels/Level.h"
#include "idle_arcade/navigation/GraphUpdateBounds.h"
#include "idle_arcade/navigation/GridGraphDummy.h"
#include "idle_arcade/navigation/GridGraphDummyReference.h"
#include "idle_arcade/navigation/NavGridGraphsController.h"
#include "idle_arcade/navigation/NavigationTypes.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavGrid.h"
#include "platform/navigation/NavHost.h"
#include "platform/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::Vector3;
using OrvelSDK::Modules::IdleArcade::GridGraphDummy;
using OrvelSDK::Modules::IdleArcade::NavGridGraphsController;
using OrvelSDK::Modules::IdleArcade::ParentGridGraphDummyReference;
using namespace OrvelSDK::Modules::IdleArcade::NavGraphTuners;

// The floor's layer number; as a mask it becomes 1 << 8, or 256. Boxes made on the default layer 0
// match the obstacle mask 1 instead, so the floor counts as ground and the others as obstacles.
constexpr int kGroundLayer = 8;

// Counts the enable hooks of its object's components, to show a measurement woke nothing.
class EnableProbe : public Engine::Component {
public:
    // Starts at zero on an object that is already inactive, so a single switch-on during a
    // measurement would show here, even if the object were switched off again afterwards.
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

// A level world with a host whose graph "Main" covers a 10 x 10 floor, and the scene container
// that binds the controller.
class NavGridGraphs : public ::testing::Test {
protected:
    // Sets everything up but starts nothing, which leaves each test free to rename or change the
    // main graph first. The rule values are set by hand so that a copy of them can be recognised
    // later.
    NavGridGraphs() {
        // The container fills a placeholder as its registered class, as after the start-up.
        OrvelSDK::Modules::IdleArcade::RegisterNavigationTypes();
        host = Engine::SceneObject::Create("Pathfinder")->AddComponent<Navigation::NavHost>();
        main = &host->AddGrid();
        main->name = "Main";
        main->maxClimb = 0.25f;
        main->maxSlope = 30.0f;
        main->neighbours = Navigation::Neighbours::Four;
        main->collision->groundLayers = 1 << kGroundLayer;
        main->collision->obstacleLayers = 1;
        // Centred at y = -0.5 with a height of 1, so its top lies at y = 0. It reaches 20 units
        // each way, well past the graph's edges.
        Box("Floor", Vector3(0, -0.5f, 0), Vector3(40, 1, 40), kGroundLayer);
        container.Bind<OrvelSignals::SignalHub>().FromInstance(&hub);
        container.Bind<OrvelCore::Game::Levels::Level>().FromInstance(level);
        OrvelCore::Tools::Extensions::ContainerExtensions::BindDefault<NavGridGraphsController>(container);
    }

    // Takes the centre in world space, also when a parent is given.
    static Physics::BoxCollider* Box(const std::string& name, const Vector3& center, const Vector3& size,
                                     int layer = 0, Engine::Transform* parent = nullptr) {
        auto* object = Engine::SceneObject::Create(name, parent);
        object->SetLayer(layer);
        object->transform()->SetPosition(center);
        auto* box = object->AddComponent<Physics::BoxCollider>();
        box->SetSize(size);
        return box;
    }

    // The order matters: the host has had its first step before the container starts the
    // controller, which looks for the main graph at that point.
    NavGridGraphsController& Start() {
        world.Step(0.02f); // the host starts
        container.Start();
        return container.Resolve<NavGridGraphsController>();
    }

    // Fills the component through its field table from JSON text. Fields left out keep their
    // defaults, so "{}" gives a 10 x 10 placeholder, and a read error fails the test. The graph
    // itself is not made here but on injection.
    GridGraphDummy* Dummy(const std::string& name, const std::string& fields,
                          Engine::Transform* parent = nullptr) {
        auto* dummy = Engine::SceneObject::Create(name, parent)->AddComponent<GridGraphDummy>();
        Engine::ReadContext context(name + ".json");
        Engine::FieldsOf<GridGraphDummy>().Read(Engine::Json::Parse(fields), *dummy, context);
        EXPECT_EQ(context.errorCount(), 0);
        return dummy;
    }

    // Advances in whole steps of 0.02 s, so the time that passes is rounded up to a step, and the
    // rounding of the float sum can add one more.
    void RunFor(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.02f) {
            world.Step(0.02f);
        }
    }

    // Declared first because the level below is created in it while the members are initialised.
    // Members are destroyed in reverse, so the world also outlives the container and the hub.
    Engine::World world;
    OrvelSignals::SignalHub hub{"Scene"};
    OrvelCore::Game::Levels::Level* level =
        Engine::SceneObject::Create("Level")->AddComponent<OrvelCore::Game::Levels::Level>();
    Di::Container container{"GameScene"};
    Navigation::NavHost* host = nullptr;
    Navigation::NavGrid* main = nullptr;
};

TEST_F(NavGridGraphs, PlaceholdersBecomeGraphsWithTheMainGraphsRulesScannedAfterStartUp) {
    NavGridGraphsController& controller = Start();
    EXPECT_EQ(controller.mainGridGraph(), main);
    auto* stall = Engine::SceneObject::Create("Stall");
    stall->transform()->SetPosition(Vector3(3, 0, 4));
    stall->transform()->SetEulerAngles(Vector3(0, 90, 0));
    GridGraphDummy* dummy =
        Dummy("StallGrid", R"({"_width": 6, "_depth": 4, "_nodeSize": 0.5, "_initialPenalty": 30})",
              stall->transform());
    // Placed before the injection, since injecting makes the graph and its centre is checked
    // straight afterwards.
    dummy->transform()->SetLocalPosition(Vector3(1, 0, 0));
    container.Inject(*dummy);
    Navigation::NavGrid* graph = controller.GridGraphOf(*dummy);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(host->graphs().size(), 2u);
    EXPECT_EQ(graph->name, "StallGrid");
    EXPECT_NEAR(graph->center.x, 3.0f, 1e-5f);
    EXPECT_NEAR(graph->center.z, 3.0f, 1e-5f); // one to the stall's right: -z once turned
    EXPECT_NEAR(graph->rotation.y, 90.0f, 1e-3f);
    EXPECT_EQ(graph->collision, main->collision); // the same settings object
    EXPECT_EQ(graph->maxClimb, 0.25f);
    EXPECT_EQ(graph->maxSlope, 30.0f);
    EXPECT_EQ(graph->neighbours, Navigation::Neighbours::Four);
    EXPECT_EQ(graph->width(), 6);
    EXPECT_EQ(graph->depth(), 4);
    EXPECT_EQ(graph->nodeSize(), 0.5f);
    EXPECT_EQ(graph->initialPenalty, 30u);
    EXPECT_FALSE(graph->scanned());

    // The two runs bracket the delay: after about 0.1 s the graph must still be unscanned, after
    // about 0.2 s it must be done.
    RunFor(0.1f);
    EXPECT_FALSE(graph->scanned());
    RunFor(0.1f); // 150 ms after the start-up
    EXPECT_TRUE(graph->scanned());
    EXPECT_TRUE(graph->nodes()[0].walkable);
    EXPECT_EQ(graph->nodes()[0].penalty, 30u);

    // Made again: the new graph replaces the old one in the list and is scanned at once.
    Navigation::NavGrid* again = controller.CreateGridGraph(*dummy, true);
    // Only the address of the old graph is compared; its contents are not read once it has been
    // replaced.
    EXPECT_NE(again, graph);
    EXPECT_EQ(controller.GridGraphOf(*dummy), again);
    EXPECT_TRUE(again->scanned());

    auto* child = Engine::SceneObject::Create("Counter", dummy->transform());
    // Switched off before the reference is added, so the lookup of the parent's placeholder is
    // shown to work without the child ever being active with it.
    child->SetActive(false);
    auto* reference = child->AddComponent<ParentGridGraphDummyReference>();
    EXPECT_EQ(reference->gridGraphDummy(), dummy);
}

TEST_F(NavGridGraphs, WithoutAMainGraphPlaceholdersKeepTheDefaultsAndSayWhy) {
    // Renamed before Start, because the controller finds its main graph by the name "Main". The
    // log capture is opened before Start too, or the first error would be missed.
    main->name = "Raft";
    Log::Capture log;
    NavGridGraphsController& controller = Start();
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Main grid graph not found!"));
    EXPECT_EQ(controller.mainGridGraph(), nullptr);
    GridGraphDummy* dummy = Dummy("Shed", "{}");
    container.Inject(*dummy);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Grid graph Shed has no main grid graph to copy"));
    Navigation::NavGrid* graph = controller.GridGraphOf(*dummy);
    ASSERT_NE(graph, nullptr);
    EXPECT_NE(graph->collision, main->collision);
    // Compared with a fresh NavGrid rather than with a number, so the check follows the default if
    // that changes. The fixture's 0.25 belongs to the main graph alone.
    EXPECT_EQ(graph->maxClimb, Navigation::NavGrid().maxClimb);
    EXPECT_EQ(graph->width(), 10);
}

TEST_F(NavGridGraphs, AScanOfAPlaceholderNeverMadeWarnsAndScansNothing) {
    NavGridGraphsController& controller = Start();
    GridGraphDummy* stray = Dummy("Stray", "{}");
    // Marked by hand as a tell-tale: the floor there is open, so a scan of the main graph would
    // make the node walkable again. Stray was not injected and so has no graph of its own.
    main->nodes()[0].walkable = false;
    Log::Capture log;
    controller.Scan(*stray);
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "Didn't find grid graph with id: Stray"));
    EXPECT_FALSE(main->nodes()[0].walkable);
    EXPECT_EQ(host->graphs().size(), 1u);
}

TEST_F(NavGridGraphs, UpdatesGoOverColliderBoundsAndTheKeptBoundsOfUnits) {
    NavGridGraphsController& controller = Start();
    // Returns a copy of the node, so it shows the state at the moment of the call and has to be
    // called again after each scan.
    auto nodeAt = [&](float x, float z) {
        int cx = 0;
        int cz = 0;
        main->Cell(Vector3(x, 0, z), cx, cz);
        return main->nodes()[static_cast<std::size_t>(main->Index(cx, cz))];
    };
    Physics::BoxCollider* counter = Box("Counter", Vector3(2.5f, 0.5f, 2.5f), Vector3(0.5f, 1, 0.5f));
    controller.Scan(*counter);
    world.Step(0.02f);
    EXPECT_FALSE(nodeAt(2.5f, 2.5f).walkable);

    // A unit's bounds from an inactive child collider: its real box, and the child stays as it was.
    auto* unit = Engine::SceneObject::Create("Unit");
    Physics::BoxCollider* door =
        Box("Door", Vector3(-2.5f, 0.5f, -2.5f), Vector3(0.5f, 1, 0.5f), 0, unit->transform());
    door->sceneObject()->SetActive(false);
    // Added once the door is inactive, so its count does not include an enable from its own
    // creation.
    auto* probe = door->sceneObject()->AddComponent<EnableProbe>();
    auto* fromChildren = unit->AddComponent<GetColliderGraphUpdateBounds>();
    fromChildren->SetColliderOwner(unit, true);
    auto* assigned = unit->AddComponent<AssignColliderGraphUpdateBounds>();
    assigned->SetCollider(counter);
    // Both bounds are read here, before the colliders move, which makes the later comparison one
    // between the kept box and the new position.
    ASSERT_EQ(fromChildren->bounds().size(), 1u);
    EXPECT_EQ(fromChildren->bounds()[0].center(), Vector3(-2.5f, 0.5f, -2.5f));
    EXPECT_FALSE(door->sceneObject()->activeSelf());
    EXPECT_EQ(door->transform()->parent(), unit->transform());
    EXPECT_EQ(probe->enables, 0);
    ASSERT_EQ(assigned->bounds().size(), 1u);

    // Kept: moving the colliders later changes nothing.
    door->transform()->SetPosition(Vector3(4, 0, 4));
    counter->transform()->SetPosition(Vector3(-4, 0, -4));
    EXPECT_EQ(fromChildren->bounds()[0].center(), Vector3(-2.5f, 0.5f, -2.5f));
    EXPECT_EQ(assigned->bounds()[0].center(), Vector3(2.5f, 0.5f, 2.5f));

    // The door goes back so that its kept bounds hold an obstacle when scanned. The counter stays
    // away, so its kept bounds are empty. Had the update used the counter's present place, the
    // node at (2.5, 2.5) would still carry its old unwalkable mark.
    door->transform()->SetPosition(Vector3(-2.5f, 0.5f, -2.5f));
    door->sceneObject()->SetActive(true);
    controller.Scan(*fromChildren);
    controller.Scan(*assigned); // the counter has gone from there: walkable again
    world.Step(0.02f);
    EXPECT_FALSE(nodeAt(-2.5f, -2.5f).walkable);
    EXPECT_TRUE(nodeAt(2.5f, 2.5f).walkable);
}

TEST(IdleArcadeNavigationTypes, AreKnownByNameAndReadTheirFields) {
    OrvelSDK::Modules::IdleArcade::RegisterNavigationTypes();
    // The second call shows that registering again leaves the names findable, which the fixture
    // relies on by registering for each test.
    OrvelSDK::Modules::IdleArcade::RegisterNavigationTypes();
    for (const char* name : {"GridGraphDummy", "ParentGridGraphDummyReference",
                             "AssignColliderGraphUpdateBounds", "GetColliderGraphUpdateBounds"}) {
        EXPECT_NE(Engine::ComponentRegistry::Find(name), nullptr) << name;
    }
    Engine::World world;
    auto* dummy = Engine::SceneObject::Create("Grid")->AddComponent<GridGraphDummy>();
    EXPECT_EQ(dummy->width(), 10);
    EXPECT_EQ(dummy->depth(), 10);
    EXPECT_EQ(dummy->nodeSize(), 1.0f);
    EXPECT_EQ(dummy->initialPenalty(), 0u);
}

} // namespace
