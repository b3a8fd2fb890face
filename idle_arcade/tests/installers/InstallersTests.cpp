/*
 * Runs installers of the idle arcade module against DI containers and compares the outcome as
 * text: DescribeBindings gives the concrete classes in binding order, and unboundSteps gives the
 * notes for steps that bind nothing. InstallerSteps supplies a private settings directory and a
 * world. CharacterInstallers builds on it with a started scene container, which serves as parent
 * for the character containers. Settings files and installer fields have to be in place before
 * InstallBindings, because the lists are compared with what that call left behind. Tests that look
 * at live objects go on to start the character container and resolve from it.
 */
#include "foundation/behaviours/EngineEventProvider.h"
#include "foundation/di/ContainerExtensions.h"
#include "foundation/signals/SignalHub.h"
#include "framework/kernel/states/SceneStateHandler.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/test_support/SettingsComposition.h"
#include "idle_arcade/IdleArcadeTypes.h"
#include "idle_arcade/character_modules/CharacterMovingModule.h"
#include "idle_arcade/characters/InteractorCharacterModel.h"
#include "idle_arcade/characters/InteractorCharactersCollection.h"
#include "idle_arcade/characters/MainCharacterView.h"
#include "idle_arcade/installers/IdleArcadeProjectInstaller.h"
#include "idle_arcade/installers/IdleArcadeSceneInstaller.h"
#include "idle_arcade/installers/InteractorCharacterInstaller.h"
#include "idle_arcade/installers/MainCharacterInstaller.h"
#include "idle_arcade/installers/MainCharacterWalkerInstaller.h"
#include "idle_arcade/installers/MiniGamesInstaller.h"
#include "idle_arcade/installers/ProductsInstaller.h"
#include "idle_arcade/products/ButtonDropAll.h"
#include "idle_arcade/products/CollectingProductsFromStoragesController.h"
#include "idle_arcade/products/InteractorCharacterProductCarriersController.h"
#include "idle_arcade/products/ProductStoragesController.h"
#include "idle_arcade/test_support/InteractionScene.h"
#include "idle_arcade/walkers/MainCharacterSimpleWalkerController.h"
#include "idle_arcade/walkers/ScreenJoystickCharacterInput.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/navigation/NavHost.h"
#include "platform/walker/GroundMover.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace OrvelSDK::Modules::IdleArcade;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// The concrete class of each binding, in binding order ("Contracts -> Concrete").
std::vector<std::string> Concretes(const Di::Container& container) {
    std::vector<std::string> concretes;
    for (const std::string& binding : container.DescribeBindings()) {
        // The search runs from the end, so the text after the last arrow counts as the concrete
        // class. For "A, B -> Ns::C" the four characters of the arrow are skipped, "Ns::C" is
        // left, and the scope cut below reduces it to "C". A binding without an arrow is kept
        // whole.
        const auto arrow = binding.rfind(" -> ");
        std::string concrete = arrow == std::string::npos ? binding : binding.substr(arrow + 4);
        // Cutting at the last scope separator lets the expected lists use bare class names,
        // whatever the namespace of the class.
        if (const auto scope = concrete.rfind("::"); scope != std::string::npos) {
            concrete.erase(0, scope + 2);
        }
        concretes.push_back(concrete);
    }
    return concretes;
}

// Fixture for running an installer on its own. The base class does the settings composition; this
// class ties it to a directory that lasts for one test.
class InstallerSteps : public FrameworkTesting::SettingsComposition<::testing::Test> {
protected:
    // The directory is emptied before the composition starts, so settings left by an aborted run
    // under the same process id and test name cannot be read. The root member can be used here
    // because default member initialisers run before the constructor body.
    InstallerSteps() {
        RegisterIdleArcadeTypes();
        std::filesystem::remove_all(root);
        StartComposition(root);
    }
    // The composition ends while the world still exists, since members are destroyed after this
    // body, and the directory goes last, once the composition that was started on it has ended.
    ~InstallerSteps() override {
        EndComposition(world);
        std::filesystem::remove_all(root);
    }

    // Creates a new scene object per call, so two calls with the same name still give two separate
    // installers.
    template <typename TInstaller>
    TInstaller* Installer(const std::string& name) {
        return Engine::SceneObject::Create(name)->AddComponent<TInstaller>();
    }

    // The process id keeps test processes running in parallel apart, and the test name does the
    // same for tests within one process.
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("ov-idle-arcade-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Outlives the members of derived fixtures, because C++ destroys those before the members of
    // this base.
    Engine::World world;
};

TEST_F(InstallerSteps, TheSceneStepsBindInOrderUnderTheirConditionsAndNoteWhatComesLater) {
    // The three flags reach the installer by different routes: dropAll through a settings file,
    // graphHost through an object in the world, and defaultPaymentProvider through a field of the
    // installer.
    struct Case {
        std::string name;
        bool dropAll;
        bool graphHost;
        bool defaultPaymentProvider;
        std::vector<std::string> bound;
        std::vector<std::string> notes;
    };
    // The two cases differ in both directions. Drop-all puts two bindings in front, the graph host
    // adds NavGridGraphsController right after the characters collection, and switching the
    // payment flag off removes DefaultPayProvider from the end. The note for step 3 is the same in
    // both.
    const std::vector<Case> cases{
        {"defaults, no graph host",
         false,
         false,
         true,
         {"InteractorCharactersCollection", "PopUpSpawnerController", "IAPopUpRunController",
          "DefaultPayProvider"},
         {"IdleArcadeSceneInstaller step 3: GraduallyPayingController (default) (comes with gradual "
          "paying)"}},
        {"drop-all, a graph host, no default payment",
         true,
         true,
         false,
         {"ButtonDropAll", "DropAllController", "InteractorCharactersCollection", "NavGridGraphsController",
          "PopUpSpawnerController", "IAPopUpRunController"},
         {"IdleArcadeSceneInstaller step 3: GraduallyPayingController (default) (comes with gradual "
          "paying)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for both cases, so the drop-all value of the first does not carry over into
        // the second. The two closing braces end the fields object and the document.
        Write("Resources/Settings/InteractSettings",
              std::string(R"({"type": "InteractSettings", "fields": {"enableDropAll": )") +
                  (c.dropAll ? "true" : "false") + "}}");
        // The scene's drop-all button, inactive as authored.
        Engine::SceneObject* button = Engine::SceneObject::Create("ButtonDropAll");
        button->AddComponent<Products::ButtonDropAll>();
        button->SetActive(false);
        Engine::SceneObject* pathfinder = nullptr;
        if (c.graphHost) {
            pathfinder = Engine::SceneObject::Create("Pathfinder");
            pathfinder->AddComponent<Navigation::NavHost>();
            // The host gets one world step before the installer runs, so the binding under test is
            // decided with the host already in the running world.
            world.Step(0.02f);
        }
        auto* installer = Installer<Installers::IdleArcadeSceneInstaller>("SceneInstallers");
        installer->_enableDefaultPaymentProvider = c.defaultPaymentProvider;
        // A fresh container per case keeps the bindings and notes of the first case out of the
        // second comparison.
        Di::Container scene("GameScene");
        installer->InstallBindings(scene);
        EXPECT_THAT(Concretes(scene), ElementsAreArray(c.bound));
        EXPECT_THAT(scene.unboundSteps(), ElementsAreArray(c.notes));
        // The button and the path host are removed and the world is stepped before the next case
        // sets up its own, so a case does not meet the objects of the one before.
        Engine::Destroy(button);
        if (pathfinder != nullptr) {
            Engine::Destroy(pathfinder);
        }
        world.Step(0.02f);
    }
}

TEST_F(InstallerSteps, TheProjectProductsAndMiniGamesStepsAreNoted) {
    Di::Container project("Project");
    Installer<Installers::IdleArcadeProjectInstaller>("Project")->InstallBindings(project);
    // Two installers share this container, so the expected order also fixes that the products come
    // first. The single note carries the MiniGamesInstaller prefix, which means ProductsInstaller
    // leaves none.
    Di::Container scene("GameScene");
    Installer<Installers::ProductsInstaller>("Products")->InstallBindings(scene);
    Installer<Installers::MiniGamesInstaller>("MiniGames")->InstallBindings(scene);
    // An empty binding list together with one note shows that the project step is recorded without
    // binding anything.
    EXPECT_TRUE(project.DescribeBindings().empty());
    EXPECT_THAT(project.unboundSteps(),
                ElementsAre("IdleArcadeProjectInstaller step 1: RoomsSaveData (default) (comes with rooms)"));
    EXPECT_THAT(Concretes(scene), ElementsAre("ProductStoragesController", "ProductOrderController",
                                              "ProductsAcceptController", "ProductSpawnController"));
    EXPECT_THAT(
        scene.unboundSteps(),
        ElementsAre("MiniGamesInstaller step 1: MiniGameRunController (default) (comes with mini-games)"));
}

// A scene container as the scene installers leave it, for character contexts below it.
class CharacterInstallers : public InstallerSteps {
protected:
    // Binds what the character containers look up in their parent. The base constructor has
    // already started the composition, and the members below are initialised before this body
    // runs, so the hub, the level and the pop-up controller exist when they are bound.
    CharacterInstallers() {
        scene.Bind<OrvelSignals::SignalHub>().FromInstance(&hub);
        scene.Bind<OrvelCore::Game::Levels::Level>().FromInstance(level);
        // The pop-up controller receives its settings before Construct and is bound after it, so
        // the container hands out a constructed controller.
        popUps.settings = &noPopUps;
        popUps.Construct();
        scene.Bind<OrvelCore::Game::Controllers::PopUpsController>().FromInstance(&popUps);
        OrvelCore::Tools::Extensions::ContainerExtensions::BindDefault<
            OrvelCore::Game::States::SceneStateHandler>(scene);
        OrvelCore::Tools::Extensions::ContainerExtensions::BindDefault<
            Characters::InteractorCharactersCollection>(scene);
        OrvelCore::Tools::Extensions::ContainerExtensions::BindDefault<Products::ProductStoragesController>(
            scene);
        scene.Bind<OrvelCore::Game::Misc::EngineEventProvider>().FromInstance(
            Engine::SceneObject::Create("EngineEventProvider")
                ->AddComponent<OrvelCore::Game::Misc::EngineEventProvider>());
        // Starting comes after the last binding and before a test creates a child container, so
        // the children find a running parent.
        scene.Start();
    }
    // The scene container is disposed while the hub and the pop-up controller it was given by
    // pointer are still alive.
    ~CharacterInstallers() override { scene.Dispose(); }

    OrvelSignals::SignalHub hub{"Scene"};
    OrvelCore::Game::Levels::Level* level =
        Engine::SceneObject::Create("Level")->AddComponent<OrvelCore::Game::Levels::Level>();
    // Declared before popUps, which holds a pointer to it, and therefore destroyed after it.
    OrvelCore::Game::GameSettings::PopUpsGCSModule noPopUps;
    OrvelCore::Game::Controllers::PopUpsController popUps;
    // Declared last so that it is destroyed first, ahead of the instances bound into it by
    // address.
    Di::Container scene{"GameScene"};

    // What the interaction controller needs of a character: its moving module and its sensor.
    static void AddInteractionModules(Engine::SceneObject& character) {
        // Both modules sit on child objects of the character. The tests that start a character
        // context call this first; those that compare only the binding lists do without it.
        Engine::SceneObject::Create("Moving", character.transform())
            ->AddComponent<Characters::CharacterMovingModule>();
        Engine::SceneObject* sensor = Engine::SceneObject::Create("Sensor", character.transform());
        auto* ball = sensor->AddComponent<Physics::SphereCollider>();
        // As a trigger the ball reports overlaps without pushing other bodies away.
        ball->SetIsTrigger(true);
        sensor->AddComponent<IdleArcadeTesting::InteractionScene::SensorModule>()->Use(ball);
    }
};

// Shared by the interactor test and, as the leading part, by the player test. Being empty, it
// demands that the interactor steps leave no notes at all.
const std::vector<std::string> kInteractorNotes{};

TEST_F(CharacterInstallers, AnInteractingCharactersContextBindsItsViewControllersAndModelInOrder) {
    Engine::SceneObject* helper = Engine::SceneObject::Create("Helper");
    auto* view = helper->AddComponent<Characters::InteractorCharacterView>();
    AddInteractionModules(*helper);
    auto* installer =
        helper->AddComponent<Installers::InteractorCharacterInstaller<Characters::InteractorCharacterView>>();
    // The scene container is passed as parent, which is how the context reaches the shared
    // collections and controllers.
    Di::Container context("Helper", &scene);
    installer->InstallBindings(context);
    EXPECT_THAT(Concretes(context),
                ElementsAre("InteractorCharacterView", "VisitorsStackingsCollection",
                            "InteractorCharacterProductCarriersController",
                            "CollectingProductsFromStoragesController", "InteractionController",
                            "ObjectContextSwitchableTunnel", "InteractorCharacterModel"));
    EXPECT_THAT(context.unboundSteps(), ElementsAreArray(kInteractorNotes));
    // The context is started before the view is injected, so the model that the view receives
    // comes from a running container.
    context.Start();
    context.Inject(*view);
    auto& model = context.Resolve<Characters::InteractorCharacterModel>();
    // View and model have to point at each other, and the model's controllers have to be the very
    // instances the context resolves, not second copies.
    EXPECT_EQ(view->model, &model);
    EXPECT_EQ(model.view.get(), view);
    EXPECT_EQ(model.productCarriersController,
              &context.Resolve<Products::InteractorCharacterProductCarriersController>());
    EXPECT_EQ(model.collectingProductsFromStoragesController,
              &context.Resolve<Products::CollectingProductsFromStoragesController>());
    EXPECT_EQ(installer->view(), view);
    // The collection lives in the parent, so the model must enter it while its context runs and
    // leave it on Dispose. Otherwise the scene would keep a pointer to a model whose context is
    // gone.
    auto& collection = scene.Resolve<Characters::InteractorCharactersCollection>();
    EXPECT_THAT(collection.interactors(), ElementsAre(&model));
    context.Dispose();
    EXPECT_TRUE(collection.interactors().empty());
}

TEST_F(CharacterInstallers, APlayersContextAddsTheJoystickAndNotesTheRoomStepsUnderTheirConditions) {
    struct Case {
        std::string name;
        std::string controls; // GameCoreSettings fields; none written when empty
        bool validator;
        bool spawnSpots;
        std::vector<std::string> bound;
        std::vector<std::string> notes;
    };
    const std::vector<std::string> base{"MainCharacterView",
                                        "VisitorsStackingsCollection",
                                        "InteractorCharacterProductCarriersController",
                                        "CollectingProductsFromStoragesController",
                                        "InteractionController",
                                        "ObjectContextSwitchableTunnel",
                                        "MainCharacterModel"};
    // The joystick pair is appended to the base list, so the joystick setting may add bindings at
    // the end but must not reorder the seven before them.
    std::vector<std::string> withJoystick = base;
    withJoystick.push_back("JoystickController");
    withJoystick.push_back("JoystickPresenter");
    const std::string validator = "MainCharacterInstaller step 2: MainCharacterInteractionValidateController "
                                  "(default) (comes with rooms)";
    const std::string spawn =
        "MainCharacterInstaller step 3: MainCharacterRoomSpawnController (default) (comes with rooms)";
    // Puts the shared interactor notes ahead of a case's own notes, matching the order in which
    // the steps would record them.
    auto notes = [&](std::vector<std::string> own) {
        std::vector<std::string> all = kInteractorNotes;
        all.insert(all.end(), own.begin(), own.end());
        return all;
    };
    // The last case keeps the bindings of the one before it: the validator and the spawn spots
    // change only the notes.
    const std::vector<Case> cases{
        {"no settings", "", false, false, base, notes({})},
        {"joystick off", R"({"controls": {"enableJoystick": false}})", false, false, base, notes({})},
        {"joystick on", R"({"controls": {"enableJoystick": true}})", false, false, withJoystick, notes({})},
        {"validator and spawn spots", R"({"controls": {"enableJoystick": true}})", true, true, withJoystick,
         notes({validator, spawn})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty string writes no file, and a file written by an earlier case stays in the
        // directory. The case without settings therefore has to come first in the list.
        if (!c.controls.empty()) {
            WriteCoreSettings(c.controls);
        }
        // Rewritten for each case, unlike the core settings. The four closing braces end
        // enableSpawnSpots, mainCharacter, fields and the document.
        Write("Resources/Settings/IdleArcadeSettings",
              std::string(
                  R"({"type": "IdleArcadeSettings", "fields": {"mainCharacter": {"enableSpawnSpots": )") +
                  R"({"_commonValue": )" + (c.spawnSpots ? "true" : "false") + "}}}}");
        Engine::SceneObject* castaway = Engine::SceneObject::Create("Castaway");
        castaway->AddComponent<Characters::MainCharacterView>();
        auto* installer = castaway->AddComponent<Installers::MainCharacterInstaller>();
        installer->_enableInteractionValidator = c.validator;
        Di::Container context("Castaway", &scene);
        // The context is not started here: the binding list and the notes are complete once this
        // call returns.
        installer->InstallBindings(context);
        EXPECT_THAT(Concretes(context), ElementsAreArray(c.bound));
        EXPECT_THAT(context.unboundSteps(), ElementsAreArray(c.notes));
        Engine::Destroy(castaway);
        world.Step(0.02f);
    }
}

TEST_F(CharacterInstallers, ThePlayersViewAndModelAreBoundUnderTheirClassesAndInterfaces) {
    // The joystick needs the scene's touch catcher, which this scene lacks.
    WriteCoreSettings(R"({"controls": {"enableJoystick": false}})");
    Engine::SceneObject* castaway = Engine::SceneObject::Create("Castaway");
    auto* view = castaway->AddComponent<Characters::MainCharacterView>();
    AddInteractionModules(*castaway);
    auto* installer = castaway->AddComponent<Installers::MainCharacterInstaller>();
    Di::Container context("Castaway", &scene);
    installer->InstallBindings(context);
    context.Start();
    // TryResolve gives a pointer, so an absent binding shows up as a failed comparison. The same
    // view must answer for its base class, its own class and the camera interface.
    EXPECT_EQ(context.TryResolve<Characters::InteractorCharacterView>(), view);
    EXPECT_EQ(context.TryResolve<Characters::MainCharacterView>(), view);
    EXPECT_EQ(context.TryResolve<OrvelCore::Game::Cameras::IVirtualCameraSwitchUser>(), view);
    auto* model = context.TryResolve<Characters::MainCharacterModel>();
    // Stops the test on null, because the comparisons after it would also hold if both sides were
    // null.
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(context.TryResolve<Characters::InteractorCharacterModel>(), model);
    EXPECT_EQ(scene.Resolve<Characters::InteractorCharactersCollection>().mainCharacterModel(), model);
    context.Dispose();
}

// The character carries a view of the base class while the player's installer needs a
// MainCharacterView. The throw has to come before the first binding, so the container stays empty
// instead of half filled.
TEST_F(CharacterInstallers, AnInstallerWithoutItsViewIsABrokenSetUp) {
    Engine::SceneObject* castaway = Engine::SceneObject::Create("Castaway");
    castaway->AddComponent<Characters::InteractorCharacterView>();
    auto* installer = castaway->AddComponent<Installers::MainCharacterInstaller>();
    Di::Container context("Castaway", &scene);
    EXPECT_THROW(installer->InstallBindings(context), std::logic_error);
    EXPECT_TRUE(context.DescribeBindings().empty());
}

TEST_F(CharacterInstallers, ThePlayersWalkerPartsComeBeforeTheControllersThatSteerThem) {
    Engine::SceneObject* castaway = Engine::SceneObject::Create("Castaway");
    auto* installer = castaway->AddComponent<Installers::MainCharacterWalkerInstaller>();
    Di::Container context("Castaway", &scene);
    // None of the three parts is assigned yet, so the installer refuses and leaves the container
    // empty.
    EXPECT_THROW(installer->InstallBindings(context), std::logic_error);
    EXPECT_TRUE(context.DescribeBindings().empty());

    installer->_mover = castaway->AddComponent<Walker::GroundMover>();
    installer->_simpleWalkerController =
        castaway->AddComponent<Walkers::MainCharacterSimpleWalkerController>();
    installer->_screenJoystickCharacterInput =
        castaway->AddComponent<Walkers::ScreenJoystickCharacterInput>();
    // A second container keeps the refused attempt apart from the complete one. The three assigned
    // parts are expected first, followed by the three controllers that work with them.
    Di::Container walking("Castaway", &scene);
    installer->InstallBindings(walking);
    EXPECT_THAT(Concretes(walking),
                ElementsAre("GroundMover", "MainCharacterSimpleWalkerController",
                            "ScreenJoystickCharacterInput", "JoystickCharacterInputController",
                            "MainCharacterLocomotionRatioController", "MainCharacterWalkerSpeedController"));
    EXPECT_TRUE(walking.unboundSteps().empty());
}

} // namespace
