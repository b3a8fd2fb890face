/*
 * Builds small scenes in a stepped world and checks who holds each product at a given moment: a
 * storage's pile, a character's back, or the pool. A base fixture wires a registry, a collection
 * and a spawn pool by hand and makes storages from them. One derived fixture adds a character that
 * collects from crates through interactions, another adds the spawners that fill crates. A product
 * leaves in two steps, PreGetOut to promise it and GetOut to take it off the pile, so the checks
 * often sit between the two. Time moves on through fixed world steps, which is why timings are
 * checked with tolerances of a step or two.
 */
#include "foundation/arrangers/BoundsMbChildrenArranger.h"
#include "foundation/arrangers/PredefinedChildrenArranger.h"
#include "foundation/behaviours/EngineEventProvider.h"
#include "foundation/signals/SignalHub.h"
#include "framework/kernel/balance/SetValueProviders.h"
#include "framework/kernel/balance/ValueProvider.h"
#include "framework/kernel/controllers/InitializeInOrderController.h"
#include "framework/kernel/controllers/RoutineRunner.h"
#include "idle_arcade/IdleArcadeTypes.h"
#include "idle_arcade/characters/InteractorCharacterModel.h"
#include "idle_arcade/characters/InteractorCharacterView.h"
#include "idle_arcade/declarations/IASgnl.h"
#include "idle_arcade/products/ArrangeChildrenProductsCarrier.h"
#include "idle_arcade/products/CollectingProductsFromStoragesController.h"
#include "idle_arcade/products/IProductStorageUnitView.h"
#include "idle_arcade/products/InfiniteProductStorage.h"
#include "idle_arcade/products/InteractorCapacityModule.h"
#include "idle_arcade/products/InteractorCharacterProductCarriersController.h"
#include "idle_arcade/products/LimitedProductStorage.h"
#include "idle_arcade/products/ProductDataConfig.h"
#include "idle_arcade/products/ProductGetOutAnimation.h"
#include "idle_arcade/products/ProductGetOutAnimations.h"
#include "idle_arcade/products/ProductSpawnController.h"
#include "idle_arcade/products/ProductStorageInteractItem.h"
#include "idle_arcade/products/ProductStoragesCollection.h"
#include "idle_arcade/products/ProductStoragesController.h"
#include "idle_arcade/products/ProductView.h"
#include "idle_arcade/products/RefillAutoSpawnerToLimitedProductStorage.h"
#include "idle_arcade/products/ScatteredProductStorage.h"
#include "idle_arcade/products/VerticalAutoSpawnerToLimitedProductStorage.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace OrvelSDK::Modules::IdleArcade::Products;
using Engine::SceneObject;
using Engine::Vector3;

// A lid that opens and closes when the test says so.
class TestLid : public ProductGetOutAnimation {
public:
    int prepares = 0;
    int plays = 0;
    int finishes = 0;
    // Kept instead of called, so a test decides when the lid counts as open. A later Prepare
    // replaces it, and the earlier callback can then no longer be reached from here.
    Callback opened;
    // One entry per Play, in order, so a test can end the way out of a particular product long
    // after other things have happened.
    std::vector<Callback> played;

    void Prepare(Callback onComplete) override {
        ++prepares;
        opened = std::move(onComplete);
    }
    void Play(ProductView&, Callback onComplete) override {
        ++plays;
        played.push_back(std::move(onComplete));
    }
    // Closing isn't held back as opening is: the call goes on to the base class, and the first lid
    // test expects the callback to have run by the time FinishGetOut returns.
    void Finish(Callback onComplete) override {
        ++finishes;
        ProductGetOutAnimation::Finish(std::move(onComplete));
    }
};

// Gives a storage its maximum through a provider instead of a fixed number; the test changes the
// answer through the field.
class FixedInt : public OrvelCore::Game::Balance::IntValueProvider {
public:
    int number = 0;
    int value() override { return number; }
};

// The scene's registry, one collection and the pool, with two kinds whose templates make bare
// products, and storages made the way the container makes them.
class StoragesTest : public ::testing::Test {
protected:
    // The member templates are already parsed when this body starts, so the types are registered
    // after the parse but before the first product is spawned from a template.
    StoragesTest() {
        OrvelSDK::Modules::IdleArcade::RegisterIdleArcadeTypes();
        Engine::Assets::RegisterBuiltin("StoragesTest/Fish", [] {
            auto kind = std::make_unique<ProductDataConfig>();
            // The id is the key used later: the pool is asked for its idle "Fish", and the
            // registry for storages by the same kind of name.
            kind->id = "Fish";
            return kind;
        });
        Engine::Assets::RegisterBuiltin("StoragesTest/Wood", [] {
            auto kind = std::make_unique<ProductDataConfig>();
            kind->id = "Wood";
            return kind;
        });
        fish = Engine::Assets::Load<ProductDataConfig>("StoragesTest/Fish");
        wood = Engine::Assets::Load<ProductDataConfig>("StoragesTest/Wood");
        // The reference takes the address of a member of this fixture, so it has to be set anew
        // for each test and can't be kept from an earlier one.
        fish->viewTemplate = OrvelCore::Game::Configs::TemplateRef<ProductView>(&fishTemplate);
        wood->viewTemplate = OrvelCore::Game::Configs::TemplateRef<ProductView>(&woodTemplate);
        collection.productStoragesController = &registry;
        collection.Construct();
        pool.productStoragesController = &registry;
        pool.Initialize();
    }

    // Sets what a storage needs before Construct but leaves that call to the caller, because a
    // crate must first get its arranger and maximum.
    template <typename TStorage>
    TStorage* Storage(ProductDataConfig& kind, const std::string& name = "Storage") {
        auto* storage = SceneObject::Create(name)->AddComponent<TStorage>();
        storage->SetDataConfig(&kind);
        storage->storagesCollection = &collection;
        // Only storages that derive from SpawnableProductStorage get the pool. The compile-time
        // test keeps the assignment from being compiled for the others.
        if constexpr (std::is_base_of_v<SpawnableProductStorage, TStorage>) {
            storage->spawnController = &pool;
        }
        return storage;
    }
    // A crate of the kind on `places` points in a row along x, with the given start pile.
    LimitedProductStorage* Crate(int places, int maximum, int start) {
        LimitedProductStorage* crate = Storage<LimitedProductStorage>(*fish, "Crate");
        auto* arranger =
            crate->sceneObject()->AddComponent<OrvelCore::Game::Misc::PredefinedChildrenArranger>();
        std::vector<Engine::Transform*> points;
        for (int i = 0; i < places; ++i) {
            Engine::Transform* point = SceneObject::Create("Point", crate->transform())->transform();
            // Point i lies at x = i, so a product's local x tells its place in the pile: the third
            // product of a crate is expected at x = 2.
            point->SetLocalPosition(Vector3(static_cast<float>(i), 0, 0));
            points.push_back(point);
        }
        arranger->SetPoints(points);
        // The products get a container apart from the points. Its child count and child indices
        // then concern products alone, which the refill test relies on.
        SceneObject* pile = SceneObject::Create("Pile", crate->transform());
        arranger->SetContainer(pile->transform());
        crate->SetChildrenArranger(arranger);
        crate->SetMaxAmount(maximum);
        // Arranger and maximum are in place before Construct, and the starting pile is added only
        // after it, so the first products are already arranged and counted by the crate's own
        // settings.
        crate->Construct();
        crate->Add(start);
        return crate;
    }
    // Steps of 0.02 s, so 5 frames are 0.1 s and 40 frames 0.8 s.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(0.02f);
        }
    }
    // Promise and handover in one go, with no callback to wait for. Gives null, and takes nothing,
    // when the storage has nothing left to promise.
    static ProductView* GetOut(ProductStorage& storage) {
        ProductView* product = storage.PreGetOut();
        if (product != nullptr) {
            storage.GetOut(*product, {});
        }
        return product;
    }

    // Declared first, so it exists before the other members and is destroyed after them.
    Engine::World world;
    // The field names the same asset path as the registered kind, so a view copied from this
    // template reports that kind's id.
    Engine::Template fishTemplate{Engine::Json::Parse(R"({"name": "Fish", "components": [
        {"type": "ProductView", "fields": {"_dataConfig": "StoragesTest/Fish"}}]})"),
                                  "Fish.json"};
    Engine::Template woodTemplate{Engine::Json::Parse(R"({"name": "Wood", "components": [
        {"type": "ProductView", "fields": {"_dataConfig": "StoragesTest/Wood"}}]})"),
                                  "Wood.json"};
    Engine::AssetRef<ProductDataConfig> fish;
    Engine::AssetRef<ProductDataConfig> wood;
    ProductStoragesController registry;
    ProductStoragesCollection collection;
    ProductSpawnController pool;
    std::vector<std::string> logged;
    // Declared after the list it writes to, so it is destroyed first and can't write into a list
    // that is gone.
    Log::ScopedSink sink{[this](const Log::Entry& entry) { logged.push_back(entry.message); }};
};

// The storage counts open requests. The first one runs the lid's opening, later ones are answered
// at once, and only the finish that brings the count back to zero closes the lid.
TEST_F(StoragesTest, TwoCharactersAtALidOpenItOnceAndTheLastToFinishClosesIt) {
    LimitedProductStorage* crate = Crate(3, -1, 3);
    auto* lid = crate->sceneObject()->AddComponent<TestLid>();
    crate->SetGetOutAnimation(lid);
    int starts = 0;
    int completes = 0;
    crate->onGetOutStart.On([&starts] { ++starts; });
    crate->onGetOutComplete.On([&completes] { ++completes; });

    bool firstReady = false;
    bool secondReady = false;
    crate->PrepareToGetOut([&firstReady] { firstReady = true; });
    EXPECT_FALSE(firstReady); // the lid is still opening
    crate->PrepareToGetOut([&secondReady] { secondReady = true; });
    EXPECT_TRUE(secondReady); // at once, even before the lid is open
    lid->opened();
    EXPECT_TRUE(firstReady);
    EXPECT_EQ(lid->prepares, 1);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(crate->getOutRequestsAmount, 2);

    // The product is handed over when the lid's play ends.
    ProductView* handed = nullptr;
    // The count drops to 2 at GetOut, while the receiver hears of the product only when the lid's
    // play ends. In between, the product is in neither the pile nor the receiver's hands.
    ProductView* promised = crate->PreGetOut();
    crate->GetOut(*promised, [&handed](ProductView* product) { handed = product; });
    EXPECT_EQ(crate->count(), 2);
    EXPECT_EQ(handed, nullptr);
    lid->played.front()();
    EXPECT_EQ(handed, promised);

    // Takes the requests from 2 to 1, so the lid stays open for the other character. The complete
    // signal is still raised for each finish, hence 2 completes against 1 closing.
    crate->FinishGetOut();
    EXPECT_EQ(lid->finishes, 0);
    bool closed = false;
    crate->FinishGetOut([&closed] { closed = true; });
    EXPECT_EQ(lid->finishes, 1);
    EXPECT_TRUE(closed);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(crate->getOutRequestsAmount, 0);
}

// Three products lie at x = 0, 1 and 2. Taking from the back promises x = 2 and then 1, taking
// from the front 0 and then 1.
TEST_F(StoragesTest, ALimitedStoragePromisesEachProductOnceFromTheBackOrTheFront) {
    struct Case {
        const char* name;
        bool fromBack;
        float firstX;
        float secondX;
    };
    for (const Case& c : {Case{"back", true, 2.0f, 1.0f}, Case{"front", false, 0.0f, 1.0f}}) {
        SCOPED_TRACE(c.name);
        LimitedProductStorage* crate = Crate(3, -1, 0);
        crate->SetGettingOutFromBack(c.fromBack);
        crate->Add(3);
        ProductView* first = crate->PreGetOut();
        ProductView* second = crate->PreGetOut();
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(first, second);
        EXPECT_EQ(first->transform()->localPosition().x, c.firstX);
        EXPECT_EQ(second->transform()->localPosition().x, c.secondX);
        // Two of three are promised, so one is still on offer; Has looks at unpromised products,
        // not at the count.
        EXPECT_TRUE(crate->Has());
        ProductView* third = crate->PreGetOut();
        EXPECT_NE(third, nullptr);
        // Everything promised: none, and Has tells so.
        EXPECT_EQ(crate->PreGetOut(), nullptr);
        EXPECT_FALSE(crate->Has());
        // A promised product handed back only unlocks.
        crate->Return(*second, false);
        // A promise never lowered the count, so handing one back doesn't raise it: still 3.
        EXPECT_EQ(crate->count(), 3);
        // The other two are still promised, which leaves the one just unlocked as the only
        // possible answer.
        EXPECT_EQ(crate->PreGetOut(), second);
        crate->GetOut(*first, {});
        // Once out, the product has no parent and is off the count, yet the crate still owns it.
        // Ownership outlasts the handover, so don't read it as being in the pile.
        EXPECT_EQ(first->transform()->parent(), nullptr);
        EXPECT_EQ(crate->count(), 2);
        EXPECT_TRUE(crate->IsOwnerOf(*first));
    }
}

TEST_F(StoragesTest, ALimitedStorageGetOutOfAProductItDoesNotListThrowsTheCallersError) {
    LimitedProductStorage* crate = Crate(3, -1, 1);
    // The helper takes the only product out, so the GetOut below names one that is no longer in
    // the crate's list.
    ProductView* out = GetOut(*crate);
    try {
        crate->GetOut(*out, {});
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        // The exact text is part of the check, so a change of the wording in the storage has to be
        // made here too.
        EXPECT_EQ(std::string(error.what()), "Product is not list Fish Fish");
    }
}

// Each case puts three products on the pile, takes one out and returns it. What decides its fate
// is whether the crate is at its maximum at that moment, and the despawn setting.
TEST_F(StoragesTest, ReturnsGoOntoThePileUnlessItIsFullOrDespawnsOnReturn) {
    struct Case {
        const char* name;
        int maximum; // fixed; -2 for a provider answering -1
        bool despawnOnReturn;
        bool toPile;
    };
    for (const Case& c : {Case{"no maximum", -1, false, true}, Case{"room left", 3, false, true},
                          Case{"full", 2, false, false}, Case{"despawn on return", -1, true, false},
                          Case{"provider without a limit", -2, false, true}}) {
        SCOPED_TRACE(c.name);
        LimitedProductStorage* crate = Crate(3, c.maximum, 0);
        FixedInt* provider = nullptr;
        // The -2 is only this table's marker. It also went into Crate as the fixed maximum, so the
        // check that max() is -1 shows that the provider's answer wins over the fixed number.
        if (c.maximum == -2) {
            provider = crate->sceneObject()->AddComponent<FixedInt>();
            provider->number = -1;
            crate->SetMaxAmountProvider(provider);
            EXPECT_EQ(crate->max(), -1);
        }
        crate->SetDespawnOnReturn(c.despawnOnReturn);
        crate->Add(3);
        // Leaves two on the pile. With a maximum of 3 there is room for the return; with a maximum
        // of 2 the extra Add below takes it to 3, past the limit.
        ProductView* out = GetOut(*crate);
        if (c.maximum == 2) {
            crate->Add(1); // "Storage is full.", added anyway
            EXPECT_EQ(crate->count(), 3);
        }
        EXPECT_EQ(crate->IsMax(), c.maximum == 2);
        crate->Return(*out, false);
        if (c.toPile) {
            // Onto the pile means under the arranger's container and still owned. Otherwise the
            // product goes to the pool's parent, switched off, and the crate gives up its
            // ownership.
            EXPECT_EQ(out->transform()->parent(), crate->childrenArranger()->container());
            EXPECT_TRUE(crate->IsOwnerOf(*out));
        } else {
            EXPECT_EQ(out->transform()->parent(), pool.parent());
            EXPECT_FALSE(out->sceneObject()->activeSelf());
            EXPECT_FALSE(crate->IsOwnerOf(*out));
        }
    }
    // The log gathers messages over all the cases, so the message is looked for anywhere in it and
    // not just at the end.
    EXPECT_NE(std::find(logged.begin(), logged.end(), "Storage is full."), logged.end());
}

// With two products at x = 0 and 1 the next free place is x = 2. Index -1 asks for that place, 0
// for the front, and 9 is cut back to the end of the pile even though the crate has a fourth
// point.
TEST_F(StoragesTest, ThePlaceForAProductLeavesItWithItsParentAndAnIndexInsertsIntoThePile) {
    LimitedProductStorage* crate = Crate(4, -1, 2);
    SceneObject* hand = SceneObject::Create("Hand");
    ProductView* product = pool.Spawn(*fish, hand->transform());
    EXPECT_EQ(crate->GetPositionFor(*product, -1), Vector3(2, 0, 0));
    EXPECT_EQ(crate->GetPositionFor(*product, 0), Vector3(0, 0, 0));
    EXPECT_EQ(crate->GetPositionFor(*product, 9), Vector3(2, 0, 0)); // no further than the newest
    // Asking for a place must not move the product, since the caller may still be showing it in a
    // hand.
    EXPECT_EQ(product->transform()->parent(), hand->transform());
    crate->Add(*product, true, 0);
    EXPECT_EQ(crate->products().front().get(), product);
    EXPECT_EQ(product->transform()->localPosition(), Vector3(0, 0, 0));
    // The insertion at the front pushed the others along by one: the former newest went from x = 1
    // to x = 2.
    EXPECT_EQ(crate->products().back()->transform()->localPosition(), Vector3(2, 0, 0));
}

// There is no pile to count, so the count is -1 and Has is true before anything was made. Products
// appear when they are promised.
TEST_F(StoragesTest, AnInfiniteStorageKeepsEveryPromiseUntilItIsGotOut) {
    auto* source = Storage<InfiniteProductStorage>(*fish, "Sea");
    source->Construct();
    // Before any product exists.
    EXPECT_EQ(source->count(), -1);
    EXPECT_TRUE(source->Has());
    ProductView* first = source->PreGetOut();
    ProductView* second = source->PreGetOut();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // Both promises are redeemed, the older one first. A storage that remembered just its latest
    // promise would throw here.
    EXPECT_NO_THROW(source->GetOut(*first, {}));
    EXPECT_NO_THROW(source->GetOut(*second, {}));
    try {
        // GetOut uses the promise up, so a second GetOut of the same product is an error until it
        // is promised again.
        source->GetOut(*first, {});
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()), "Product is should be PreGetOut first Fish Fish");
    }
}

// An animated return gives up ownership at once but goes on shrinking the product over later
// frames. If the pool hands the product out in the meantime, what remains of that return must no
// longer touch its parent, scale or active state.
TEST_F(StoragesTest, AProductThePoolHandsOutAgainIsOutOfReachOfItsPendingReturn) {
    auto* source = Storage<InfiniteProductStorage>(*fish, "Sea");
    source->Construct();
    ProductView* product = GetOut(*source);
    source->Return(*product, true);
    EXPECT_FALSE(source->IsOwnerOf(*product));
    Frames(5); // shrinking
    // Handed out again before the shrink ends.
    ProductView* again = GetOut(*source);
    ASSERT_EQ(again, product);
    SceneObject* hand = SceneObject::Create("Hand");
    again->transform()->SetParent(hand->transform(), false);
    // The shrink had already changed the scale, so the new holder sets it. A return still running
    // would spoil it during the frames that follow.
    again->transform()->SetLocalScale(Vector3(1.0f));
    // 0.8 s is long enough for a return to end, as the second half of the test shows with the same
    // number of frames.
    Frames(40);
    EXPECT_EQ(again->transform()->parent(), hand->transform());
    EXPECT_EQ(again->transform()->localScale(), Vector3(1.0f));
    EXPECT_TRUE(again->sceneObject()->activeSelf());

    // Left alone, the return ends under the storage, switched off.
    source->Return(*again, true);
    Frames(40);
    // The returned product stays under the infinite storage itself, not under the pool's parent
    // where a full crate's returns go.
    EXPECT_EQ(again->transform()->parent(), source->transform());
    EXPECT_FALSE(again->sceneObject()->activeSelf());
}

// Products lie where the scene has them and are only registered. A return takes one back to that
// spot and keeps it owned, but doesn't put it on offer again.
TEST_F(StoragesTest, AScatteredProductIsPromisedOnceAndReturnedToItsPlaceButNotOfferedAgain) {
    auto* loose = Storage<ScatteredProductStorage>(*wood, "Beach");
    loose->Construct();
    SceneObject* shore = SceneObject::Create("Shore");
    std::vector<ProductView*> logs;
    for (int i = 0; i < 2; ++i) {
        ProductView* log = pool.Spawn(*wood, shore->transform());
        log->transform()->SetLocalPosition(Vector3(static_cast<float>(i), 0, 5));
        log->transform()->SetLocalEulerAngles(Vector3(0, 90, 0));
        // Added after its parent, position and rotation are set: the return further down is
        // expected to end at exactly this parent and local position.
        loose->AddProduct(*log);
        logs.push_back(log);
    }
    // Adding the same product twice is only logged. The two promises below, followed by null, show
    // that it wasn't listed a second time.
    loose->AddProduct(*logs[0]);
    EXPECT_EQ(logged.back(), "Product Wood is already in storage Beach");

    ProductView* first = loose->PreGetOut();
    ProductView* second = loose->PreGetOut();
    // The last one added is promised first. Both promises can then be redeemed in turn.
    EXPECT_EQ(first, logs[1]);
    EXPECT_EQ(second, logs[0]);
    EXPECT_EQ(loose->PreGetOut(), nullptr);
    loose->GetOut(*first, {});
    EXPECT_NO_THROW(loose->GetOut(*second, {}));
    EXPECT_EQ(loose->count(), 0);

    // Moved far off first, so that the local position (1, 0, 5) checked later can come only from
    // the return.
    first->transform()->SetPosition(Vector3(20, 3, 0));
    loose->Return(*first, true);
    Frames(60);
    EXPECT_EQ(first->transform()->parent(), shore->transform());
    EXPECT_EQ(first->transform()->localPosition(), Vector3(1, 0, 5));
    EXPECT_NEAR(first->transform()->localScale().x, 1.0f, 1e-4f);
    // It is back in its place and owned, but Has stays false, so a scattered storage runs dry
    // however many products are returned.
    EXPECT_FALSE(loose->Has());
    EXPECT_EQ(loose->PreGetOut(), nullptr);
    EXPECT_TRUE(loose->IsOwnerOf(*first));
}

// Idle products are kept per kind, the last one despawned is the first one handed out, and
// despawning the same product twice lists it once. Listed twice, it could be handed to two
// holders.
TEST_F(StoragesTest, ThePoolHandsOutTheLastDespawnedOfTheKindAndListsEachOnce) {
    SceneObject* hand = SceneObject::Create("Hand");
    ProductView* a = pool.Spawn(*fish, hand->transform());
    ProductView* b = pool.Spawn(*fish, hand->transform());
    pool.Despawn(*a);
    pool.Despawn(*b);
    pool.Despawn(*b);
    ASSERT_NE(pool.IdleOf("Fish"), nullptr);
    // Three despawns of two products leave two entries.
    EXPECT_EQ(pool.IdleOf("Fish")->size(), 2u);
    EXPECT_EQ(b->transform()->parent(), pool.parent());
    EXPECT_EQ(pool.parent()->sceneObject()->name(), "ProductsPool");
    EXPECT_FALSE(b->sceneObject()->activeSelf());

    EXPECT_EQ(pool.Spawn(*fish, hand->transform()), b);
    EXPECT_TRUE(b->sceneObject()->activeSelf());
    EXPECT_EQ(b->transform()->parent(), hand->transform());
    // Another kind gets a new copy while fish idle.
    ProductView* log = pool.Spawn(*wood, hand->transform());
    // One fish is still idle here, so a pool that ignored the kind would have handed it out as
    // wood.
    EXPECT_NE(log, a);
    EXPECT_EQ(log->id(), "Wood");

    // A kind without a view template: named, none.
    ProductDataConfig bare;
    bare.id = "Shell";
    EXPECT_EQ(pool.Spawn(bare, hand->transform()), nullptr);
    EXPECT_EQ(logged.back(), "ProductSpawnController can't spawn product Shell: it has no view template");
}

// The kind has an id but no view template, so the pool gives nothing and Add(2) must skip both
// instead of listing nulls.
TEST_F(StoragesTest, AStorageWithoutProductsFromThePoolSkipsThemAndADestroyedOneLeavesItsCollection) {
    ProductDataConfig bare;
    bare.id = "Shell";
    auto* crate = Storage<LimitedProductStorage>(bare, "Shells");
    crate->Construct();
    crate->Add(2);
    EXPECT_EQ(crate->count(), 0);
    EXPECT_EQ(crate->PreGetOut(), nullptr);
    EXPECT_EQ(registry.GetStoragesById("Shell"), std::vector<ProductStorage*>{crate});

    Engine::Destroy(crate->sceneObject());
    // One step is run after the destruction before checking that the registry and the collection
    // have let go of the crate.
    Frames(1);
    EXPECT_TRUE(registry.GetStoragesById("Shell").empty());
    EXPECT_EQ(collection.GetStorage("Shell"), nullptr);
    // No storage owns this fish, so a return through the registry finds nobody to give it to and
    // must still not throw.
    ProductView* stray = pool.Spawn(*fish, nullptr);
    EXPECT_NO_THROW(registry.Return(std::vector<ProductView*>{stray}, false));
}

// A character with a back of five fish places standing at storages: its collecting controller on the
// scene hub, the storages' items continued, products taken 0.2 s apart.
class CollectingFromStoragesTest : public StoragesTest {
protected:
    // Construct is called last, once the interactor, the carriers, the event provider and the hub
    // are set; from then on the controller follows the hub's interactions.
    CollectingFromStoragesTest() {
        SceneObject* object = SceneObject::Create("Castaway");
        object->transform()->SetPosition(Vector3(4, 1, 2));
        view = object->AddComponent<OrvelSDK::Modules::IdleArcade::Characters::InteractorCharacterView>();
        enough = object->AddComponent<InteractorEnoughProductsModule>();
        SceneObject* backObject = SceneObject::Create("Back", object->transform());
        backObject->transform()->SetLocalPosition(Vector3(0, 1.5f, -0.5f));
        auto* arranger = backObject->AddComponent<OrvelCore::Game::Misc::RowsUpBoundsMbChildrenArranger>();
        arranger->SetStacks(1, 50);
        back = backObject->AddComponent<ArrangeChildrenProductsCarrier>();
        back->SetChildrenArranger(arranger);
        // Fewer than the seven products of the first test's crate, so that the back fills up
        // before the crate is empty.
        back->SetCapacity(5);
        back->SetAcceptableDataConfigs({fish.get()});
        carriers.view = view;
        player.view = view;
        player.productCarriersController = &carriers;
        controller.interactor = &player;
        controller.engineEventProvider = SceneObject::Create("EngineEventProvider")
                                             ->AddComponent<OrvelCore::Game::Misc::EngineEventProvider>();
        controller.productCarriersController = &carriers;
        controller.hub = &hub;
        controller.Construct();
        hub.Get<OrvelSDK::Modules::IdleArcade::IASgnl::Misc::Max>().On(
            [this](Vector3 at) { maxes.push_back(at); });
        hub.Get<OrvelSDK::Modules::IdleArcade::IASgnl::Misc::Enough>().On(
            [this](Vector3 at) { enoughs.push_back(at); });
    }
    // Ends running routines while the hub, the character and the world still exist. One test has
    // already called Dispose itself by then, so a second call has to do no harm.
    ~CollectingFromStoragesTest() override { controller.Dispose(); }

    // The listener notes the time whenever the count falls; a rise only updates the last known
    // count. That number is shared by all crates, so the noted times mean something only while a
    // single crate is changing.
    LimitedProductStorage* CrateAt(int start) {
        LimitedProductStorage* crate = Crate(9, 9, start);
        crate->SetGettingOutDelay(0.2f);
        crate->hub = &hub;
        // The controller collects only at a continued item, so without this an interaction would
        // start nothing.
        crate->sceneObject()->AddComponent<ProductStorageInteractItem>()->SetContinued(true);
        crate->onChange.On([this, crate] {
            if (crate->count() < last) {
                takes.push_back(Engine::Time::time());
            }
            last = crate->count();
        });
        // The starting pile was added before the listener, so the count is taken over here.
        // Otherwise the first product taken would be compared with an old number.
        last = crate->count();
        return crate;
    }
    void Interact(ProductStorage& storage) { storage.interactItem()->Interact(player); }
    void Stop(ProductStorage& storage) { storage.interactItem()->StopInteraction(player); }
    // Steps of 0.01 s, finer than Frames, so the pace of 0.2 s can be checked to within about two
    // steps.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.01f) {
            world.Step(0.01f);
        }
    }

    OrvelSignals::SignalHub hub{"Scene"};
    OrvelSDK::Modules::IdleArcade::Characters::InteractorCharacterView* view = nullptr;
    InteractorEnoughProductsModule* enough = nullptr;
    ArrangeChildrenProductsCarrier* back = nullptr;
    InteractorCharacterProductCarriersController carriers;
    OrvelSDK::Modules::IdleArcade::Characters::MainCharacterModel player;
    CollectingProductsFromStoragesController controller;
    std::vector<Vector3> maxes;
    std::vector<Vector3> enoughs;
    std::vector<float> takes;
    int last = 0;
};

// Seven in the crate and room for five: five are taken and two stay.
TEST_F(CollectingFromStoragesTest, FiveComeOutAPaceApartThenMaxOnTheGroundAndTheStopReleasesTheCrate) {
    LimitedProductStorage* crate = CrateAt(7);
    const float start = Engine::Time::time();
    Interact(*crate);
    Run(2.0f);
    ASSERT_EQ(takes.size(), 5u);
    EXPECT_NEAR(takes[0] - start, 0.01f, 0.011f); // a frame after the interaction
    for (std::size_t i = 1; i < takes.size(); ++i) {
        EXPECT_NEAR(takes[i] - takes[i - 1], 0.2f, 0.021f) << i;
    }
    EXPECT_EQ(back->products().size(), 5u);
    EXPECT_EQ(crate->count(), 2);
    ASSERT_EQ(maxes.size(), 1u);
    // The position is that of the back put down on the ground. The character stands at (4, 1, 2)
    // and the back is offset by -0.5 in z, which gives 1.5, with y set to 0.
    EXPECT_EQ(maxes[0], Vector3(4, 0, 1.5f));
    // A full back ends the taking but not the request. The crate counts as being taken from until
    // the character leaves.
    EXPECT_EQ(crate->getOutRequestsAmount, 1);
    Stop(*crate);
    EXPECT_EQ(crate->getOutRequestsAmount, 0);
    EXPECT_FALSE(controller.IsGettingOutFrom(*crate));

    // Full already: Max at once, no routine.
    Interact(*crate);
    // The second Max comes straight from the interaction, with no frame stepped in between.
    EXPECT_EQ(maxes.size(), 2u);
    EXPECT_FALSE(controller.IsGettingOutFrom(*crate));
}

// The amount wanted includes what is already on the back: 3 wanted with 1 carried takes 2 out, and
// 1 wanted with 1 carried takes none and starts no routine. Each case raises Enough once and never
// Max.
TEST_F(CollectingFromStoragesTest, AnEnoughAmountCountsWhatIsCarried) {
    struct Case {
        const char* name;
        int enoughAmount;
        int carried;
        int takenOut;
        bool routine;
    };
    for (const Case& c : {Case{"two more", 3, 1, 2, true}, Case{"enough at once", 1, 1, 0, false}}) {
        SCOPED_TRACE(c.name);
        // Both cases share one character, so its back and the recorded signals are emptied before
        // each.
        back->DropAll(false);
        enoughs.clear();
        takes.clear();
        enough->SetEnoughAmountFor("Fish", c.enoughAmount);
        for (int i = 0; i < c.carried; ++i) {
            back->Add(pool.Spawn(*fish, nullptr), false);
        }
        LimitedProductStorage* crate = CrateAt(5);
        Interact(*crate);
        EXPECT_EQ(controller.IsGettingOutFrom(*crate), c.routine);
        Run(1.5f);
        EXPECT_EQ(static_cast<int>(takes.size()), c.takenOut);
        EXPECT_EQ(enoughs.size(), 1u);
        EXPECT_TRUE(maxes.empty());
        Stop(*crate);
    }
}

TEST_F(CollectingFromStoragesTest, AProductStillInTheLidWhenTheCharacterLeavesGoesBackAndIsNotAdded) {
    LimitedProductStorage* crate = CrateAt(3);
    auto* lid = crate->sceneObject()->AddComponent<TestLid>();
    crate->SetGetOutAnimation(lid);
    Interact(*crate);
    // The prepare comes a frame after the interaction, so the lid's callback exists only once the
    // world has been stepped.
    Run(0.05f);
    ASSERT_TRUE(lid->opened);
    lid->opened();
    Run(0.05f);
    ASSERT_EQ(lid->played.size(), 1u);
    EXPECT_EQ(crate->count(), 2);
    // Away and back while the product is still coming out.
    Stop(*crate);
    // Leaving puts the product back on the pile at once, without waiting for the lid's play to
    // end.
    EXPECT_EQ(crate->count(), 3);
    EXPECT_EQ(lid->finishes, 1);
    Interact(*crate);
    // The late end of a play from the first visit. It must not count for the second visit, or the
    // product would be on the pile and on the back at the same time. The second opening is never
    // answered, so nothing else could reach the back.
    lid->played.front()();
    Run(0.5f);
    EXPECT_EQ(back->count(), 0);
    const std::vector<Engine::Ref<ProductView>>& pile = crate->products();
    EXPECT_EQ(pile.size(), 3u);
    for (const Engine::Ref<ProductView>& product : pile) {
        EXPECT_FALSE(back->Contains(product.get()));
    }
    Stop(*crate);
}

// Room for a single product and two routines, one of them waiting at an empty crate. The other
// fills the back meanwhile, so room seen before the wait can't be relied on after it.
TEST_F(CollectingFromStoragesTest, ARoutineThatWaitedForAProductTestsTheRoomAgainBeforeReserving) {
    back->SetCapacity(1);
    LimitedProductStorage* full = CrateAt(1);
    LimitedProductStorage* empty = CrateAt(0);
    Interact(*empty);
    Interact(*full);
    Run(0.3f);
    EXPECT_EQ(back->count(), 1);
    // Wakes the waiting routine when the back is already full. The product has to stay in the
    // crate, unpromised, and this routine raises the second Max.
    empty->Add(1);
    Run(0.5f);
    EXPECT_EQ(back->count(), 1);
    EXPECT_EQ(empty->count(), 1);
    EXPECT_TRUE(empty->Has()); // the promise was handed back
    EXPECT_EQ(maxes.size(), 2u);
    Stop(*empty);
    Stop(*full);
    EXPECT_EQ(full->getOutRequestsAmount, 0);
    EXPECT_EQ(empty->getOutRequestsAmount, 0);
}

TEST_F(CollectingFromStoragesTest,
       OnlyItsOwnCharacterAtAContinuedItemCollectsAndAStopBeforeThePrepareReleasesNothing) {
    LimitedProductStorage* crate = CrateAt(3);
    OrvelSDK::Modules::IdleArcade::Characters::InteractorCharacterModel stranger;
    crate->interactItem()->Interact(stranger);
    // The controller answers only to its own interactor, although the stranger's interaction comes
    // from the same crate.
    EXPECT_FALSE(controller.IsGettingOutFrom(*crate));
    crate->interactItem()->SetContinued(false);
    Interact(*crate);
    EXPECT_FALSE(controller.IsGettingOutFrom(*crate));
    crate->interactItem()->SetContinued(true);
    Interact(*crate);
    Interact(*crate);
    EXPECT_EQ(logged.back(), "Already running getting out for Product Storage Crate");
    Stop(*crate); // within the frame before the prepare
    // The request is opened a frame after the interaction, so a stop before that has none to
    // release. The count must stay at 0 and not fall to -1.
    EXPECT_EQ(crate->getOutRequestsAmount, 0);
    Run(0.5f);
    EXPECT_EQ(crate->count(), 3);

    // Ended with the controller's context: no routine left behind.
    Interact(*crate);
    controller.Dispose();
    Run(0.5f);
    EXPECT_EQ(crate->count(), 3);
    // Sent straight to the hub, past the item, to show that the disposed controller no longer
    // listens.
    hub.Get<OrvelSDK::Modules::IdleArcade::IASgnl::ProductStorageSignals::Interact>().Dispatch(&player,
                                                                                               crate);
    Run(0.5f);
    EXPECT_EQ(crate->count(), 3);
}

// A unit view the test pays.
class TestUnit : public Engine::Behaviour, public IProductStorageUnitView {
public:
    // Apart from the signal, so a test can make the unit paid before anyone is told. The refill
    // test sets it first and then dispatches twice.
    bool payed = false;
    OrvelSignals::TheSignal<> paid;
    bool isPayed() override { return payed; }
    OrvelSignals::TheSignal<>& onPayed() override { return paid; }
};

class SpawnersTest : public StoragesTest {
protected:
    SpawnersTest() {
        // Done before there is any spawner, so a spawner constructed later finds the start-up
        // already over.
        start.Initialize();
        runner.uep = SceneObject::Create("EngineEventProvider")
                         ->AddComponent<OrvelCore::Game::Misc::EngineEventProvider>();
    }
    // Stops the spawners' routines while the crates and the world they work on still exist.
    ~SpawnersTest() override { runner.Dispose(); }

    void Run(float seconds) {
        // The small margin keeps rounding in the running sum from adding a step: Run(0.12f) makes
        // twelve steps, not thirteen, which the animation timings need.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.01f) {
            world.Step(0.01f);
        }
    }
    // Leaves the start to the test: the refill tests call Construct, the vertical ones call Run on
    // the spawner. Only the vertical spawner gets a routine runner.
    template <typename TSpawner>
    TSpawner* SpawnerOn(LimitedProductStorage& crate) {
        auto* spawner = crate.sceneObject()->AddComponent<TSpawner>();
        spawner->initializeInOrderController = &start;
        if constexpr (std::is_same_v<TSpawner, VerticalAutoSpawnerToLimitedProductStorage>) {
            spawner->routineRunner = &runner;
        }
        return spawner;
    }

    OrvelCore::Game::Controllers::InitializeInOrderController start;
    OrvelCore::Game::Controllers::RoutineRunner runner;
};

TEST_F(SpawnersTest, ARefillStartsWithALayerAndTopsUpAfterTheLastTakerPaceApartRisingIn) {
    LimitedProductStorage* crate = Crate(9, 9, 0);
    auto* unit = crate->sceneObject()->AddComponent<TestUnit>();
    auto* refill = SpawnerOn<RefillAutoSpawnerToLimitedProductStorage>(*crate);
    refill->Construct();          // the start-up has run: initialised at once
    EXPECT_EQ(crate->count(), 0); // waits for the payment
    unit->payed = true;
    unit->paid.Dispatch();
    unit->paid.Dispatch();
    // The payment is announced twice but the layer comes once. A second one would have gone past
    // the maximum of nine.
    EXPECT_EQ(crate->count(), 9); // the arranger's nine places, once
    EXPECT_EQ(refill->spawnAmountAtStart(), 9);
    // Three requests are opened and three products taken, which leaves six. The refill waits for
    // the request count to reach zero, so the first two finishes change nothing.
    for (int taker = 0; taker < 3; ++taker) {
        crate->PrepareToGetOut({});
        GetOut(*crate);
    }
    crate->FinishGetOut();
    crate->FinishGetOut();
    EXPECT_EQ(crate->count(), 6); // the third is still taking
    crate->FinishGetOut();
    EXPECT_EQ(crate->count(), 9); // on their way in
    // The count includes products on their way in, while the list holds only those that have
    // arrived: 9 against 6. Room has to be judged by the count, or the crate would be overfilled.
    EXPECT_EQ(crate->products().size(), 6u);
    ASSERT_EQ(crate->childrenArranger()->container()->childCount(), 9u);
    // Children 0 to 5 are the products that stayed, so 6 to 8 are the three new ones, each
    // starting 0.25 above its place.
    Engine::Transform* first = crate->childrenArranger()->container()->GetChild(6);
    Engine::Transform* third = crate->childrenArranger()->container()->GetChild(8);
    EXPECT_EQ(first->localPosition(), Vector3(6, 0.25f, 0));
    Run(0.25f);
    EXPECT_NEAR(first->localScale().x, 1.0f, 0.1f);          // grown by the middle of its 0.5 s, overshooting
    EXPECT_LT(third->localScale().x, first->localScale().x); // 0.1 s behind
    Run(0.3f);
    EXPECT_NEAR(first->localPosition().y, 0.25f, 0.05f); // settling starts slow
    Run(0.5f);
    // After 1.05 s two of the three have arrived, and the third joins by 1.15 s, because their
    // starts are spaced out.
    EXPECT_EQ(crate->products().size(), 8u);
    Run(0.1f);
    EXPECT_EQ(crate->products().size(), 9u);
    EXPECT_EQ(third->localPosition(), Vector3(8, 0, 0));
}

TEST_F(SpawnersTest, ARefillWithoutAUnitViewStartsAtOnceAndWithoutAnAmountStartsEmpty) {
    LimitedProductStorage* crate = Crate(3, -1, 0);
    auto* refill = SpawnerOn<RefillAutoSpawnerToLimitedProductStorage>(*crate);
    refill->SetSpawnAmountAtStart(2);
    refill->Construct();
    EXPECT_EQ(crate->count(), 2);
    EXPECT_EQ(logged.back(),
              "RefillAutoSpawnerToLimitedProductStorage on 'Crate' has no unit view to wait for: it "
              "starts at once");
    // No maximum: never topped up.
    crate->PrepareToGetOut({});
    GetOut(*crate);
    crate->FinishGetOut();
    // With no maximum there is no number to fill up to, so the last finish brings nothing and one
    // product remains.
    EXPECT_EQ(crate->count(), 1);
}

TEST_F(SpawnersTest, AVerticalSpawnerChargesItsRingDropsFromAboveAndPausesWhileFull) {
    LimitedProductStorage* crate = Crate(3, 2, 0);
    auto* vertical = SpawnerOn<VerticalAutoSpawnerToLimitedProductStorage>(*crate);
    auto* ring = SceneObject::Create("Ring", crate->transform())
                     ->AddComponent<OrvelCore::Game::Balance::SetFloatValueProvider>();
    vertical->SetChargeValueProvider(ring);
    vertical->SetSpawnTime(2.0f);
    vertical->SetStart(0, false);
    vertical->Run(false);
    Run(0.25f);
    EXPECT_TRUE(vertical->preparingToSpawn);
    Run(1.0f);
    // One second into a charge of two seconds, so the ring is half full.
    EXPECT_NEAR(ring->value(), 0.5f, 0.02f);
    EXPECT_TRUE(ring->sceneObject()->activeSelf());
    Run(1.05f);
    EXPECT_FALSE(ring->sceneObject()->activeSelf());
    EXPECT_EQ(crate->count(), 1);
    ASSERT_EQ(crate->childrenArranger()->container()->childCount(), 1u);
    Engine::Transform* dropped = crate->childrenArranger()->container()->GetChild(0);
    // The charge has just ended: the product is already counted but still hangs at the height it
    // falls from, and the ring is switched off.
    EXPECT_NEAR(dropped->localPosition().y, 1.5f, 0.01f);
    Run(1.0f);
    EXPECT_EQ(crate->products().size(), 1u);
    EXPECT_EQ(dropped->localPosition(), Vector3(0, 0, 0));
    // Enough for another charge of two seconds and a fall of one second.
    Run(3.1f);
    EXPECT_EQ(crate->products().size(), 2u);
    EXPECT_TRUE(crate->IsMax());
    // Full: nothing more, and back within 0.5 s once one is taken.
    Run(3.0f);
    EXPECT_EQ(crate->count(), 2);
    // While the crate is full no charge is begun, so a product taken later doesn't find one half
    // done.
    EXPECT_FALSE(vertical->preparingToSpawn);
    GetOut(*crate);
    Run(0.5f);
    EXPECT_TRUE(vertical->preparingToSpawn);
}

// A start amount of -1 means up to the crate's maximum, here 3. At once, all three are in place
// within 0.26 s; one after another, the first is still in flight by then and counted but not
// listed.
TEST_F(SpawnersTest, AVerticalStartFillsToTheMaximumAtOnceOrOneAfterAnother) {
    for (const bool sequential : {false, true}) {
        SCOPED_TRACE(sequential ? "sequential" : "at once");
        LimitedProductStorage* crate = Crate(3, 3, 0);
        auto* vertical = SpawnerOn<VerticalAutoSpawnerToLimitedProductStorage>(*crate);
        // Far longer than the test runs, so each product seen comes from the start and not from a
        // regular charge.
        vertical->SetSpawnTime(100.0f);
        vertical->SetStart(-1, sequential);
        vertical->Run(false);
        Run(0.26f);
        EXPECT_EQ(crate->count(), sequential ? 1 : 3);
        EXPECT_EQ(crate->products().size(), sequential ? 0u : 3u);
        Run(3.2f); // three flights of a second each
        EXPECT_EQ(crate->products().size(), 3u);
        // Takes the first case's spawner away with its crate, and the step after it lets that
        // happen before the next case.
        Engine::Destroy(crate->sceneObject());
        Run(0.02f);
    }
}

// The times before and after bracket the moment of handover: the product mustn't have been handed
// over at the first and must have been at the second.
TEST_F(SpawnersTest, TheGetOutAnimationsHandTheProductOverAtTheirTimes) {
    LimitedProductStorage* crate = Crate(3, -1, 3);
    SceneObject* lidObject = SceneObject::Create("Lid", crate->transform());
    auto* bouncy = crate->sceneObject()->AddComponent<BouncyBoxGetOutAnimation>();
    bouncy->SetBox(crate->transform());
    auto* continued = crate->sceneObject()->AddComponent<BoxWithLidContinuedProductGetOutAnimation>();
    continued->SetLid(lidObject->transform(), Vector3(0), Vector3(-90, 0, 0));
    auto* repeatable = crate->sceneObject()->AddComponent<BoxWithLidRepeatableProductGetOutAnimation>();
    repeatable->SetLid(lidObject->transform(), Vector3(0), Vector3(-90, 0, 0));
    auto* vfx = crate->sceneObject()->AddComponent<PlayVfxProductGetOutAnimation>();
    ProductView* product = crate->products().front().get();

    struct Case {
        const char* name;
        ProductGetOutAnimation* animation;
        float before;
        float after;
    };
    for (const Case& c :
         {Case{"pulse", bouncy, 0.14f, 0.16f}, Case{"repeatable lid", repeatable, 0.12f, 0.13f}}) {
        SCOPED_TRACE(c.name);
        bool handed = false;
        c.animation->Play(*product, [&handed] { handed = true; });
        Run(c.before);
        EXPECT_FALSE(handed);
        Run(c.after - c.before);
        EXPECT_TRUE(handed);
        // Lets the animation run out. Both lid animations turn the same lid, so it has to be
        // closed again before the continued one opens it.
        Run(0.3f);
    }
    EXPECT_NEAR(lidObject->transform()->localEulerAngles().x, 0.0f, 0.01f); // closed again
    bool open = false;
    continued->Prepare([&open] { open = true; });
    Run(0.12f);
    EXPECT_FALSE(open);
    Run(0.01f);
    EXPECT_TRUE(open);
    bool closed = false;
    continued->Finish([&closed] { closed = true; });
    // Closing takes as long as opening did: thirteen steps in all.
    Run(0.13f);
    EXPECT_TRUE(closed);

    // The effect's delay: at most the storage's pace, in whole milliseconds, halves to even.
    struct Delay {
        float completeDelay;
        float pace;
        int milliseconds;
    };
    // The smaller of the two times counts: 0.5 s against a pace of 0.2 s gives 200, and a pace of
    // 0 gives 0. 0.0625 s is exactly 62.5 ms and goes to 62, 0.1875 s is 187.5 ms and goes to 188,
    // both to the even neighbour.
    for (const Delay& d : {Delay{0.5f, 0.2f, 200}, Delay{0.0625f, 1.0f, 62}, Delay{0.1875f, 1.0f, 188},
                           Delay{0.3f, 0.0f, 0}}) {
        vfx->SetEffect("Splash", Vector3(0, 1, 0), d.completeDelay);
        // The pace belongs to the crate, not to the effect, so both are set before the delay is
        // asked for.
        crate->SetGettingOutDelay(d.pace);
        EXPECT_EQ(vfx->CompleteDelayMilliseconds(), d.milliseconds) << d.completeDelay << " " << d.pace;
    }
}

} // namespace
