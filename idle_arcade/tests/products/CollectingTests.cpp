/*
 * Tests how a unit takes products from a character: the pace of the steps, the capacity limit, the
 * kinds accepted and the ways a routine ends. The fixture wires a character's back carrier, a
 * tray, its module and a controller by hand, then records signals and error logs for the tests to
 * read. Carry loads the back, Interact moves the first products within the call itself, and Run
 * steps the world so that later steps can follow. The last test puts an interact item in front of
 * the controller and injects it from a container.
 */
#include "foundation/arrangers/BoundsMbChildrenArranger.h"
#include "foundation/behaviours/EngineEventProvider.h"
#include "foundation/bounds/BoundsMB.h"
#include "foundation/signals/SignalHub.h"
#include "idle_arcade/IdleArcadeTypes.h"
#include "idle_arcade/characters/InteractorCharacterModel.h"
#include "idle_arcade/characters/InteractorCharacterView.h"
#include "idle_arcade/declarations/IASgnl.h"
#include "idle_arcade/interaction/InteractItem.h"
#include "idle_arcade/products/ArrangeChildrenProductsCarrier.h"
#include "idle_arcade/products/CollectingModule.h"
#include "idle_arcade/products/CollectingModuleController.h"
#include "idle_arcade/products/CollectingModuleInteractItem.h"
#include "idle_arcade/products/InteractorCharacterProductCarriersController.h"
#include "idle_arcade/products/ProductView.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace OrvelSDK::Modules::IdleArcade;
using namespace OrvelSDK::Modules::IdleArcade::Products;
using Engine::SceneObject;

// A unit's item as the game derives its platform items, over the module's own controller.
class UnitItem : public CollectingModuleInteractItem<CollectingModuleController> {
public:
    static void Describe(Engine::ClassInfo<UnitItem, CollectingModuleInteractItem>& c) { c.Name("UnitItem"); }
};

// A character carrying a stack of products without a carrying pose, and a unit with one tray, its
// module and its controller on the engine's routine host, without a container.
class CollectingTest : public ::testing::Test {
protected:
    // The controller gets its event provider, hub and module before OnInitialize, and the
    // listeners are added last. The player and the helper share one view and one set of carriers,
    // so they differ in their model type alone.
    CollectingTest() {
        RegisterIdleArcadeTypes();
        wood->id = "Wood";
        fish->id = "Fish";
        back = Carrier("Back", -1, {wood.get(), fish.get()});
        carriers.view = character->AddComponent<Characters::InteractorCharacterView>();
        player.view = carriers.view;
        player.productCarriersController = &carriers;
        helper.view = carriers.view;
        helper.productCarriersController = &carriers;
        back->transform()->SetParent(character->transform(), false);
        tray = Carrier("Tray", 6, {wood.get()});
        module = tray->sceneObject()->AddComponent<CollectingModule>();
        module->SetProductsCarriers({tray});
        controller.engineEventProvider = SceneObject::Create("EngineEventProvider")
                                             ->AddComponent<OrvelCore::Game::Misc::EngineEventProvider>();
        controller.hub = &hub;
        controller.SetModule(module);
        controller.OnInitialize();
        hub.Get<IASgnl::Misc::Max>().On([this](Engine::Vector3) { ++maxes; });
        // Records the game time of each collected product, so tests can measure the gaps as well
        // as count the steps.
        controller.onCollectProductStart.On(
            [this](ProductView*, bool) { collects.push_back(Engine::Time::time()); });
    }
    ~CollectingTest() override { controller.Dispose(); }

    // Builds a carrier that accepts just the given kinds. A capacity of -1 means no limit, as the
    // tests that move 25 products into the tray rely on.
    ArrangeChildrenProductsCarrier* Carrier(const std::string& name, int capacity,
                                            std::vector<ProductDataConfig*> kinds) {
        SceneObject* object = SceneObject::Create(name);
        auto* arranger = object->AddComponent<OrvelCore::Game::Misc::GridBoundsMbChildrenArranger>();
        arranger->SetGrid(2, 3);
        auto* carrier = object->AddComponent<ArrangeChildrenProductsCarrier>();
        carrier->SetChildrenArranger(arranger);
        carrier->SetCapacity(capacity);
        carrier->SetAcceptableDataConfigs({kinds.begin(), kinds.end()});
        return carrier;
    }
    void Carry(ProductDataConfig& kind, int count) {
        for (int i = 0; i < count; ++i) {
            SceneObject* object = SceneObject::Create(kind.id);
            // The carrier's arranger works with bounds, so each product gets a unit box before it
            // is added.
            object->AddComponent<OrvelCore::Game::Misc::BoundsMB>()->SetSize(Engine::Vector3(1.0f));
            auto* product = object->AddComponent<ProductView>();
            product->SetDataConfig(&kind);
            back->Add(product, false);
        }
    }
    // The default step is very fine because a collect can only be timed to the step it falls in:
    // 0.5 ms stays inside the 1 to 2 ms tolerances. Tests that only count products pass 0.02
    // instead.
    void Run(float seconds, float step = 0.0005f) {
        for (float t = 0.0f; t < seconds; t += step) {
            world.Step(step);
        }
    }

    // Comes first because the character below is created in it during initialisation, and is
    // destroyed last.
    Engine::World world;
    OrvelSignals::SignalHub hub{"Scene"};
    std::unique_ptr<ProductDataConfig> wood = std::make_unique<ProductDataConfig>();
    std::unique_ptr<ProductDataConfig> fish = std::make_unique<ProductDataConfig>();
    SceneObject* character = SceneObject::Create("Castaway");
    ArrangeChildrenProductsCarrier* back = nullptr;
    InteractorCharacterProductCarriersController carriers;
    Characters::MainCharacterModel player;
    Characters::InteractorCharacterModel helper;
    ArrangeChildrenProductsCarrier* tray = nullptr;
    CollectingModule* module = nullptr;
    CollectingModuleController controller;
    int maxes = 0;
    std::vector<float> collects;
    std::vector<std::string> errors;
    // Declared after the list it writes to, so it is destroyed first and cannot add to a list that
    // is gone.
    Log::ScopedSink sink{[this](const Log::Entry& entry) {
        if (entry.level == Log::Level::Error) {
            errors.push_back(entry.message);
        }
    }};
};

TEST_F(CollectingTest, ProgressiveStepsShortenEachWaitDownToTheFloor) {
    module->SetPace(0.15f, true);
    // With its capacity of 6 the tray would be full long before the waits reach the floor.
    tray->SetCapacity(-1);
    Carry(*wood, 25);
    const float start = Engine::Time::time();
    controller.Interact(player);
    Run(1.6f);
    ASSERT_EQ(collects.size(), 25u);
    // Each wait is 0.9 times the one before: 0.15, 0.135 and 0.1215 add up to 0.15, 0.285 and
    // 0.4065. The first product moves at once, hence the 0.
    const std::vector<float> expected{0.0f, 0.15f, 0.285f, 0.4065f};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(collects[i] - start, expected[i], 0.002f) << i;
    }
    // The 17th wait is still above the floor; from the 19th on every wait is the floor.
    EXPECT_NEAR(collects[17] - collects[16], 0.15f * std::pow(0.9f, 16.0f), 0.001f);
    for (std::size_t wait = 19; wait < 25; ++wait) {
        EXPECT_NEAR(collects[wait] - collects[wait - 1], 0.025f, 0.001f) << wait;
    }
    EXPECT_EQ(tray->products().size(), 25u);
    EXPECT_EQ(carriers.countAllCarryingProducts(), 0);
}

TEST_F(CollectingTest, AFullUnitTellsThePlayerOnceAndTheHelperNever) {
    struct Case {
        const char* name;
        bool main;
        bool dispatchMax;
        int maxes;
    };
    for (const Case& c : {Case{"player", true, true, 1}, Case{"helper", false, true, 0},
                          Case{"player without max", true, false, 0}}) {
        SCOPED_TRACE(c.name);
        maxes = 0;
        // The cases share one fixture, so both carriers are emptied and the count is reset before
        // each.
        back->DropAll(false);
        tray->DropAll(false);
        tray->SetCapacity(2);
        controller.dispatchMax = c.dispatchMax;
        Carry(*wood, 5);
        Characters::InteractorCharacterModel& who =
            c.main ? static_cast<Characters::InteractorCharacterModel&>(player) : helper;
        controller.Interact(who);
        Run(1.0f, 0.02f);
        // Two of the five fit and three stay with the character. The run goes on long after the
        // tray is full, so a repeated Max would show in the count.
        EXPECT_EQ(tray->count(), 2);
        EXPECT_EQ(carriers.countAllCarryingProducts(), 3);
        EXPECT_EQ(maxes, c.maxes);
        // The routine is still running although the unit is full, so a second start is refused
        // with an error. Stopping it below lets the next case begin.
        controller.Interact(who);
        EXPECT_EQ(errors.back(), "Already running taking out for Interactor Castaway");
        controller.StopInteraction(who);
    }
}

TEST_F(CollectingTest, OneCarrierPerKindMovesOneOfEachKindPerStep) {
    auto* second = Carrier("FishTray", -1, {fish.get()});
    tray->SetCapacity(-1);
    module->SetProductsCarriers({tray, second});
    Carry(*wood, 2);
    Carry(*fish, 2);
    controller.Interact(player);
    // Read without a world step in between: the first step happens inside Interact and gives each
    // tray one product of its own kind.
    EXPECT_EQ(tray->products().size(), 1u);
    EXPECT_EQ(second->products().size(), 1u);
}

TEST_F(CollectingTest, NothingAcceptedOrAllowedEndsTheRoutineWithDone) {
    int done = 0;
    controller.onDoneTakingOut.On([&done] { ++done; });
    int interacts = 0;
    controller.onInteract.On([&interacts] { ++interacts; });
    // The tray accepts wood alone, so a lone fish leaves nothing to move: the routine reports done
    // at once and no interaction is announced.
    Carry(*fish, 1);
    EXPECT_FALSE(controller.CanInteract(player));
    controller.Interact(player);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(interacts, 0);

    Carry(*wood, 3);
    controller.Interact(player);
    EXPECT_EQ(interacts, 1);
    // Withdrawn after the first piece has moved and before the next wait is over, so the routine
    // ends with a second done and one product in the tray.
    controller.allowToCollect = false;
    Run(0.2f, 0.02f);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(tray->count(), 1);
}

TEST_F(CollectingTest, ARoutineEndsWithItsControllersContext) {
    tray->SetCapacity(-1);
    Carry(*wood, 4);
    controller.Interact(player);
    // One product has moved inside Interact, and the other three must stay put however long the
    // world runs. The fixture's destructor disposes of the controller again, so a second call has
    // to be harmless.
    controller.Dispose();
    Run(0.5f, 0.02f);
    EXPECT_EQ(tray->products().size(), 1u);
}

TEST_F(CollectingTest, StartingTheControllerSwitchesOnTheUnitsSpot) {
    SceneObject* spotObject = SceneObject::Create("Spot", tray->transform());
    auto* spot = spotObject->AddComponent<Interaction::InteractSpot>();
    spotObject->SetActive(false);
    module->SetProductsInteractSpot(spot);
    // The fixture's controller was initialised before the module had a spot, so a second one is
    // needed to see the switch-on happen during OnInitialize.
    CollectingModuleController other;
    other.engineEventProvider = controller.engineEventProvider;
    other.SetModule(module);
    EXPECT_FALSE(spotObject->activeSelf());
    other.OnInitialize();
    EXPECT_TRUE(spotObject->activeSelf());
    other.Dispose();
}

// The item answers for the unit's controller injected from the unit's context, and refuses and does
// nothing without one.
TEST_F(CollectingTest, TheUnitsItemPassesTheEngineOnToItsInjectedController) {
    int stops = 0;
    controller.onStopInteract.On([&stops] { ++stops; });
    tray->SetCapacity(-1);
    Carry(*wood, 3);
    auto* item = tray->sceneObject()->AddComponent<UnitItem>();

    EXPECT_FALSE(item->CanInteract(player)) << "no controller yet";
    // Both calls come before the injection and must pass without effect, as the empty list of
    // collects then confirms.
    item->Interact(player);
    item->StopInteraction(player);
    EXPECT_TRUE(collects.empty());

    Di::Container unit{"Unit"};
    unit.Bind<CollectingModuleController>().FromInstance(&controller);
    unit.Inject(*item);
    ASSERT_EQ(item->collectingController, &controller);
    EXPECT_TRUE(item->CanInteract(player));
    // Flipping the controller's own flag changes the item's answer, which shows that the item asks
    // the controller each time.
    controller.allowToCollect = false;
    EXPECT_FALSE(item->CanInteract(player)) << "the controller's answer";
    controller.allowToCollect = true;
    item->Interact(player);
    EXPECT_EQ(collects.size(), 1u) << "the first step at once";
    item->StopInteraction(player);
    EXPECT_EQ(stops, 1);
    // Long enough for further steps if the routine were still alive; two of the three pieces are
    // still on the character's back.
    Run(0.5f, 0.02f);
    EXPECT_EQ(collects.size(), 1u) << "stopped";
}

} // namespace
