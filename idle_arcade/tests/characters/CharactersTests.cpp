/*
 * Checks how character views, their models and their modules find each other. The fixture stands
 * in for a game scene: a scene container holds the level, the signal hub and the collection of
 * interactors, and each character gets a child container whose start puts its model into that
 * collection and whose end takes it out. Views gather the modules below them on demand, and
 * modules look up the hierarchy for their view. The tests depend on order: containers are bound
 * before they start, and modules are added before the first lookup.
 */
#include "foundation/di/ContainerExtensions.h"
#include "foundation/signals/SignalHub.h"
#include "framework/levels_economy/joystick/JoystickController.h"
#include "framework/levels_economy/levels/Level.h"
#include "idle_arcade/IdleArcadeTypes.h"
#include "idle_arcade/characters/CharacterModule.h"
#include "idle_arcade/characters/CharacterView.h"
#include "idle_arcade/characters/InteractorCharacterModel.h"
#include "idle_arcade/characters/InteractorCharacterView.h"
#include "idle_arcade/characters/InteractorCharactersCollection.h"
#include "idle_arcade/characters/MainCharacterView.h"
#include "idle_arcade/visitors/VisitorsStackingsCollection.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace OrvelSDK::Modules::IdleArcade::Characters;
using OrvelCore::Tools::Extensions::ContainerExtensions;
using OrvelSDK::Modules::IdleArcade::Visitors::VisitorsStackingsCollection;

// The probes add no behaviour; they exist so that GetModule can be asked for distinct types. The
// sensor probe sits under a deeper base class, yet still counts as a CharacterModule.
class SpeedProbeModule : public CharacterModule {};
class SensorProbeModule : public InteractorCharacterSensorModule {};
class LaterModule : public CharacterModule {};

// Opens the inherited animator field to the test, which has no other way here to give a view its
// animator.
class AnimatedView : public CharacterView {
public:
    void SetAnimator(Engine::Animator* animator) { _animator = animator; }
};

// A scene container with the level, the hub and the collection, and character contexts below it
// made as a character's installer makes them.
class Characters : public ::testing::Test {
protected:
    Characters() {
        OrvelSDK::Modules::IdleArcade::RegisterIdleArcadeTypes();
        scene.Bind<OrvelSignals::SignalHub>().FromInstance(&hub);
        scene.Bind<OrvelCore::Game::Levels::Level>().FromInstance(level);
        ContainerExtensions::BindDefault<InteractorCharactersCollection>(scene);
        // All bindings have to be made before Start, and the collection is resolved after it.
        scene.Start();
        collection = &scene.Resolve<InteractorCharactersCollection>();
    }

    template <typename TView>
    TView* MakeView(const std::string& name) {
        return Engine::SceneObject::Create(name)->AddComponent<TView>();
    }

    // A character context over the view: the view bound, the visitors' collection and the model.
    template <typename TModel>
    std::unique_ptr<Di::Container> Context(InteractorCharacterView* view) {
        // The scene is the parent, so whatever is not bound here, such as the hub or the
        // collection, is resolved from there.
        auto context = std::make_unique<Di::Container>(view->name(), &scene);
        context->Bind<InteractorCharacterView>().FromInstance(view);
        ContainerExtensions::BindDefault<VisitorsStackingsCollection>(*context);
        ContainerExtensions::BindInterfacesAndBaseAndSelfToAsDefault<InteractorCharacterModel, TModel>(
            *context);
        // Start creates the model, which enters the collection without anyone resolving it. The
        // view is injected afterwards, when the model it receives in its model field exists. The
        // caller has to keep the returned container for as long as the character should stay
        // registered.
        context->Start();
        context->Inject(*view);
        return context;
    }

    // Declaration order matters here. The world exists before the initialiser of the level creates
    // its object, and the scene container, declared after the hub and the level, is destroyed
    // before both of them.
    Engine::World world;
    OrvelSignals::SignalHub hub{"Scene"};
    OrvelCore::Game::Levels::Level* level =
        Engine::SceneObject::Create("Level")->AddComponent<OrvelCore::Game::Levels::Level>();
    Di::Container scene{"GameScene"};
    InteractorCharactersCollection* collection = nullptr;
};

TEST_F(Characters, ThePlayerIsFoundAfterAHelperThatRegisteredFirst) {
    auto* helperView = MakeView<InteractorCharacterView>("Helper");
    auto* playerView = MakeView<MainCharacterView>("Player");
    // The views already exist, but a view alone is not registered; the collection learns of a
    // character through its model.
    EXPECT_EQ(collection->mainCharacterView(), nullptr);
    EXPECT_EQ(collection->mainCharacterModel(), nullptr);

    auto helper = Context<InteractorCharacterModel>(helperView);
    // This lookup with only a helper present has to leave nothing behind: if the null answer were
    // remembered, the player registered next would not be found.
    EXPECT_EQ(collection->mainCharacterView(), nullptr);
    auto player = Context<MainCharacterModel>(playerView);

    ASSERT_EQ(collection->interactors().size(), 2u);
    EXPECT_EQ(collection->interactors()[0], helperView->model);
    EXPECT_EQ(collection->mainCharacterView(), playerView);
    EXPECT_EQ(collection->mainCharacterModel(), playerView->model);
    EXPECT_EQ(collection->GetModel(helperView), helperView->model);
    EXPECT_EQ(collection->GetModel(playerView), playerView->model);
    EXPECT_EQ(collection->GetModel(nullptr), nullptr);
}

TEST_F(Characters, AModelLeavesWhenItsContextEndsAndTheRememberedPlayerIsForgotten) {
    auto* first = MakeView<InteractorCharacterView>("First");
    auto* playerView = MakeView<MainCharacterView>("Player");
    auto* last = MakeView<InteractorCharacterView>("Last");
    auto firstContext = Context<InteractorCharacterModel>(first);
    auto playerContext = Context<MainCharacterModel>(playerView);
    auto lastContext = Context<InteractorCharacterModel>(last);
    // Asking here makes the collection remember the player, so the checks after Dispose also cover
    // the remembered answer and not just the list.
    ASSERT_EQ(collection->mainCharacterView(), playerView);
    ASSERT_NE(collection->mainCharacterModel(), nullptr);

    // The player is the middle one of three, so its removal shows that the others keep their
    // order: the first stays at index 0 and the last moves from 2 to 1.
    playerContext->Dispose();
    ASSERT_EQ(collection->interactors().size(), 2u);
    EXPECT_EQ(collection->interactors()[0], first->model);
    EXPECT_EQ(collection->interactors()[1], last->model);
    EXPECT_EQ(collection->mainCharacterView(), nullptr);
    EXPECT_EQ(collection->mainCharacterModel(), nullptr);
    EXPECT_EQ(collection->GetModel(playerView), nullptr);

    // A new player is found again.
    auto* secondPlayer = MakeView<MainCharacterView>("SecondPlayer");
    auto secondContext = Context<MainCharacterModel>(secondPlayer);
    EXPECT_EQ(collection->mainCharacterView(), secondPlayer);
    EXPECT_EQ(collection->mainCharacterModel(), secondPlayer->model);

    // The scene ending first leaves the characters' ends nothing to take out.
    scene.Dispose();
    firstContext->Dispose();
    secondContext->Dispose();
}

TEST_F(Characters, ModulesAreGatheredOnceInHierarchyOrderInactiveChildrenIncluded) {
    auto* view = MakeView<CharacterView>("Visitor");
    Engine::SceneObject* body = Engine::SceneObject::Create("Body", view->transform());
    Engine::SceneObject* hidden = Engine::SceneObject::Create("Hidden", body->transform());
    auto* own = view->sceneObject()->AddComponent<SpeedProbeModule>();
    // The sensor is added before the second probe but sits one level deeper. Finding the second
    // probe at index 1 below proves that the order follows the hierarchy and not the time of
    // adding.
    auto* sensor = hidden->AddComponent<SensorProbeModule>();
    auto* second = body->AddComponent<SpeedProbeModule>();
    hidden->SetActive(false);

    EXPECT_EQ(&view->GetModule<SpeedProbeModule>(), own);
    EXPECT_EQ(&view->GetModule<SensorProbeModule>(), sensor);
    // Asking for a base class gives the first module that fits, here the one on the view's own
    // object.
    EXPECT_EQ(&view->GetModule<CharacterModule>(), own);
    ASSERT_EQ(view->modules().size(), 3u);
    EXPECT_EQ(view->modules()[1].get(), second);
    EXPECT_EQ(sensor->character(), view);
    // The view is a plain CharacterView, so the lookup for the more specific type yields null
    // although a character was found.
    EXPECT_EQ(sensor->interactorCharacter(), nullptr);

    // The list was gathered by the first GetModule call and isn't gathered again, so a module
    // added afterwards stays unknown to the view. Code that adds modules at run time has to do so
    // before the first lookup.
    body->AddComponent<LaterModule>();
    EXPECT_THROW(view->GetModule<LaterModule>(), std::runtime_error);
    EXPECT_EQ(view->modules().size(), 3u);
}

TEST_F(Characters, AMissingModuleNamesItsClass) {
    auto* view = MakeView<CharacterView>("Visitor");
    try {
        view->GetModule<SurroundInteractorCharacterSensorModule>();
        // FAIL records the failure and returns from the test, so a missing exception can't be
        // mistaken for a caught one. The expected text carries the class name without its
        // namespaces.
        FAIL() << "no module was there";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Has not module of type SurroundInteractorCharacterSensorModule");
    }
}

TEST_F(Characters, ADestroyedModuleIsNotHandedOutFromTheKeptAnswer) {
    auto* view = MakeView<CharacterView>("Visitor");
    Engine::SceneObject* first = Engine::SceneObject::Create("First", view->transform());
    Engine::SceneObject* second = Engine::SceneObject::Create("Second", view->transform());
    first->AddComponent<SpeedProbeModule>();
    auto* kept = second->AddComponent<SpeedProbeModule>();
    // The result is dropped on purpose: the call makes the view keep the module on "First" as its
    // answer for this type.
    view->GetModule<SpeedProbeModule>();
    Engine::Destroy(first);
    // The step carries out the destruction. After it the kept answer is dead, and the view has to
    // go on to the next module of the type.
    world.Step(0.02f);
    EXPECT_EQ(&view->GetModule<SpeedProbeModule>(), kept);
}

TEST_F(Characters, ModulesFindTheirCharacterAboveThem) {
    auto* player = MakeView<MainCharacterView>("Player");
    Engine::SceneObject* child = Engine::SceneObject::Create("Child", player->transform());
    auto* module = child->AddComponent<MainCharacterModule>();
    EXPECT_EQ(module->character(), player);
    EXPECT_EQ(module->interactorCharacter(), player);
    EXPECT_EQ(module->mainCharacter(), player);

    // A module without a view above it gets null from the lookups and no exception, so its user
    // has to check.
    auto* loose = Engine::SceneObject::Create("Loose")->AddComponent<MainCharacterModule>();
    EXPECT_EQ(loose->character(), nullptr);
    EXPECT_EQ(loose->mainCharacter(), nullptr);
}

TEST_F(Characters, InteractionsStayBlockedUntilEveryBlockerIsRemoved) {
    auto* view = MakeView<InteractorCharacterView>("Helper");
    auto context = Context<InteractorCharacterModel>(view);
    InteractorCharacterModel& model = *view->model;
    int a = 0;
    EXPECT_TRUE(model.allowInteractions());
    model.BlockInteractions(&a);
    model.BlockInteractions("b");
    // Blocking again with the same key adds nothing. The blockers go from {a} to {a, b}, stay {a,
    // b} here, shrink to {b} and end empty; if blocks were counted per key, one for a would remain
    // and the last check would fail.
    model.BlockInteractions(&a);
    model.UnblockInteractions(&a);
    EXPECT_FALSE(model.allowInteractions());
    model.UnblockInteractions("b");
    EXPECT_TRUE(model.allowInteractions());
}

TEST_F(Characters, DisablingThePlayersMovementHoldsTheJoystickWhenThereIsOne) {
    auto* view = MakeView<MainCharacterView>("Player");
    auto context = Context<MainCharacterModel>(view);
    // The view stores its model by the base type, while DisableMovement belongs to the player's
    // model, hence the cast.
    auto* model = dynamic_cast<MainCharacterModel*>(view->model);
    ASSERT_NE(model, nullptr);
    // Without the joystick only the interactions stop.
    model->DisableMovement("spot");
    EXPECT_FALSE(model->allowInteractions());
    model->EnableMovement("spot");
    EXPECT_TRUE(model->allowInteractions());

    auto* withJoystick = MakeView<MainCharacterView>("Steered");
    // Declared before the container that refers to it, so it is destroyed after that container.
    OrvelCore::Game::Joystick::JoystickEnablePermissionController permission;
    auto steered = std::make_unique<Di::Container>("Steered", &scene);
    // This context is put together by hand because Context binds no joystick permission, and the
    // binding has to be there before Start creates the model.
    steered->Bind<OrvelCore::Game::Joystick::JoystickEnablePermissionController>().FromInstance(&permission);
    steered->Bind<InteractorCharacterView>().FromInstance(withJoystick);
    ContainerExtensions::BindDefault<VisitorsStackingsCollection>(*steered);
    ContainerExtensions::BindInterfacesAndBaseAndSelfToAsDefault<InteractorCharacterModel,
                                                                 MainCharacterModel>(*steered);
    steered->Start();
    auto& steeredModel = steered->Resolve<MainCharacterModel>();
    steeredModel.DisableMovement("spot");
    EXPECT_TRUE(permission.auditor().hasBlockers());
    EXPECT_FALSE(steeredModel.allowInteractions());
    steeredModel.EnableMovement("spot");
    EXPECT_FALSE(permission.auditor().hasBlockers());
    EXPECT_TRUE(steeredModel.allowInteractions());
}

TEST_F(Characters, ConstructionKeepsTheAnimatorsStateWhileDisabled) {
    auto* view = MakeView<AnimatedView>("Visitor");
    auto* animator = view->sceneObject()->AddComponent<Engine::Animator>();
    view->SetAnimator(animator);
    // The flag is off on a new animator, so finding it on afterwards shows that the injection of
    // the view turned it on.
    ASSERT_FALSE(animator->keepStateOnDisable());
    scene.Inject(*view);
    EXPECT_TRUE(animator->keepStateOnDisable());
}

} // namespace
