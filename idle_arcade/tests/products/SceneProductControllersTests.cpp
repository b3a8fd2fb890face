/*
 * Drives the scene-level product features on a stepped Engine::World: emptying the player's hands
 * by button or trigger, passing a product to an accept handler, showing amounts in a panel,
 * computing a payment from settings, and placing orders with their pop-ups. The base fixture
 * supplies the world, one kind of product and the list of logged errors, and three fixtures build
 * on it for drops, payments and orders. They set the pointers by hand before calling Construct or
 * Initialize, because those calls use them. In the drop cases the carriers' change signal is
 * dispatched by hand, and the button's state follows from it.
 */
#include "foundation/arrangers/BoundsMbChildrenArranger.h"
#include "foundation/contacts/ContactSignals.h"
#include "foundation/signals/SignalHub.h"
#include "framework/kernel/controllers/PopUpsController.h"
#include "framework/kernel/settings/modules/PopUpsGCSModule.h"
#include "framework/test_support/SettingsComposition.h"
#include "framework/ui/UiFrameworkTypes.h"
#include "framework/ui/containers/Containers.h"
#include "framework/ui/views/WorldSpaceToCanvasSpaceConverter.h"
#include "idle_arcade/IdleArcadeTypes.h"
#include "idle_arcade/characters/InteractorCharacterModel.h"
#include "idle_arcade/characters/InteractorCharacterView.h"
#include "idle_arcade/characters/InteractorCharactersCollection.h"
#include "idle_arcade/characters/MainCharacterView.h"
#include "idle_arcade/declarations/IASgnl.h"
#include "idle_arcade/mini_games/OrderPopUp.h"
#include "idle_arcade/products/ArrangeChildrenProductsCarrier.h"
#include "idle_arcade/products/ButtonDropAll.h"
#include "idle_arcade/products/DropAllController.h"
#include "idle_arcade/products/DropAllTrigger.h"
#include "idle_arcade/products/InteractorCharacterProductCarriersController.h"
#include "idle_arcade/products/PayProvider.h"
#include "idle_arcade/products/ProductDataConfig.h"
#include "idle_arcade/products/ProductOrderController.h"
#include "idle_arcade/products/ProductOrderModel.h"
#include "idle_arcade/products/ProductView.h"
#include "idle_arcade/products/ProductsAcceptController.h"
#include "idle_arcade/products/ProductsPanel.h"
#include "idle_arcade/products/ProductsSaveData.h"
#include "idle_arcade/settings/IdleArcadeSettings.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/Sprite.h"
#include "platform/log/Log.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/rect/RectTransform.h"
#include "platform/ui/serialization/UiTypes.h"
#include "platform/ui/text/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace OrvelSDK::Modules::IdleArcade;
using namespace OrvelSDK::Modules::IdleArcade::Products;
using Engine::SceneObject;
using Engine::Vector3;

class SceneProductControllersTest : public ::testing::Test {
protected:
    SceneProductControllersTest() {
        // Registered before a case creates components; the order pop-up's template names its parts
        // by type in JSON.
        RegisterIdleArcadeTypes();
        ::UI::RegisterUiTypes();
        fish.id = "Fish";
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(0.02f);
        }
    }
    // The products share the fixture's one config by address, so they are all of the kind Fish.
    ProductView* Product() {
        SceneObject* object = SceneObject::Create("Fish");
        auto* product = object->AddComponent<ProductView>();
        product->SetDataConfig(&fish);
        return product;
    }

    Engine::World world;
    ProductDataConfig fish;
    std::vector<std::string> errors;
    // Declared after errors and therefore destroyed before it, so the callback cannot write to a
    // vector that is gone.
    Log::ScopedSink sink{[this](const Log::Entry& entry) {
        if (entry.level == Log::Level::Error) {
            errors.push_back(entry.message);
        }
    }};
};

// The player with a back of fish, its carriers controller, the scene's drop-all button and the
// controller, made the way the containers make them.
class DropAllTest : public SceneProductControllersTest {
protected:
    DropAllTest() {
        SceneObject* object = SceneObject::Create("Castaway");
        view = object->AddComponent<Characters::MainCharacterView>();
        // The stack sits below the player's object. carriers is given just the view and reaches
        // the stack through it.
        SceneObject* backObject = SceneObject::Create("Back", object->transform());
        auto* arranger = backObject->AddComponent<OrvelCore::Game::Misc::RowsUpBoundsMbChildrenArranger>();
        back = backObject->AddComponent<ArrangeChildrenProductsCarrier>();
        back->SetChildrenArranger(arranger);
        back->SetAcceptableDataConfigs({&fish});
        carriers.view = view;
        player.view = view;
        player.productCarriersController = &carriers;
        player.interactorCharactersCollection = &collection;
        // Enters the player in the collection, where DropAllController looks for the main
        // character, so it needs the pointers above and has to run before controller.Initialize.
        player.Construct();

        SceneObject* buttonObject = SceneObject::Create("ButtonDropAll");
        group = buttonObject->AddComponent<::UI::CanvasGroup>();
        click = buttonObject->AddComponent<::UI::Button>();
        button = buttonObject->AddComponent<ButtonDropAll>();
        // The button's parts have to be set before its Construct.
        button->SetButton(click);
        button->SetGroup(group);
        button->Construct();
        controller.buttonDropAll = button;
        controller.interactorCharactersCollection = &collection;
        controller.hub = &hub;
        // Counts the announcements on the hub, which tells a real drop from a call that did
        // nothing.
        hub.Get<IASgnl::Misc::DropAll>().On([this] { ++drops; });
    }
    // Ends the controller before the player it works on. The case without a player has already
    // disposed it, so player.Dispose also has to bear a second call.
    ~DropAllTest() override {
        controller.Dispose();
        player.Dispose();
    }

    void Carry(int count) {
        for (int i = 0; i < count; ++i) {
            back->Add(Product(), false);
        }
        // The controller reviews its button when the carriers report a change. The adds above go
        // straight to the stack, so the report is sent here, once for the whole batch.
        carriers.onChange().Dispatch();
    }

    OrvelSignals::SignalHub hub{"Scene"};
    Characters::InteractorCharactersCollection collection;
    Characters::MainCharacterView* view = nullptr;
    ArrangeChildrenProductsCarrier* back = nullptr;
    InteractorCharacterProductCarriersController carriers;
    Characters::MainCharacterModel player;
    ::UI::CanvasGroup* group = nullptr;
    ::UI::Button* click = nullptr;
    ButtonDropAll* button = nullptr;
    DropAllController controller;
    int drops = 0;
};

TEST_F(DropAllTest, TheButtonShowsWhileThePlayerCarriesAndATapEmptiesAndFadesIt) {
    // With nothing carried, Initialize hides the button at once, inactive and with alpha 0,
    // without a fade.
    controller.Initialize();
    EXPECT_FALSE(button->sceneObject()->activeSelf());
    EXPECT_EQ(group->alpha, 0.0f);
    Carry(2);
    // The button is active, tappable and opaque right after the report, before a frame has passed.
    EXPECT_TRUE(controller.isButtonShown());
    EXPECT_TRUE(button->sceneObject()->activeSelf());
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(group->alpha, 1.0f);
    Frames(30);

    // The drop, the hub signal and the lock against a second tap happen inside this dispatch.
    // Hiding starts later, when the carriers report the change.
    button->onClick.Dispatch();
    EXPECT_EQ(carriers.CountAll(), 0);
    EXPECT_EQ(drops, 1);
    EXPECT_FALSE(button->interactable());
    // The carriers report the change, as a character's carriers do a frame after their drop.
    Frames(1);
    carriers.onChange().Dispatch();
    EXPECT_FALSE(controller.isButtonShown());
    Frames(6); // 0.14 s
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    EXPECT_TRUE(button->sceneObject()->activeSelf());
    // Counted from the report, 6 + 7 frames are 0.26 s, just past the 0.25 s fade. Only then is
    // the object switched off, with its scale at zero; halfway through it was still active.
    Frames(7); // past 0.25 s after the report
    EXPECT_FALSE(button->sceneObject()->activeSelf());
    EXPECT_EQ(button->transform()->localScale(), Vector3(0.0f));

    // While showing is not allowed the button stays hidden.
    controller.allowedToShowButton = false;
    Carry(1);
    EXPECT_FALSE(button->sceneObject()->activeSelf());
}

TEST_F(DropAllTest, WithoutAPlayerTheButtonStaysHiddenAndDropAllDoesNothing) {
    // Takes the player out of the collection before Initialize looks for it.
    player.Dispose();
    controller.Initialize();
    EXPECT_EQ(errors, std::vector<std::string>{"DropAllController finds no main character: the drop-all "
                                               "button stays hidden"});
    Carry(1);
    // With no player known, the call leaves the stack as it is and sends no signal on the hub.
    controller.DropAll();
    EXPECT_EQ(back->products().size(), 1u);
    EXPECT_EQ(drops, 0);
    EXPECT_FALSE(button->sceneObject()->activeSelf());
}

TEST_F(DropAllTest, TheTriggerEmptiesOnlyThePlayersHands) {
    controller.Initialize();
    SceneObject* area = SceneObject::Create("DropArea");
    auto* trigger = area->AddComponent<DropAllTrigger>();
    trigger->dropAllController = &controller;
    // Needs the controller pointer set. Afterwards the area has the TriggerEnter component that
    // the case uses to report contacts without running the physics.
    trigger->Construct();
    auto* enter = area->GetComponent<OrvelCore::Tools::Physics::ContactSignals::TriggerEnter>();
    ASSERT_NE(enter, nullptr);
    Carry(2);

    SceneObject* helper = SceneObject::Create("Helper");
    // A character's view, but not the main character's, so its contact must not drop anything.
    helper->AddComponent<Characters::InteractorCharacterView>();
    enter->Dispatch(helper->AddComponent<Physics::SphereCollider>());
    // A collider below the player's object is not the player's own.
    enter->Dispatch(SceneObject::Create("Hand", view->transform())->AddComponent<Physics::SphereCollider>());
    EXPECT_EQ(carriers.CountAll(), 2);
    // The collider is on the player's own object, and this is the one contact of the three that
    // empties the stack.
    enter->Dispatch(view->sceneObject()->AddComponent<Physics::SphereCollider>());
    EXPECT_EQ(carriers.CountAll(), 0);
    EXPECT_EQ(drops, 1);

    // Gone with its object: no drop through a stale handler.
    Carry(1);
    // enter lives on this object, so it must not be used from here on. The frame that follows lets
    // the removal take effect, and the product stays carried.
    Engine::Destroy(area);
    Frames(1);
    EXPECT_EQ(carriers.CountAll(), 1);
}

// An accept handler taking one kind.
class FishHandler : public IProductAcceptHandler {
public:
    int accepted = 0;
    // Decides by the product's id; the acceptor plays no part in it.
    bool CanAcceptProduct(IProductAcceptor&, ProductView& product) override { return product.id() == "Fish"; }
    void AcceptProduct(IProductAcceptor&, ProductView&, std::function<void()> onComplete) override {
        ++accepted;
        // Completes inside the call, so the result can be checked as soon as TryAccept returns.
        onComplete();
    }
};

TEST_F(SceneProductControllersTest, AnAcceptGoesToTheFirstHandlerThatTakesItAndOtherwiseIsNamed) {
    ProductsAcceptController accepts;
    IProductAcceptor visitor;
    ProductView* product = Product();
    // With no handlers the answer is false, the product's kind is logged, and nothing is thrown.
    EXPECT_FALSE(accepts.TryAccept(visitor, *product, [] {}));
    EXPECT_EQ(errors, std::vector<std::string>{"Can't find acceptor for product Fish"});
    FishHandler first;
    FishHandler second;
    // Both would take the product, so the order in this list decides. The second handler's count
    // stays at 0, which shows that the search ends at the first match.
    accepts.productAcceptHandlers = {&first, &second};
    bool done = false;
    EXPECT_TRUE(accepts.TryAccept(visitor, *product, [&done] { done = true; }));
    EXPECT_TRUE(done);
    EXPECT_EQ(first.accepted, 1);
    EXPECT_EQ(second.accepted, 0);
}

TEST_F(SceneProductControllersTest, APanelRowShowsAmountOfMaxAndNamesUnknownAndRepeatedKinds) {
    SceneObject* panelObject = SceneObject::Create("Panel");
    SceneObject* rowObject = SceneObject::Create("Row", panelObject->transform());
    auto* label = SceneObject::Create("Text", rowObject->transform())->AddComponent<::UI::Text>();
    auto* sample = rowObject->AddComponent<ProductPanelItem>();
    // The row is built without its first part, so the panel has to work when that one is null.
    sample->SetParts(nullptr, label);
    auto* panel = panelObject->AddComponent<ProductsPanel>();
    panel->SetSample(sample);
    // Hides the sample, which from then on serves as the pattern for the rows.
    panel->Construct();
    EXPECT_FALSE(rowObject->activeSelf());
    panel->Create(fish);
    // The second row for the same id is logged as a repeat and does not throw.
    panel->Create(fish);
    ProductPanelItem* row = panel->ItemOf("Fish");
    ASSERT_NE(row, nullptr);
    // The row is a copy of the sample with a text of its own, and it is switched on although the
    // sample is hidden. Writing the amount must therefore change the copy's text and not the
    // sample's label.
    EXPECT_NE(row, sample);
    EXPECT_TRUE(row->sceneObject()->activeSelf());
    panel->SetAmount("Fish", 3, 10);
    const ::UI::Text* shown = row->sceneObject()->GetComponentInChildren<::UI::Text>(true);
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, label);
    EXPECT_EQ(shown->text(), "3/10");
    // An id without a row is logged. The list below also fixes the order: first the repeated kind,
    // then the unknown one.
    panel->SetAmount("Wood", 1, 2);
    EXPECT_EQ(errors, (std::vector<std::string>{"Already have id Fish", "Has not item with id Wood"}));
}

class PaymentTest : public FrameworkTesting::SettingsComposition<SceneProductControllersTest> {
protected:
    PaymentTest() { StartComposition(root); }
    // EndComposition uses the world, which belongs to the base fixture and still exists while this
    // body runs. The folder is deleted after the composition has ended.
    ~PaymentTest() override {
        EndComposition(world);
        std::filesystem::remove_all(root);
    }

    // The process id in the name keeps test processes running side by side out of each other's
    // files.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("ov-payment-" + std::to_string(::getpid()));
};

TEST_F(PaymentTest, TheDefaultPaymentIsTheFormulaAtTheModifierTruncatedAndZeroWithoutAConfig) {
    DefaultPayProvider payments;
    // No payment config exists yet, so the result is 0 and the lack of it is logged.
    EXPECT_EQ(payments.GetPayment(2), 0);
    EXPECT_EQ(errors,
              std::vector<std::string>{"DefaultPayProvider has no default payment config: the payment is 0"});
    Write("DataConfigs/Pay", R"({"type": "UpgradePropertyDataConfig", "fields": {"valueConfig":
        {"formula": "Preset", "presetValues": [1.9, 7.75, -2.5]}}})");
    // Refers to the config written above by its path, so the two names have to match.
    Write("Resources/Settings/IdleArcadeSettings",
          R"({"type": "IdleArcadeSettings", "fields": {"defaultPaymentConfig": "DataConfigs/Pay"}})");
    // The call above has already used the settings, so they are reset for the new files to be
    // taken up.
    ModuleSettings::IdleArcadeSettings::ResetDef();
    // The modifier counts from 1: 1 picks 1.9 and gives 1, 2 picks 7.75 and gives 7. For 3, -2.5
    // becomes -2, since the fraction is cut off towards zero; rounding down would give -3.
    EXPECT_EQ(payments.GetPayment(1), 1);
    EXPECT_EQ(payments.GetPayment(2), 7);
    EXPECT_EQ(payments.GetPayment(3), -2);
}

// The pop-up pool with one order pop-up template under the menus' container.
class OrderTest : public SceneProductControllersTest {
protected:
    OrderTest() {
        OrvelCore::Game::UI::RegisterUiFrameworkTypes();
        SceneObject* canvasObject = SceneObject::Create("Canvas");
        canvasObject->AddComponent<::UI::RectTransform>();
        canvasObject->AddComponent<::UI::Canvas>();
        // Builds an object with a RectTransform below the canvas; the pool gets one for each of
        // its three containers.
        auto container = [canvasObject](const char* name) {
            SceneObject* object = SceneObject::Create(name, canvasObject->transform());
            object->AddComponent<::UI::RectTransform>();
            return object;
        };
        pool.containerUnderMenu =
            container("UnderMenu")->AddComponent<OrvelCore::Game::UI::PopUpContainerUnderMenu>();
        pool.containerOverMenu =
            container("OverMenu")->AddComponent<OrvelCore::Game::UI::PopUpContainerOverMenu>();
        pool.containerOverWindow =
            container("OverWindow")->AddComponent<OrvelCore::Game::UI::PopUpContainerOverWindow>();
        // The entry refers to the fixture's own template by address, so orderTemplate has to stay
        // alive as long as the pool may create pop-ups from it.
        OrvelCore::Game::GameSettings::PopUpsGCSModule::PopUpData entry;
        entry.popUpTemplate =
            OrvelCore::Game::Configs::TemplateRef<OrvelCore::Game::UI::PopUpView>(&orderTemplate);
        popUps.popUps.push_back(std::move(entry));
        // The entry is in place before the pool gets its settings and is constructed.
        pool.settings = &popUps;
        pool.Construct();
        orders.popUpsController = &pool;
        fish.icon = &fishIcon;
    }

    // The pop-up's _icon field points to id 2, which is the child named Icon. If the two numbers
    // differ, the icon reference has no target.
    Engine::Template orderTemplate{Engine::Json::Parse(R"({"name": "OrderPopUp", "components": [
            {"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "WorldSpaceToCanvasSpaceConverter"},
            {"type": "OrderPopUp", "fields": {"_icon": {"ref": 2}}}],
        "children": [{"name": "Icon", "id": 2, "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})"),
                                   "OrderPopUp.json"};
    Engine::Sprite fishIcon;
    OrvelCore::Game::GameSettings::PopUpsGCSModule popUps;
    OrvelCore::Game::Controllers::PopUpsController pool;
    ProductOrderController orders;
};

TEST_F(OrderTest, AnOrderShowsTheKindsIconOverItsPointAndItsRemovalCompletesThePopUp) {
    SceneObject* stall = SceneObject::Create("Stall");
    // The list form takes the kinds an order may ask for. With one entry the choice is certain, so
    // the id and the icon can be checked.
    ProductOrderModel* order =
        orders.PlaceOrder(std::vector<const ProductDataConfig*>{&fish}, stall->transform());
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->dataConfig->id, "Fish");
    MiniGames::OrderPopUp* popUp = order->popUp.get();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->transform()->parent(), pool.containerUnderMenu->transform());
    EXPECT_EQ(popUp->_icon->sprite(), &fishIcon);
    // The pop-up follows the transform handed to PlaceOrder, so it stays over the stall.
    EXPECT_EQ(popUp->worldSpace()->followWorldObject(), stall->transform());
    Frames(30);
    EXPECT_EQ(popUp->transform()->localScale(), Vector3(1.0f)); // scaled in
    // popUp was fetched beforehand because the order is taken off the list here and must not be
    // read afterwards. The pop-up's object still exists and is merely switched off.
    orders.RemoveOrder(*order);
    EXPECT_TRUE(orders.orders().empty());
    EXPECT_FALSE(popUp->sceneObject()->activeSelf());
    // With no kinds to choose from there is no order, and the caller gets null.
    EXPECT_EQ(orders.PlaceOrder(std::vector<const ProductDataConfig*>{}, stall->transform()), nullptr);
}

// A scene without the pop-ups module has no pool: the order still stands, unseen, and the missing
// pool is named once.
TEST_F(OrderTest, WithoutAPoolTheOrderStandsWithoutItsPopUpAndTheMissingPoolIsNamed) {
    // Removes the pool that the fixture has set up; the rest of the wiring stays.
    orders.popUpsController = nullptr;
    Log::Capture log;
    SceneObject* stall = SceneObject::Create("Stall");
    ProductOrderModel* order = orders.PlaceOrder(fish, stall->transform());
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->popUp.get(), nullptr);
    // Exactly one error, so placing the order does not report the missing pool several times.
    ASSERT_EQ(log.Count(Log::Level::Error), 1u);
    EXPECT_NE(log.entries().front().message.find("ProductOrderController cannot show the OrderPopUp pop-up"),
              std::string::npos);
    // Removing an order has to cope with a null pop-up.
    orders.RemoveOrder(*order);
    EXPECT_TRUE(orders.orders().empty());
}

} // namespace
