/*
 * Drives the soft currency, energy and XP code on a small scene built in code, then checks
 * balances, pool counts and log texts. CurrencyEconomyTest puts one pool of coin pieces behind
 * both the presenter and the container. Players are built by hand, and their touches are passed
 * straight to a piece. EnergyRefillTest adds a refill that each test starts itself, after storing
 * the start time it should find. Destroyed objects go with the next world step, so a step follows
 * Destroy before the result is checked.
 */
#include "foundation/arrangers/ArrangerTypes.h"
#include "foundation/arrangers/BoundsMbChildrenArranger.h"
#include "foundation/tools/DateTime.h"
#include "framework/kernel/config/GameCurrencyScatterDataConfig.h"
#include "framework/kernel/save/api/TheSaveProperty.h"
#include "framework/levels_economy/currencies/EnergyCurrencyRefillByTimeController.h"
#include "framework/levels_economy/currencies/GameCurrency3DPool.h"
#include "framework/levels_economy/currencies/GameCurrencyCarrierContainer.h"
#include "framework/levels_economy/currencies/GameCurrencyConsumersController.h"
#include "framework/levels_economy/currencies/GameCurrencyDonateButtonsController.h"
#include "framework/levels_economy/currencies/GameCurrencyMagnetController.h"
#include "framework/levels_economy/currencies/GameCurrencyMagnetUser.h"
#include "framework/levels_economy/currencies/GameCurrencyScatterController.h"
#include "framework/levels_economy/currencies/PlayerSoftCurrencyConsumer.h"
#include "framework/levels_economy/level_items/TestDonateButtons.h"
#include "framework/levels_economy/levels/LevelTypes.h"
#include "framework/levels_economy/tests/support/CurrencyFixture.h"
#include "framework/ui/containers/BlockOverlay.h"
#include "framework/ui/currencies/GameCurrencyDonateButtonPopUpView.h"
#include "framework/ui/layouts/DataPanels.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <chrono>
#include <numeric>
#include <string>
#include <vector>

namespace {

namespace Currencies = OrvelCore::Game::Currencies;
namespace Views = OrvelCore::Game::UI;
using Currencies::GameCurrency3DView;
using Currencies::PickUpType;
using DateTime = OrvelCore::Tools::DateTime;

// The fixture's coins with pieces of a soft pool made in code (a body, a trigger sphere, the piece),
// the consumers controller and the player's consumer; energy 17 of 20 and XP with donate buttons.
class CurrencyEconomyTest : public EconomyTests::CurrencyFixture {
protected:
    // The donate config is written first because the XP module refers to it by path. Energy at 17
    // of 20 leaves 3 missing, so the refill tests can pay two units and still fall short of the
    // cap.
    std::vector<Module> Modules() override {
        Write("DataConfigs/Donate", R"({"type": "DonateButtonDataConfig", "fields": {"id": "Default",
                 "popUpTypeRef": "XPDonateButtonPopUpView", "flyAnimation": "Fly/Default"}})");
        std::vector<Module> modules = CurrencyFixture::Modules();
        modules.push_back({"_energyCurrency", "EnergyCurrencyGCSModule",
                           R"({"currencyName": "Energy", "startAmount": {"_commonValue": 17}})"});
        modules.push_back({"_xpCurrency", "XPCurrencyGCSModule",
                           R"({"currencyName": "XP", "enableDonateButtons": true,
                               "donateButtonConfigs": ["DataConfigs/Donate"]})"});
        return modules;
    }
    // The button's view type must match popUpTypeRef in the donate config written by Modules, and
    // both templates must be written before the loop loads them.
    void AddPopUps() override {
        Write("PopUps/Donate", R"({"object": {"name": "Donate", "components": [{"type": "RectTransform"},
                 {"type": "CanvasGroup"}, {"type": "WorldSpaceToCanvasSpaceConverter"},
                 {"type": "CooldownPulseAnimation"}, {"type": "XPDonateButtonPopUpView"}]}})");
        Write("PopUps/XPIcon", R"({"object": {"name": "XPIcon", "components": [{"type": "RectTransform"},
                 {"type": "CanvasGroup"}, {"type": "WorldSpaceToCanvasSpaceConverter"},
                 {"type": "XPCurrencyFlyingPopUpView"}]}})");
        for (const char* path : {"PopUps/Donate", "PopUps/XPIcon"}) {
            OrvelCore::Game::GameSettings::PopUpsGCSModule::PopUpData entry;
            entry.popUpTemplate = OrvelCore::Game::Configs::TemplateRef<Views::PopUpView>(
                Engine::Assets::Load<Engine::Template>(path).get());
            popUps.popUps.push_back(entry);
        }
    }
    // Types are registered before the base set-up so they are known when it runs. The pool has its
    // factory before the presenter starts, and is bound before the consumers controller is
    // resolved, so neither meets a pool that is not ready.
    void SetUp() override {
        Physics::RegisterPhysicsTypes();
        OrvelCore::Game::Misc::RegisterArrangerTypes();
        OrvelCore::Game::Levels::RegisterLevelTypes();
        CurrencyFixture::SetUp();
        softPool.SetItemFactory([this] { return MakePiece(true); });
        presenter->pool3D = &softPool;
        presenter->Initialize();
        container.Bind<Currencies::GameCurrency3DPool::Soft>().FromInstance(&softPool);
        container.Bind<Currencies::GameCurrencyConsumersController>().AsSingle();
        consumers = &container.Resolve<Currencies::GameCurrencyConsumersController>();
    }

    // Injection comes last, when the view already has its body and collider beside it. Passing
    // false leaves out the body, which the scatter test needs for its failing case.
    GameCurrency3DView* MakePiece(bool withBody) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Coin");
        if (withBody) {
            object->AddComponent<Physics::Rigidbody>();
        }
        object->AddComponent<Physics::SphereCollider>()->SetIsTrigger(true);
        auto* piece = object->AddComponent<GameCurrency3DView>();
        Di::InjectHierarchy(container, *object);
        return piece;
    }
    // Capacity is the worth in currency: picking up a piece with 4 adds 4. It is set on each spawn
    // because a pool hands pieces out again.
    GameCurrency3DView* Spawn(int capacity) {
        GameCurrency3DView* piece = softPool.Spawn();
        piece->SetCapacity(capacity);
        return piece;
    }

    struct Player {
        Currencies::PlayerSoftCurrencyConsumer* consumer = nullptr;
        Currencies::GameCurrencyCarrierContainer* carrier = nullptr;
        Physics::Collider* collider = nullptr;
    };
    // The object stays inactive until pick-up type, limit and carrier link are set, so no
    // component starts half configured. By the time this returns, the consumer is in the consumers
    // list and a carrier already shows the current balance as a stack, so set the balance before
    // calling it. A maxAmount of 0 makes the carrier full from the start; the default of -1 lets
    // it take the pieces these tests give it.
    Player MakePlayer(PickUpType type, int maxAmount = -1) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Player");
        object->SetActive(false);
        Player player;
        player.collider = object->AddComponent<Physics::SphereCollider>();
        Engine::SceneObject* stack = Engine::SceneObject::Create("Stack", object->transform());
        auto* arranger = stack->AddComponent<OrvelCore::Game::Misc::GridBoundsMbChildrenArranger>();
        auto* carrier = object->AddComponent<Currencies::StackingGameCurrencyCarrierContainer>();
        carrier->_childrenArranger = arranger;
        carrier->_maxAmount = maxAmount;
        player.carrier = carrier;
        player.consumer = object->AddComponent<Currencies::PlayerSoftCurrencyConsumer>();
        player.consumer->_pickUpType = type;
        player.consumer->_carrierContainer = carrier;
        object->SetActive(true);
        Di::InjectHierarchy(container, *object);
        return player;
    }

    Currencies::GameCurrency3DPool::Soft softPool;
    Currencies::GameCurrencyConsumersController* consumers = nullptr;
};

// Touches every piece twice to prove that a pick-up pays once: a piece worth 4 ends at 4, not 8.
// Where it is refused, the balance stays 0 and the piece stays in the world.
TEST_F(CurrencyEconomyTest, APickedPieceEarnsItsWorthOnlyWhenItsConsumerTakesIt) {
    struct Case {
        const char* what;
        PickUpType type;
        int maxAmount;
        bool spawnedByPlayer;
        bool pickable;
        double earned; // after two touches
        bool lying;    // still active in the world, not carried
        bool carried;
    };
    const Case cases[] = {
        {"flown to the counter", PickUpType::PopUp, -1, false, true, 4.0, false, false},
        {"onto a carrier with space", PickUpType::Carrier, -1, false, true, 4.0, false, true},
        {"a full carrier leaves it lying", PickUpType::Carrier, 0, false, true, 0.0, true, false},
        {"a consumer that takes nothing", PickUpType::None, -1, false, true, 0.0, true, false},
        {"its own spawner", PickUpType::PopUp, -1, true, true, 0.0, true, false},
        {"not pickable", PickUpType::PopUp, -1, false, false, 0.0, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        model.SetEarned(0.0);
        Player player = MakePlayer(test.type, test.maxAmount);
        GameCurrency3DView* piece = Spawn(4);
        if (test.spawnedByPlayer) {
            piece->spawnedBy = player.consumer;
        }
        piece->pickable = test.pickable;
        piece->OnTriggerEnter(*player.collider);
        piece->OnTriggerEnter(*player.collider);
        EXPECT_EQ(model.earned(), test.earned);
        EXPECT_EQ(piece->sceneObject()->activeInHierarchy() && !player.carrier->Contains(piece), test.lying);
        EXPECT_EQ(player.carrier->Contains(piece), test.carried);
        // A consumer leaves the consumers list when its object is destroyed, and the step carries
        // that out. Without both, players of earlier cases would still be listed in the next one.
        world.Destroy(player.consumer->sceneObject());
        world.Step(1.0f / 60.0f);
    }
    // The piece flown to the counter went back to the pool and its icon flew.
    EXPECT_GE(softPool.numInactive(), 1u);
}

// With 7 earned before the player exists, the carrier builds its stack by itself. How 7 is split
// is left open: the pieces hold 1 to 3 each, sum to 7 and cannot be picked up again while carried.
TEST_F(CurrencyEconomyTest, ACarrierShowsTheCollectedAmountAsAStackAndThinsItAsItIsSpent) {
    model.SetEarned(7.0);
    Player player = MakePlayer(PickUpType::Carrier);
    int worth = 0;
    for (const auto& piece : player.carrier->items) {
        EXPECT_GE(piece->capacity, 1);
        EXPECT_LE(piece->capacity, 3);
        EXPECT_FALSE(piece->pickable);
        worth += piece->capacity;
    }
    EXPECT_EQ(worth, 7);

    // The share to remove is taken against what is left after the spending, not against the
    // balance before it. So 50 of 100 already asks for 10 × 50 / 50 = 10 pieces, the whole stack,
    // and only the rule that one piece stays brings it to 1.
    struct Case {
        double spent;
        double left;
        int piecesLeft;
    };
    // 10 × 20 / 80 = 2.5 rounds to 2; half of it would empty the stack but a piece stays while
    // money remains; spending everything takes all.
    for (const Case test : {Case{20, 80, 8}, Case{50, 50, 1}, Case{100, 0, 0}}) {
        SCOPED_TRACE(test.spent);
        while (player.carrier->count() > 0) {
            softPool.Despawn(player.carrier->GetOutLast());
        }
        for (int i = 0; i < 10; ++i) {
            player.carrier->Add(Spawn(1));
        }
        model.SetEarned(test.spent + test.left);
        model.Use(test.spent, "Stall", "Upgrade");
        EXPECT_EQ(player.carrier->count(), test.piecesLeft);
    }
    Log::Capture log;
    GameCurrency3DView* loose = Spawn(1);
    player.carrier->GetOut(loose);
    EXPECT_TRUE(log.Contains("Doesn't contain this item: Coin"));
}

// A piece is worth the amount divided by the count, rounded down, and the last piece takes the
// remainder. 10 in 3 makes three pieces of 3 and a fourth of 1; 10 in 4 makes five of 2. The count
// therefore sets the piece size, not the exact number of pieces. It is limited by maxCount first,
// so 8 of at most 3 splits like 3. A count or limit of 0 gives one piece with everything, and a
// negative amount gives none.
TEST_F(CurrencyEconomyTest, ScatterSplitsTheAmountIntoPiecesAndStopsAtAPieceWithoutABody) {
    OrvelCore::Game::Configs::DataConfigs::GameCurrencyScatterDataConfig config;
    Currencies::SoftCurrencyScatterController scatter;
    scatter.config = &config;
    scatter.pool = &softPool;
    struct Case {
        int amount;
        int count;
        int maxCount;
        std::vector<int> pieces;
    };
    const Case cases[] = {{10, 3, 10, {3, 3, 3, 1}},
                          {10, 4, 10, {2, 2, 2, 2, 2}},
                          {10, 8, 3, {3, 3, 3, 1}},
                          {5, 0, 10, {5}},
                          {5, 3, 0, {5}},
                          {-3, 3, 10, {}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.amount << " in " << test.count << " of " << test.maxCount);
        config.maxCount = test.maxCount;
        std::vector<int> pieces;
        // The callback receives a piece whose capacity is already set and whose body is released
        // to physics, so it can fall at once.
        scatter.Scatter({0.0f, 1.0f, 0.0f}, test.amount, test.count, [&](GameCurrency3DView* piece) {
            pieces.push_back(piece->capacity);
            EXPECT_TRUE(piece->pickable);
            EXPECT_TRUE(piece->rigidbody()->useGravity());
            EXPECT_FALSE(piece->rigidbody()->isKinematic());
        });
        EXPECT_EQ(pieces, test.pieces);
    }
    {
        Log::Capture log;
        scatter.Scatter({}, 0, 3);
        EXPECT_TRUE(log.Contains("Adding amount of zero doesn't make sens."));
    }
    // Without a count: about maxCount pieces, worth the amount together.
    config.maxCount = 4;
    std::vector<int> pieces;
    scatter.Scatter({}, 30, [&](GameCurrency3DView* piece) { pieces.push_back(piece->capacity); });
    EXPECT_EQ(std::accumulate(pieces.begin(), pieces.end(), 0), 30);

    // A piece without a body ends the scatter and goes back to the pool.
    Currencies::GameCurrency3DPool::Soft bodiless;
    bodiless.SetItemFactory([this] { return MakePiece(false); });
    scatter.pool = &bodiless;
    Log::Capture log;
    int spawned = 0;
    // With bodies, 10 in 3 would yield four pieces. Here the callback is not reached even for the
    // first, so the body is checked before a piece is handed out.
    scatter.Scatter({}, 10, 3, [&](GameCurrency3DView*) { ++spawned; });
    EXPECT_EQ(spawned, 0);
    EXPECT_TRUE(log.Contains("should have rigidbody component with useGravity enabled."));
    EXPECT_EQ(bodiless.numActive(), 0u);
}

// The magnet has radius 2, with one piece at distance 1 and one at distance 3. Ticking the
// controller by hand makes the pull a single known step.
TEST_F(CurrencyEconomyTest, TheMagnetPullsPiecesInItsRadiusAndForgetsDestroyedUsersAndPieces) {
    Currencies::GameCurrencyMagnetController magnet;
    Engine::SceneObject* object = Engine::SceneObject::Create("Magnet");
    object->SetActive(false);
    auto* user = object->AddComponent<Currencies::GameCurrencyMagnetUser>();
    user->active = true;
    user->radius = 2.0f;
    user->force = 5.0f;
    object->SetActive(true);
    magnet.Add(user);
    GameCurrency3DView* near = Spawn(1);
    // Gravity and collisions do not move a kinematic body, so a change of position can only come
    // from the magnet.
    near->rigidbody()->SetIsKinematic(true);
    near->transform()->SetPosition({1.0f, 0.0f, 0.0f});
    GameCurrency3DView* far = Spawn(1);
    far->rigidbody()->SetIsKinematic(true);
    far->transform()->SetPosition({3.0f, 0.0f, 0.0f});
    // The positions were set through the transforms. Physics has to take them over before the
    // magnet searches its radius, or it would work with the old places.
    Physics::PhysicsWorld::of(*user).SyncTransforms();

    magnet.FixedTick();
    ASSERT_EQ(magnet.pairs().size(), 1u);
    EXPECT_EQ(magnet.pairs()[0].caughtObjects.size(), 1u);
    // 5 units a second over one 0.02 s step.
    EXPECT_NEAR(near->transform()->position().x, 0.9f, 1e-4f);
    // The near piece moved 5 × 0.02 = 0.1, from 1.0 to 0.9. The far one is compared exactly,
    // because a piece outside the radius must not move at all.
    EXPECT_EQ(far->transform()->position().x, 3.0f);

    // A step of zero seconds carries out the destruction without letting time pass. The next tick
    // drops the piece, but the pair stays because its user still exists; it goes only after the
    // user's own object is destroyed.
    world.Destroy(near->sceneObject());
    world.Step(0.0f);
    magnet.FixedTick();
    EXPECT_TRUE(magnet.pairs()[0].caughtObjects.empty());
    world.Destroy(object);
    world.Step(0.0f);
    magnet.FixedTick();
    EXPECT_TRUE(magnet.pairs().empty());
}

TEST_F(CurrencyEconomyTest, AConsumerIsListedOnceAndLeavesTheListWhenDestroyed) {
    Player player = MakePlayer(PickUpType::PopUp);
    Log::Capture log;
    // MakePlayer has already put the consumer on the list, so this is the second Add. It is
    // answered with a log line naming the scene object, and the list stays at one.
    consumers->Add(player.consumer);
    EXPECT_TRUE(log.Contains("Already has this user Player"));
    EXPECT_EQ(consumers->consumers().size(), 1u);
    world.Destroy(player.consumer->sceneObject());
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(consumers->consumers().empty());
}

// The energy counter with its timer panel, and the refill over the energy presenter.
class EnergyRefillTest : public CurrencyEconomyTest {
protected:
    // The energy model is bound before the presenter that works on it is resolved, and the display
    // stays inactive until its type and timer panel are set. The refill is not initialized here: a
    // test stores the start time first, because Initialize is where missed intervals are paid.
    void SetUp() override {
        CurrencyEconomyTest::SetUp();
        energy.Construct();
        container.Bind<Currencies::PlayerEnergyCurrencyCollectModel>().FromInstance(&energy);
        container.Bind<Currencies::EnergyCurrencyPresenter>().AsSingle();
        Engine::SceneObject* object = Ui("Energy");
        object->SetActive(false);
        object->AddComponent<::UI::CanvasGroup>();
        Engine::SceneObject* timer = Ui("Timer", object);
        auto* panel = timer->AddComponent<Views::LabelDataPanel>();
        panel->_txtLabel = Ui("Label", timer)->AddComponent<::UI::Text>();
        display = object->AddComponent<Views::EnergyCurrencyDisplay>();
        display->_type = Views::GameCurrencyDisplayType::Total;
        display->_timerPanel = panel;
        object->SetActive(true);
        Di::InjectHierarchy(container, *object);
        refill.collectModel = &energy;
        refill.presenter = &container.Resolve<Currencies::EnergyCurrencyPresenter>();
    }
    // Has to run before Initialize, which reads this key. DateTime::min() stands for no running
    // timer and is what the refill stores once energy is full.
    void StoreStart(DateTime start) {
        OrvelCore::Game::SaveProperties::Api::TheSaveProperty<DateTime>("EnergyRefillStartTime",
                                                                        DateTime::min())
            .SetValue(start);
    }
    std::string TimerLabel() const { return display->timerPanel()->txtLabel()->text(); }
    bool TimerShown() const { return display->timerPanel()->sceneObject()->activeSelf(); }

    Currencies::PlayerEnergyCurrencyCollectModel energy;
    Views::EnergyCurrencyDisplay* display = nullptr;
    Currencies::EnergyCurrencyRefillByTimeController refill;
};

TEST_F(EnergyRefillTest, TheIntervalsMissedArePaidAtOnceUpToTheCapAndThePartGoneStillCounts) {
    using std::chrono::seconds;
    const DateTime now = std::chrono::system_clock::now();
    StoreStart(now - seconds(1500));
    refill.Initialize();
    // 1,500 s of 600 s intervals: 2 of the 3 missing, and 300 s to the next.
    EXPECT_EQ(energy.total(), 19.0);
    // The times come from the real clock, which moves on between storing the start and this check.
    // The 2 s tolerance and the second accepted label allow for that.
    EXPECT_NEAR(refill.timeToRefillInSeconds(), 300.0, 2.0);
    EXPECT_TRUE(TimerShown());
    EXPECT_TRUE(TimerLabel() == "05:00" || TimerLabel() == "04:59") << TimerLabel();

    // 19 + 1 reaches the cap of 20, so validation hides the timer and clears the stored start.
    // After one is spent, the countdown begins at a full 600 s, not at the 300 s that remained
    // before.
    energy.Earn(1, "Gift", "A");
    refill.Validate(false);
    EXPECT_FALSE(TimerShown());
    EXPECT_EQ(
        OrvelCore::Game::SaveProperties::Api::TheSaveProperty<DateTime>("EnergyRefillStartTime").value(),
        DateTime::min());
    // Spending starts the timer at once.
    energy.Use(1, "Level", "Start");
    refill.Validate(false);
    EXPECT_TRUE(TimerShown());
    EXPECT_NEAR(refill.timeToRefillInSeconds(), 600.0, 2.0);
}

TEST_F(EnergyRefillTest, AStartInTheFutureCountsFromNowAndNoIntervalStopsTheRefill) {
    // A start five hours ahead would give a negative elapsed time, as after a clock was set back.
    // It counts as zero: energy stays at 17 and a whole interval remains.
    StoreStart(std::chrono::system_clock::now() + std::chrono::hours(5));
    refill.Initialize();
    EXPECT_EQ(energy.total(), 17.0);
    EXPECT_NEAR(refill.timeToRefillInSeconds(), 600.0, 2.0);

    Write("Resources/Settings/Modules/EnergyCurrencyGCSModule",
          R"({"type": "EnergyCurrencyGCSModule", "fields": {"freeRefillInSeconds": 0}})");
    Currencies::EnergyCurrencyRefillByTimeController stopped;
    stopped.collectModel = &energy;
    stopped.presenter = refill.presenter;
    Log::Capture log;
    stopped.Initialize();
    EXPECT_TRUE(log.Contains("freeRefillInSeconds must be above 0"));
}

// Model, presenter and overlay are bound before the donate controller is resolved, and the XP
// display exists before a button is clicked, because the icons need a display to fly from.
TEST_F(CurrencyEconomyTest, ADonationSpendsTheCapacityAndFliesAtMostTenIconsIntoTheButton) {
    Currencies::PlayerXPCurrencyCollectModel xp;
    xp.Construct();
    container.Bind<Currencies::PlayerXPCurrencyCollectModel>().FromInstance(&xp);
    container.Bind<Currencies::XPCurrencyPresenter>().AsSingle();
    Engine::SceneObject* overlayObject = Ui("MenuBlock");
    auto* overlay = overlayObject->AddComponent<Views::MenuBlockOverlay>();
    container.Bind<Views::MenuBlockOverlay>().FromInstance(overlay);
    container.Bind<Currencies::XPCurrencyDonateButtonsController>().AsSingle();
    auto& donations = container.Resolve<Currencies::XPCurrencyDonateButtonsController>();

    Engine::SceneObject* xpObject = Ui("XP");
    xpObject->SetActive(false);
    xpObject->AddComponent<::UI::CanvasGroup>();
    xpObject->AddComponent<OrvelCore::Game::Misc::CooldownPulseAnimation>();
    auto* xpDisplay = xpObject->AddComponent<Views::XPCurrencyDisplay>();
    xpDisplay->_type = Views::GameCurrencyDisplayType::Total;
    xpObject->SetActive(true);
    Di::InjectHierarchy(container, *xpObject);

    struct Case {
        double owned;
        double left;
        int icons;
        bool notEnough;
    };
    // A button for 25 takes all or nothing. With 24 owned nothing is spent and only onNotEnough
    // fires. With 30 owned 5 remain, and the 25 units fly as 10 icons, the upper limit.
    for (const Case test : {Case{24, 24, 0, true}, Case{30, 5, 10, false}}) {
        SCOPED_TRACE(test.owned);
        xp.SetEarned(test.owned);
        Views::GameCurrencyDonateButtonPopUpView* button = donations.Spawn(25);
        ASSERT_NE(button, nullptr);
        int notEnough = 0;
        int completed = 0;
        button->onNotEnough.On([&] { ++notEnough; });
        button->onDonateComplete.On([&] { ++completed; });
        button->onClick.Dispatch();
        EXPECT_EQ(xp.earned(), test.left);
        EXPECT_EQ(notEnough, test.notEnough ? 1 : 0);
        // The button itself is one of the active pop-ups, hence the 1 taken off. The overlay below
        // blocks the menu only from the paying click until the donation is complete.
        EXPECT_EQ(pool.activeCount() - 1, test.icons);
        EXPECT_EQ((overlay->activatorCount() > 0), !test.notEnough);
        Advance(2.5f);
        EXPECT_EQ(completed, test.notEnough ? 0 : 1);
        EXPECT_FALSE((overlay->activatorCount() > 0));
        if (test.notEnough) {
            // A refused button stays open, so it is closed by hand here; the paid one has already
            // gone back to the pool.
            button->Complete();
        }
        EXPECT_EQ(pool.activeCount(), 0);
    }

    // The test behaviour puts one button over each child of its object.
    Engine::SceneObject* spots = Engine::SceneObject::Create("Spots");
    Engine::SceneObject::Create("A", spots->transform());
    Engine::SceneObject::Create("B", spots->transform());
    spots->AddComponent<OrvelCore::Game::Levels::TestDonateButtons>();
    Di::InjectHierarchy(container, *spots);
    EXPECT_EQ(pool.activeCount(), 2);
}

} // namespace
