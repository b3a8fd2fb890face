/*
 * Runs product carriers, the storages behind them, container arrangers and add-animation modules
 * on live scene objects in an Engine::World. The fixture builds products and carriers on demand,
 * advances time in 0.02 s steps and gathers logged errors, so a case can check positions, timing
 * and exact messages together. A product may be reserved with PreAdd, is listed and moved to its
 * slot by Add, and leaves through GetOut, a pop or a drop that hands it to the storage owning it.
 * The character fixture adds a carrying pose that holds back those moves, and wires a controller,
 * a registry and a storage collection that a drop passes through.
 */
#include "foundation/animation/AnimatorParameterApplier.h"
#include "foundation/arrangers/BoundsMbChildrenArranger.h"
#include "foundation/arrangers/PredefinedChildrenArranger.h"
#include "foundation/bounds/BoundsMB.h"
#include "framework/kernel/balance/SetValueProviders.h"
#include "idle_arcade/IdleArcadeTypes.h"
#include "idle_arcade/characters/InteractorCharacterView.h"
#include "idle_arcade/products/AddAnimationModule.h"
#include "idle_arcade/products/ArrangeChildrenProductsCarrier.h"
#include "idle_arcade/products/InteractorCapacityModule.h"
#include "idle_arcade/products/InteractorCharacterProductCarriersController.h"
#include "idle_arcade/products/InteractorCharacterProductsCarrier.h"
#include "idle_arcade/products/ProductContainerArranger.h"
#include "idle_arcade/products/ProductStorage.h"
#include "idle_arcade/products/ProductStoragesCollection.h"
#include "idle_arcade/products/ProductStoragesController.h"
#include "idle_arcade/products/ProductView.h"
#include "idle_arcade/products/ProductsCarrierList.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/tween/Runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace OrvelSDK::Modules::IdleArcade::Products;
using Engine::SceneObject;
using Engine::Vector3;

// Owns the products it is given and lists what comes back to it.
class TestStorage : public ProductStorage {
public:
    // Filled directly by the cases. Nothing in this class removes from it, so a product still
    // counts as owned here after it was returned or taken out.
    std::vector<ProductView*> owned;
    // Both ReturnInternal overloads append in call order and keep duplicates, so comparing this
    // with a one-element list also shows that the product did not come back twice.
    std::vector<ProductView*> returned;

    int count() override { return static_cast<int>(owned.size()); }
    bool Has() override { return !owned.empty(); }
    // Compares addresses, so ownership belongs to the single product and not to its kind: two
    // products with the id Wood can have different owners.
    bool IsOwnerOf(const ProductView& product) override {
        return std::find(owned.begin(), owned.end(), &product) != owned.end();
    }
    void ReturnInternal(const ProductList& products, bool) override {
        returned.insert(returned.end(), products.begin(), products.end());
    }
    void ReturnInternal(ProductView& product, bool) override { returned.push_back(&product); }
    // The product added last to owned is the next one out, and an empty storage answers null.
    ProductView* PreGetOut() override { return owned.empty() ? nullptr : owned.back(); }
    void GetOutInternal(ProductView&) override {}
    // Returns the same product as PreGetOut and leaves owned unchanged, so a second call gives the
    // same product again.
    ProductView* GetOutLastInternal() override { return PreGetOut(); }
};

class ProductsTest : public ::testing::Test {
protected:
    // The types are registered before a case adds its first component. wood and woodCopy are two
    // config objects with one id, which separates comparing by id from comparing by address.
    ProductsTest() {
        OrvelSDK::Modules::IdleArcade::RegisterIdleArcadeTypes();
        wood->id = "Wood";
        woodCopy->id = "Wood";
        fish->id = "Fish";
    }

    // The bounds are one unit on each axis, and the heights expected below rest on that: the
    // lowest product of a stack sits at local y 0.5, the next at 1.5. The product is given the
    // config's address, so the config has to outlive its use.
    ProductView* Product(ProductDataConfig& config, const std::string& name = "Product") {
        SceneObject* object = SceneObject::Create(name);
        object->AddComponent<OrvelCore::Game::Misc::BoundsMB>()->SetSize(Vector3(1.0f));
        auto* product = object->AddComponent<ProductView>();
        product->SetDataConfig(&config);
        return product;
    }
    // The carrier type is a parameter so that the character fixture can build its own carrier
    // through the same steps. A capacity of -1 means no limit. The object's name matters, because
    // the error messages checked below quote it.
    template <typename TCarrier = ArrangeChildrenProductsCarrier>
    TCarrier* Carrier(int capacity, std::vector<ProductDataConfig*> kinds,
                      const std::string& name = "Stack") {
        SceneObject* object = SceneObject::Create(name);
        auto* arranger = object->AddComponent<OrvelCore::Game::Misc::RowsUpBoundsMbChildrenArranger>();
        arranger->SetStacks(1, 50);
        auto* carrier = object->AddComponent<TCarrier>();
        carrier->SetChildrenArranger(arranger);
        carrier->SetCapacity(capacity);
        carrier->SetAcceptableDataConfigs({kinds.begin(), kinds.end()});
        return carrier;
    }
    // One frame is 0.02 s, so Frames(5) is 100 ms and Frames(30) is 0.6 s. The waits in the cases
    // are worked out from this step.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(0.02f);
        }
    }

    // Declared first, so it is built before the other members and destroyed after them.
    Engine::World world;
    std::unique_ptr<ProductDataConfig> wood = std::make_unique<ProductDataConfig>();
    std::unique_ptr<ProductDataConfig> woodCopy = std::make_unique<ProductDataConfig>();
    std::unique_ptr<ProductDataConfig> fish = std::make_unique<ProductDataConfig>();
    std::vector<std::string> errors;
    // Declared after errors, so the sink is gone before the vector its callback writes to. Entries
    // of other levels are ignored.
    Log::ScopedSink sink{[this](const Log::Entry& entry) {
        if (entry.level == Log::Level::Error) {
            errors.push_back(entry.message);
        }
    }};
};

TEST_F(ProductsTest, SpaceCountsReservationsAndKindsCompareByTheirIds) {
    struct Case {
        int capacity;
        int carried;
        int reserved;
        bool hasSpace;
        bool hasSpaceIgnoringReserved;
    };
    // Capacity 3 with two carried and one reserved is full for HasSpace(), while HasSpace(false)
    // leaves the reservation out and compares 2 with 3. With one carried and one reserved the sum
    // is 2, so both answers are yes. At -1 even 3 + 4 products leave space.
    for (const Case& c : {Case{-1, 3, 4, true, true}, Case{3, 2, 1, false, true}, Case{3, 3, 0, false, false},
                          Case{3, 1, 1, true, true}}) {
        auto* carrier = Carrier(c.capacity, {wood.get()});
        // The carrier accepts wood, yet the products carry woodCopy, so these adds succeed only if
        // kinds are matched by id.
        for (int i = 0; i < c.carried; ++i) {
            carrier->Add(Product(*woodCopy), false);
        }
        for (int i = 0; i < c.reserved; ++i) {
            carrier->PreAdd(Product(*wood));
        }
        EXPECT_EQ(carrier->HasSpace(), c.hasSpace) << c.capacity << " " << c.carried << " " << c.reserved;
        EXPECT_EQ(carrier->HasSpace(false), c.hasSpaceIgnoringReserved);
        // A config of another asset with the same id is the same kind.
        EXPECT_EQ(carrier->Count(*woodCopy, true), c.carried + c.reserved);
        EXPECT_EQ(carrier->Has(*woodCopy), c.carried > 0);
    }
    // An add refused for its kind or for lack of space would not go unnoticed here: the four rows
    // must log no error at all.
    EXPECT_TRUE(errors.empty());
}

TEST_F(ProductsTest, CarrierListsRefuseAKindAcceptedTwiceNamingTheFirstCarrierFirst) {
    auto* first = Carrier(-1, {wood.get()}, "Back");
    auto* second = Carrier(-1, {fish.get()}, "Hands");
    // Back comes before Hands in the list, and the message checked below names them in that order.
    ProductsCarrierList list{first, second};
    EXPECT_NO_THROW(list.CheckIsValid());
    EXPECT_EQ(list.GetBy(*fish, false), second);
    // woodCopy has the id of wood, so the second carrier now overlaps the first through a
    // different config object. The list refers to the carriers themselves, so CheckIsValid sees
    // the change without the list being rebuilt.
    second->SetAcceptableDataConfigs({fish.get(), woodCopy.get()});
    try {
        list.CheckIsValid();
        ADD_FAILURE() << "no throw";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Intersection of acceptable products in carriers Back and Hands");
    }
    // Neither carrier accepts this id. The list treats the question as a caller's mistake and
    // throws instead of answering false.
    ProductDataConfig other;
    other.id = "Shark";
    EXPECT_THROW(list.HasSpace(other), std::logic_error);
}

TEST_F(ProductsTest, AbandonedReservationsGoBackOnlyToTheirOwnStorage) {
    auto* carrier = Carrier(-1, {wood.get()});
    auto* a = SceneObject::Create("A")->AddComponent<TestStorage>();
    auto* b = SceneObject::Create("B")->AddComponent<TestStorage>();
    // Both products are of one kind, so the kind cannot tell where a reservation belongs; what
    // differs is the storage that owns each of them.
    ProductView* fromA = Product(*wood);
    ProductView* fromB = Product(*wood);
    a->owned.push_back(fromA);
    b->owned.push_back(fromB);
    carrier->PreAdd(fromA);
    carrier->PreAdd(fromB);

    // Ends the reservations that come from A. Its product is dropped from the carrier and handed
    // back once, while the other reservation is left alone.
    carrier->OnAddingStopped(*a);
    EXPECT_EQ(a->returned, std::vector<ProductView*>{fromA});
    EXPECT_TRUE(b->returned.empty());
    // B's product, still on its way, keeps its place and arrives.
    EXPECT_TRUE(carrier->Contains(fromB));
    EXPECT_FALSE(carrier->Contains(fromA));
    // Adding a reserved product turns its reservation into a carried entry, so the list holds one
    // product and not two.
    carrier->Add(fromB, false);
    EXPECT_EQ(carrier->products().size(), 1u);
}

TEST_F(ProductsTest, AddsTakeOutsAndTheirErrors) {
    auto* carrier = Carrier(-1, {wood.get()});
    int changes = 0;
    carrier->onChange().On([&changes] { ++changes; });
    ProductView* bottom = Product(*wood);
    ProductView* top = Product(*wood);
    int completed = 0;
    // Without animation the add finishes inside the call: the completion count is checked below
    // with no frame in between.
    carrier->Add(bottom, false, [&completed] { ++completed; });
    carrier->Add(top, false);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(changes, 2);
    // The slot above a product of height 1 is one unit higher: 0.5 + 1 = 1.5.
    EXPECT_EQ(top->transform()->localPosition(), Vector3(0, 1.5f, 0));
    // Adding a product twice is refused with a message that names the carrier's object and the
    // product's object. Comparing the whole error list also shows that the two adds before it
    // logged nothing.
    carrier->Add(top, false);
    EXPECT_EQ(errors, std::vector<std::string>{"Product Carrier Stack already contains Product"});

    // The bottom product out: the one above slides down.
    carrier->GetOut(bottom);
    // The product taken out is detached from the stack within the call, while the one above needs
    // some frames to slide to 0.5.
    EXPECT_EQ(bottom->transform()->parent(), nullptr);
    Frames(5);
    EXPECT_EQ(top->transform()->localPosition(), Vector3(0, 0.5f, 0));
    // Taking out a product that is no longer carried logs an error and does not throw.
    carrier->GetOut(bottom);
    EXPECT_EQ(errors.back(), "Doesn't contain this product: Product");
    // A kind that is not carried gives null and an error with its id, so callers have to check the
    // result.
    EXPECT_EQ(carrier->GetOutLast(*fish), nullptr);
    EXPECT_EQ(errors.back(), "Can't find product with id Fish");
}

TEST_F(ProductsTest, AMoveStoppedByAReLayoutStillCompletesOnceAndEndsOnItsSlot) {
    // Runs the same steps with the carrier's own animation and with a module in its place, since
    // both have to keep the promise of completing once. Each pass builds a new carrier in the same
    // world.
    for (bool withModule : {false, true}) {
        SCOPED_TRACE(withModule ? "linear module" : "own jump");
        auto* carrier = Carrier(-1, {wood.get()});
        if (withModule) {
            carrier->SetAddAnimationModule(
                carrier->sceneObject()->AddComponent<LinearMoveAddAnimationModule>());
        }
        ProductView* bottom = Product(*wood);
        ProductView* flying = Product(*wood);
        // Starting away from the stack gives the move a distance to cover.
        flying->transform()->SetPosition({5, 5, 5});
        carrier->Add(bottom, false);
        int completed = 0;
        int signalled = 0;
        // Counts only completions reported as animated, so a move finished by the re-layout must
        // still be announced with animate set to true.
        carrier->onAddComplete().On(
            [&signalled](ProductView*, bool animate) { signalled += animate ? 1 : 0; });
        carrier->Add(flying, true, [&completed] { ++completed; });
        // After 0.06 s the product is still on its way to 1.5. Taking the bottom one out lowers
        // its slot to 0.5, so the running move has to be stopped and led to the new place.
        Frames(3);
        carrier->GetOut(bottom);
        // 0.6 s is time for the redirected move to end and for a second completion to show up if
        // there were one.
        Frames(30);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(signalled, 1);
        EXPECT_EQ(flying->transform()->localPosition(), Vector3(0, 0.5f, 0));
    }
}

// An add runs at once when nothing holds it; a carrier holding its adds, or one switched off, keeps
// its product off the slot.
TEST_F(ProductsTest, AnAddWaitsWhileTheCarrierHoldsItsAddsAndNeedsAnActiveCarrier) {
    auto* carrier = Carrier(-1, {wood.get()});
    ProductView* first = Product(*wood);
    first->transform()->SetPosition({5, 5, 5});
    int completed = 0;
    // The flag is raised during the start signal, inside Add. For the hold to work, the carrier
    // has to look at the flag after that signal and not before it.
    carrier->onAddStart().On(
        [carrier](ProductView*, bool) { carrier->isWaitingSomeAnimationToComplete = true; });
    carrier->Add(first, false, [&completed] { ++completed; });
    EXPECT_EQ(carrier->products().size(), 1u) << "listed at once";
    EXPECT_EQ(completed, 0) << "held by the flag a listener of the start set";
    Frames(2);
    EXPECT_EQ(completed, 0);
    // Clearing the flag runs nothing by itself. The held add notices it when the world steps,
    // hence the single frame before the completion is checked.
    carrier->isWaitingSomeAnimationToComplete = false;
    Frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(first->transform()->localPosition(), Vector3(0, 0.5f, 0));

    // With the listener left in place the next add could be held by the flag again, which would
    // hide the effect of the inactive object.
    carrier->onAddStart().OffAll();
    carrier->sceneObject()->SetActive(false);
    // The size stays at 1 because of the first product: the new one is not listed, and its
    // callback does not run, so completed stays at 1 too.
    carrier->Add(Product(*wood), false, [&completed] { ++completed; });
    EXPECT_EQ(carrier->products().size(), 1u);
    EXPECT_EQ(completed, 1);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "Routine couldn't be started because the scene object 'Stack' is inactive!");
}

TEST_F(ProductsTest, NoMoveModuleWithoutDelayCompletesAtOnce) {
    auto* module = SceneObject::Create("Module")->AddComponent<NoMoveAddAnimationModule>();
    ProductView* product = Product(*wood);
    int completed = 0;
    // With no delay the product is put on its pose and the callback runs before Play returns.
    module->Play(*product, {1, 2, 3}, {0, 90, 0}, [&completed] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(product->transform()->localPosition(), Vector3(1, 2, 3));
    module->SetDelay(0.2f);
    module->Play(*product, {0, 0, 0}, {0, 0, 0}, [&completed] { ++completed; });
    // Nine frames are 0.18 s, short of the 0.2 s delay; two more make 0.22 s, past it. The checks
    // lie on either side of the limit, clear of rounding at exactly ten frames.
    Frames(9);
    EXPECT_EQ(completed, 1);
    Frames(2);
    EXPECT_EQ(completed, 2);
}

// Each product goes to the arranger whose current layer has room; one whose layer is full gives way
// to one at most a layer behind, and none passes an arranger two layers behind it.
TEST_F(ProductsTest, ASplitCarrierFillsItsArrangersLayerByLayer) {
    // Two arrangers of two points each hang below one carrier, so a full layer of the pair holds
    // four products and the eight added below make two layers.
    SceneObject* object = SceneObject::Create("Hands");
    std::vector<OrvelCore::Game::Misc::ChildrenArranger*> arrangers;
    for (const char* hand : {"Left", "Right"}) {
        SceneObject* side = SceneObject::Create(hand, object->transform());
        std::vector<Engine::Transform*> points;
        for (int i = 0; i < 2; ++i) {
            SceneObject* point = SceneObject::Create("Point", side->transform());
            point->transform()->SetLocalPosition(Vector3(0, static_cast<float>(i), 0));
            points.push_back(point->transform());
        }
        auto* arranger = side->AddComponent<OrvelCore::Game::Misc::PredefinedChildrenArranger>();
        arranger->SetPoints(points);
        // FromStart lets an arranger whose points are taken begin again at its first point as a
        // new layer. The split carrier needs this of its arrangers, as the last part of this case
        // shows.
        arranger->SetOverreachArrange(OrvelCore::Game::Misc::ChildrenArranger::OverreachArrange::FromStart);
        arrangers.push_back(arranger);
    }
    auto* carrier = object->AddComponent<MultipleArrangeChildrenProductsCarrier>();
    carrier->SetChildrenArrangers(arrangers);
    carrier->SetCapacity(-1);
    carrier->SetAcceptableDataConfigs({wood.get()});
    // Checks the arrangers, so it has to follow SetChildrenArrangers.
    carrier->Construct();
    EXPECT_TRUE(errors.empty());

    std::string hands;
    for (int i = 0; i < 8; ++i) {
        ProductView* product = Product(*wood);
        carrier->Add(product, false);
        // A placed product is parented to the transform of the arranger that took it, which tells
        // the two hands apart.
        hands += product->transform()->parent() == arrangers[0]->transform() ? "L" : "R";
    }
    // Two places a layer: the left fills its first layer, the right its first and, the left being
    // full and level with it, starts its second; then the left catches up.
    EXPECT_EQ(hands, "LLRRRLLR");
    EXPECT_EQ(arrangers[0]->count(), 4);
    EXPECT_EQ(arrangers[1]->count(), 4);
    // Counted from zero: four products on two points fill layers 0 and 1.
    EXPECT_EQ(arrangers[0]->overreachLoop, 1);
    EXPECT_EQ(arrangers[1]->overreachLoop, 1);

    // One arranger with another mode is enough. Running Construct again repeats the check, which
    // logs and does not throw.
    arrangers[1]->SetOverreachArrange(OrvelCore::Game::Misc::ChildrenArranger::OverreachArrange::None);
    carrier->Construct();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "Some of arrangers hasn't FromStart for OverreachArrange.");
}

TEST_F(ProductsTest, ALinearContainerPutsNewProductsInLineOrGrowsThemInOneAfterAnother) {
    auto* line = SceneObject::Create("Shelf")->AddComponent<LinearProductContainerArranger>();
    // The first vector is the place of item 0, the second the step from one item to the next, and
    // the third the offset at which an animated item starts.
    line->SetLine({1, 0, 0}, {0, 0, 2}, {0, 1, 0});
    std::vector<ProductView*> views{Product(*wood), Product(*wood)};
    // The 3 counts the products already in line, so the new ones take indices 3 and 4: z is 3 * 2
    // = 6 and 4 * 2 = 8.
    line->ArrangeNew(views, 3, false);
    EXPECT_EQ(views[0]->transform()->localPosition(), Vector3(1, 0, 6)) << "after the three there";
    EXPECT_EQ(views[1]->transform()->localPosition(), Vector3(1, 0, 8));

    // Starting from index 0, the second product belongs at (1, 0, 2). Animated, it begins at that
    // place plus the offset, (1, 1, 2), with scale zero, and this is already so before the first
    // frame.
    line->ArrangeNew(views, 0, true);
    EXPECT_EQ(views[1]->transform()->localPosition(), Vector3(1, 1, 2)) << "starts beside its place";
    EXPECT_EQ(views[1]->transform()->localScale(), Vector3(0.0f));
    Frames(12); // 0.24 s: the first has grown and is moving in, the second is still growing
    EXPECT_NEAR(views[0]->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_GT(views[1]->transform()->localScale().x, 0.0f);
    EXPECT_LT(views[1]->transform()->localScale().x, 1.0f);
    Frames(12); // the second's move ends at 0.45 s
    for (std::size_t k = 0; k < views.size(); ++k) {
        SCOPED_TRACE(k);
        // Item k must end at (1, 0, 2k). A small tolerance is used because the move arrives there
        // through interpolated steps.
        EXPECT_NEAR(Engine::Distance(views[k]->transform()->localPosition(),
                                     Vector3(1, 0, 2.0f * static_cast<float>(k))),
                    0.0f, 1e-4f);
        EXPECT_NEAR(views[k]->transform()->localScale().x, 1.0f, 1e-4f);
    }
    // This arranger can place new products but does not support arranging the whole container
    // again, and says so by throwing.
    EXPECT_THROW(line->ArrangeAll(false), std::logic_error);
}

// Shrunk where it is, put on its pose, grown back: it ends at scale one, also when stopped half-way.
TEST_F(ProductsTest, TheScaleModuleEndsAtScaleOneOnItsPoseOnceWhetherItRunsOutOrIsStopped) {
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "run out");
        auto* module = SceneObject::Create("Module")->AddComponent<JustScaleAddAnimationModule>();
        ProductView* product = Product(*wood);
        int completed = 0;
        // The pose lies away from the product's start, so the position check below shows that it
        // was really moved.
        module->Play(*product, {0, 2, 0}, {0, 90, 0}, [&completed] { ++completed; });
        Frames(3);
        EXPECT_LT(product->transform()->localScale().x, 1.0f) << "shrinking";
        if (stopped) {
            // Killing the tween in the shrinking phase must still restore the scale and run the
            // callback, both within this call, as no frame follows before the checks.
            Tween::Runner::of(*product).KillTarget(product->transform());
        } else {
            Frames(20);
        }
        EXPECT_EQ(completed, 1);
        EXPECT_NEAR(Engine::Distance(product->transform()->localScale(), Vector3(1.0f)), 0.0f, 1e-4f);
        // The position is checked only for the full run: a stop after three frames comes while the
        // product is still shrinking where it was.
        if (!stopped) {
            EXPECT_NEAR(Engine::Distance(product->transform()->localPosition(), Vector3(0, 2, 0)), 0.0f,
                        1e-4f);
        }
        // More frames after the end show that the callback does not come a second time.
        Frames(20);
        EXPECT_EQ(completed, 1);
    }
}

// A character's back stack with its carrying pose (a 0.25 s blend) and its controller, without a
// container.
class CharacterStackTest : public ProductsTest {
protected:
    CharacterStackTest() {
        OrvelCore::Game::Misc::AnimatorParameterApplier::Settings carry;
        carry.name = "Carry";
        carry.layerWeight = 1.0f;
        carry.layerWeightApplyDuration = 0.25f;
        applier = character->AddComponent<OrvelCore::Game::Misc::AnimatorParameterApplier>(carry);
        stack = Carrier<InteractorCharacterProductsCarrier>(5, {wood.get()}, "Back");
        stack->transform()->SetParent(character->transform(), false);
        stack->SetCarryAnimatorApplier(applier);
        // The links are set by hand, and their order matters. collection.Construct enters the
        // collection in the registry, so it needs the registry pointer first; the storage likewise
        // needs its collection before its own Construct, or a drop would not find it.
        controller.view = view;
        controller.productStoragesController = &registry;
        stack->carriersController = &controller;
        collection.productStoragesController = &registry;
        collection.Construct();
        storage->storagesCollection = &collection;
        storage->Construct();
    }

    // The initialisers run in the order of declaration and before the constructor body, so
    // character has to stay above view, which adds a component to it.
    SceneObject* character = SceneObject::Create("Castaway");
    OrvelSDK::Modules::IdleArcade::Characters::InteractorCharacterView* view =
        character->AddComponent<OrvelSDK::Modules::IdleArcade::Characters::InteractorCharacterView>();
    OrvelCore::Game::Misc::AnimatorParameterApplier* applier = nullptr;
    InteractorCharacterProductsCarrier* stack = nullptr;
    ProductStoragesController registry;
    ProductStoragesCollection collection;
    InteractorCharacterProductCarriersController controller;
    TestStorage* storage = SceneObject::Create("Pile")->AddComponent<TestStorage>();
};

TEST_F(CharacterStackTest, TheFirstReservationHoldsTheAddsForTheCarryPoseOnce) {
    ProductView* first = Product(*wood);
    ProductView* second = Product(*wood);
    first->transform()->SetPosition({3, 0, 0});
    // The first reservation starts the carrying pose and raises the flag that holds the adds, even
    // before a product is added.
    stack->PreAdd(first);
    EXPECT_EQ(stack->count(), 1);
    EXPECT_TRUE(stack->isWaitingSomeAnimationToComplete);
    stack->Add(first, true);
    Frames(5); // 100 ms
    // Comes at 100 ms. Had it restarted the 300 ms hold, the flag would still be up at 320 ms,
    // where it is expected to be down.
    stack->PreAdd(second);
    stack->Add(second, true);
    // 250 + 50 ms from the first reservation, not restarted by the second.
    Frames(9); // 280 ms
    // Held at 280 ms, the product is listed but not yet attached to the stack.
    EXPECT_EQ(first->transform()->parent(), nullptr);
    EXPECT_TRUE(stack->isWaitingSomeAnimationToComplete);
    Frames(2); // 320 ms
    EXPECT_FALSE(stack->isWaitingSomeAnimationToComplete);
    EXPECT_EQ(first->transform()->parent(), stack->container());
    // Both adds were held and are released together; they still end in the order they were made,
    // the first at 0.5 and the second at 1.5.
    Frames(30);
    EXPECT_EQ(first->transform()->localPosition(), Vector3(0, 0.5f, 0));
    EXPECT_EQ(second->transform()->localPosition(), Vector3(0, 1.5f, 0));
}

TEST_F(CharacterStackTest, TheHoldEndsWithTheCarrier) {
    ProductView* product = Product(*wood);
    stack->PreAdd(product);
    // The reservation has raised the flag, so this add waits although it is not animated.
    stack->Add(product, false);
    Engine::Destroy(stack->sceneObject());
    // 0.4 s goes past the 0.3 s at which the hold would have ended. The product stays without a
    // parent, so the waiting add did not run on the destroyed carrier.
    Frames(20);
    EXPECT_EQ(product->transform()->parent(), nullptr);
}

TEST_F(CharacterStackTest, ADropReturnsEveryProductToItsStorageAndTellsTheChangeAFrameLater) {
    ProductView* product = Product(*wood);
    // No storage owns this one. It leaves the stack with the drop but must not turn up in the
    // storage's returned list.
    ProductView* loose = Product(*wood);
    storage->owned.push_back(product);
    // Switches the hold off, so the adds below are placed at once and the case need not wait for
    // the pose.
    stack->SetWaitUntilCarryAnimationComplete(false);
    stack->Add(product, false);
    stack->Add(loose, false);
    int changes = 0;
    controller.onChange().On([&changes] { ++changes; });
    // The stack is empty and the product returned when the call ends, but onChange follows a frame
    // later. Code that needs the new count at once has to read it and not wait for the signal.
    controller.DropAll(true);
    EXPECT_EQ(storage->returned, std::vector<ProductView*>{product});
    EXPECT_EQ(stack->count(), 0);
    EXPECT_EQ(changes, 0);
    Frames(1);
    EXPECT_EQ(changes, 1);

    // A context that ends first is not told.
    stack->Add(Product(*wood), false);
    controller.DropAll(true);
    // Disposing between the drop and the next frame cancels the pending notice, so the count stays
    // at 1.
    controller.Dispose();
    Frames(2);
    EXPECT_EQ(changes, 1);
}

TEST_F(CharacterStackTest, TakingOutPicksTheTopmostOfTheKinds) {
    stack->SetAcceptableDataConfigs({wood.get(), fish.get()});
    stack->SetWaitUntilCarryAnimationComplete(false);
    ProductView* lowWood = Product(*wood);
    ProductView* topFish = Product(*fish);
    stack->Add(lowWood, false);
    stack->Add(topFish, false);
    // Wood is named first, yet the fish is chosen because it lies on top: height decides, not the
    // order of the kinds. GetAnyOf only looks, so two products are still carried.
    EXPECT_EQ(controller.GetAnyOf({wood.get(), fish.get()}), topFish);
    EXPECT_EQ(controller.countAllCarryingProducts(), 2);
    // Takes the topmost among the wanted kinds, here the wood below the fish, and removes it.
    EXPECT_EQ(controller.PopAnyOf({wood.get()}), lowWood);
    EXPECT_EQ(controller.countAllCarryingProducts(), 1);
    // With no wood left the answer is null, although a fish is still carried.
    EXPECT_EQ(controller.Pop(*wood), nullptr);
}

TEST_F(ProductsTest, CapacityModuleFollowsItsCustomValuesAndNamesItsObjectWithoutAnUpgrade) {
    SceneObject* object = SceneObject::Create("Helper");
    auto* provider = object->AddComponent<OrvelCore::Game::Balance::SetIntValueProvider>();
    // A value other than zero, so that the later 0 shows Construct has overwritten it.
    provider->SetValue(7);
    auto* module = object->AddComponent<InteractorCapacityModule>();
    module->SetValueProviders({provider});
    // Without an upgrade the module logs one error that names its object and sets the provider to
    // 0.
    module->Construct();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Helper"), std::string::npos) << errors[0];
    EXPECT_EQ(provider->value(), 0);
    // Written to the provider at once; resetting goes back to the 0 used without an upgrade, not
    // to the 7 set before Construct.
    module->SetCustomCapacity(3);
    EXPECT_EQ(provider->value(), 3);
    module->ResetCustomCapacity();
    EXPECT_EQ(provider->value(), 0);

    auto* enough = object->AddComponent<InteractorEnoughProductsModule>();
    // -1 stands for an id that has no amount set.
    EXPECT_EQ(enough->GetEnoughAmountFor("Wood"), -1);
    enough->SetEnoughAmountFor("Wood", 4);
    // The later amount replaces the earlier one: 6, not 4 + 6.
    enough->SetEnoughAmountFor("Wood", 6);
    EXPECT_EQ(enough->GetEnoughAmountFor("Wood"), 6);
}

TEST_F(ProductsTest, TheRegistryHandsEachStorageItsOwnProducts) {
    ProductStoragesController registry;
    ProductStoragesCollection room;
    room.productStoragesController = &registry;
    // Construct already enters the room in the registry, so adding it by hand on the next line is
    // the duplicate that gets logged.
    room.Construct();
    registry.AddStoragesCollection(&room);
    EXPECT_EQ(errors, std::vector<std::string>{"ProductStorageCollection is already in list."});
    auto* a = SceneObject::Create("A")->AddComponent<TestStorage>();
    auto* b = SceneObject::Create("B")->AddComponent<TestStorage>();
    a->SetDataConfig(wood.get());
    b->SetDataConfig(woodCopy.get());
    room.AddStorage(a);
    room.AddStorage(b);
    // The repeat is refused with an error, and the lookup by id below lists A once.
    room.AddStorage(a);
    EXPECT_EQ(errors.back(), "ProductStorage A is already in list.");
    // Storages are found by id, so the one with woodCopy is included, in the order they were
    // added.
    EXPECT_EQ(registry.GetStoragesById("Wood"), (std::vector<ProductStorage*>{a, b}));
    ProductView* ofA = Product(*wood);
    ProductView* ofB = Product(*wood);
    ProductView* stray = Product(*wood);
    a->owned.push_back(ofA);
    b->owned.push_back(ofB);
    // One mixed list is split by owner. The stray belongs to neither storage and must appear in
    // neither returned list.
    registry.Return({ofA, stray, ofB}, false);
    EXPECT_EQ(a->returned, std::vector<ProductView*>{ofA});
    EXPECT_EQ(b->returned, std::vector<ProductView*>{ofB});
}

} // namespace
