/*
 * Runs the scene installers in a populated scene and checks what the resulting container gives.
 * The fixture registers the component types, copies the authored UI into the test's asset root and
 * adds the project installer to the project context. A test then writes its settings and calls
 * RunScene, which places the UI and cameras, applies the test's own changes and runs the scene
 * context. What follows compares binding descriptions, resolved components and noted unbound
 * steps. Settings have to be written before the run, and tests that load several scenes remove
 * each one before the next, because the lookups search what is placed.
 */
#include "../controllers/TestLevel.h"
#include "CompositionFixture.h"

#include "foundation/cameras/CameraReferenceTypes.h"
#include "foundation/cameras/CanvasesRef.h"
#include "foundation/cameras/MainCameraRef.h"
#include "foundation/event_catchers/CastEventCatcher.h"
#include "foundation/event_catchers/EventCatcher.h"
#include "foundation/event_catchers/EventCatcherTypes.h"
#include "foundation/event_catchers/SwipeEventCatcher.h"
#include "foundation/signals/SignalHub.h"
#include "framework/kernel/config/VirtualCameraIdDataConfig.h"
#include "framework/kernel/controllers/ISwitchableByState.h"
#include "framework/kernel/controllers/InitializeInOrderController.h"
#include "framework/kernel/controllers/OverlayScreenController.h"
#include "framework/kernel/controllers/PopUpsController.h"
#include "framework/kernel/controllers/RoutineRunner.h"
#include "framework/kernel/installers/JoystickInstaller.h"
#include "framework/kernel/installers/OrvelCoreProjectInstaller.h"
#include "framework/kernel/installers/OrvelCoreSceneInstaller.h"
#include "framework/kernel/models/LevelProgressModel.h"
#include "framework/levels_economy/cameras/MainVCamDistanceController.h"
#include "framework/levels_economy/cameras/VCamMainShakeController.h"
#include "framework/levels_economy/cameras/VirtualCameraController.h"
#include "framework/levels_economy/cameras/VirtualCameraLink.h"
#include "framework/levels_economy/currencies/PlayerCurrencyCollectModels.h"
#include "framework/levels_economy/joystick/JoystickController.h"
#include "framework/levels_economy/levels/LevelTypes.h"
#include "framework/ui/UiFrameworkTypes.h"
#include "framework/ui/containers/BlockOverlay.h"
#include "framework/ui/containers/Containers.h"
#include "framework/ui/factory/UIWindowFactory.h"
#include "framework/ui/joystick/FixedJoystickView.h"
#include "framework/ui/joystick/JoystickPresenter.h"
#include "framework/ui/joystick/JoystickView.h"
#include "framework/ui/popups/PopUpViews.h"
#include "framework/ui/windows/UIDialogWindow.h"
#include "platform/camera_rig/CameraBrain.h"
#include "platform/camera_rig/FramingBody.h"
#include "platform/camera_rig/NoiseStage.h"
#include "platform/camera_rig/VirtualCamera.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/di/ProjectContext.h"
#include "platform/di/ResolveError.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/serialization/UiTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using OrvelCore::Game::Cameras::CanvasesRef;
using OrvelCore::Game::Cameras::MainCameraRef;
using OrvelCore::Game::Installers::ProjectContext::OrvelCoreProjectInstaller;
using OrvelCore::Game::Installers::SceneContext::JoystickInstaller;
using OrvelCore::Game::Installers::SceneContext::OrvelCoreSceneInstaller;
using OrvelCore::Game::Levels::Level;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
namespace Views = OrvelCore::Game::UI;
namespace Catchers = OrvelCore::Game::Tools::EventCatcherService;

// The game's authored file at the path below the source tree.
std::string ReadSource(const std::string& path) {
    // Falls back to the working directory when the variable is not set. A file that cannot be
    // opened gives an empty string here, so a wrong directory shows up later, when the copied
    // asset is loaded.
    const char* source = std::getenv("OV_TEST_SOURCE_DIR");
    std::ifstream file(std::filesystem::path(source != nullptr ? source : ".") / path);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// Supplies what the base installer leaves to a game: the scene's name, and the season builder
// step, which is emptied here because the tests have no builder to bind.
class GameSceneInstaller : public OrvelCoreSceneInstaller {
protected:
    // The container hands this string out under the id "CurrSceneName".
    std::string currSceneName() const override { return "GameScene"; }
    void BindSeasonStepProgressDisplayBuilder(Di::Container&) override {}
};

// Binds the level the ordered start-up needs, as the level's installers will.
class TestLevelInstaller : public Di::IInstaller {
public:
    explicit TestLevelInstaller(Level* level)
        : _level(level) {}
    // Binds the existing object, so the container gives out this very level and makes none of its
    // own.
    void InstallBindings(Di::Container& container) override { container.Bind<Level>().FromInstance(_level); }

private:
    // Not owned: the level is a component of an object in the scene, while the context owns this
    // installer.
    Level* _level;
};

// Every scene runs with what the scene steps find placed in it: the game's authored scene UI, the
// real camera with the rig's brain, and the main virtual camera with its link, framing and noise.
class SceneInstallerTest : public CompositionTest::CompositionFixture {
protected:
    // Registers the types before any template is loaded, since the authored JSON names its
    // components by type.
    SceneInstallerTest() {
        UI::RegisterUiTypes();
        Views::RegisterUiFrameworkTypes();
        OrvelCore::Game::Levels::RegisterLevelTypes();
        OrvelCore::Game::Cameras::RegisterCameraReferenceTypes();
        Catchers::RegisterEventCatcherTypes();
        // The assets are loaded from the test's own root, so the authored files have to be copied
        // there first.
        Write("UI/SceneUI", ReadSource("GameCore/UI/SceneUI.json"));
        Write("UI/Joystick", ReadSource("GameCore/UI/Joystick.json"));
        mainId.id = "Main";
        // Kept until the project context is made, then run on it. The project installer has to be
        // there because the scene hub takes the project's hub as its parent.
        Di::ProjectContext::SetSetUp([](Di::ProjectContext& project) {
            auto* installer = project.sceneObject()->AddComponent<OrvelCoreProjectInstaller>();
            project.AddInstaller(*installer);
        });
    }

    // Runs a scene context with the game's scene installers in the scene of that name, once the scene
    // holds its UI and cameras (changed by alter, when given, before the context runs).
    Di::SceneContext& RunScene(Engine::Scene& scene, const std::function<void()>& alter = {}) {
        // The objects below are created without naming a scene, so the right one has to be active
        // before the first of them is made.
        world.SetActiveScene(scene);
        // Declared outside the block because it is run after the batch has closed.
        Di::SceneContext* context = nullptr;
        {
            Engine::World::ActivationBatch batch(world);
            PlaceUiAndCameras();
            Engine::SceneObject* object = Engine::SceneObject::Create("SceneContext");
            context = object->AddComponent<Di::SceneContext>();
            // Set while the batch is still open, so that the context waits for the explicit Run
            // below and alter gets its turn first.
            context->autoRun = false;
            // The order of these three calls shows in the binding list: the scene steps come
            // first, then the joystick's, and the level last.
            context->AddInstaller(*object->AddComponent<GameSceneInstaller>());
            context->AddInstaller(*object->AddComponent<JoystickInstaller>());
            context->AddInstaller(
                std::make_unique<TestLevelInstaller>(OrvelCore::Game::Levels::CreateTestLevel()));
        }
        // Runs when everything is placed but nothing is installed, so the installers see what it
        // added or removed.
        if (alter) {
            alter();
        }
        // A component missing at start makes this throw a ResolveError, which passes through to
        // the test. The returned context is a component in the scene and is valid until that scene
        // is removed.
        context->Run();
        return *context;
    }

    // For tests that need a single scene: it stays loaded for the rest of the test, so the
    // container can be used until the end.
    Di::Container& RunGameScene(const std::function<void()>& alter = {}) {
        Engine::Scene& scene = world.CreateScene("GameScene");
        world.MarkLoaded(scene);
        return RunScene(scene, alter).container();
    }

    // Loads and removes a scene of its own, so a test can call it again after changing the
    // settings. The step numbers are copied out before the scene goes, because the container goes
    // with it.
    std::vector<std::string> SceneUnbound() {
        Engine::Scene& scene = world.CreateScene("GameScene");
        world.MarkLoaded(scene);
        Di::SceneContext& context = RunScene(scene);
        std::vector<std::string> steps = UnboundStepNumbers(context.container(), "OrvelCoreSceneInstaller");
        world.RemoveScene(scene);
        return steps;
    }

    // The object of the scene UI at the path below its root.
    Engine::SceneObject& InUi(const std::string& path) const {
        // The path is looked up in the UI placed last, so a scene has to have been run, or at
        // least populated, first.
        Engine::Transform* found = sceneUI->transform()->Find(path);
        if (found == nullptr) {
            // Throws instead of returning null, so that a mistyped path is named in the failure.
            // It is not a ResolveError, so the test that catches those does not take it for a
            // missing binding.
            throw std::runtime_error("the scene UI has no " + path);
        }
        return *found->sceneObject();
    }

    // This and the two pointers below are set anew by each run and refer to the scene placed last;
    // they must not be used once that scene is removed.
    Engine::SceneObject* sceneUI = nullptr;
    Engine::SceneObject* mainCamera = nullptr;
    CameraRig::VirtualCamera* mainVCam = nullptr;
    // The camera links point at these two configs, so they live in the fixture and not in a
    // helper's local scope.
    OrvelCore::Game::Configs::DataConfigs::VirtualCameraIdDataConfig mainId;
    OrvelCore::Game::Configs::DataConfigs::VirtualCameraIdDataConfig sideId;

private:
    // The ASSERT macros work only in functions that return void, so this cannot simply be folded
    // into RunScene, which returns a reference.
    void PlaceUiAndCameras() {
        Engine::AssetRef<Engine::Template> ui = Engine::Assets::Load<Engine::Template>("UI/SceneUI");
        ASSERT_NE(ui, nullptr);
        sceneUI = Engine::Instantiate(*ui);
        mainCamera = Engine::SceneObject::Create("Main Camera");
        mainCamera->AddComponent<Engine::Camera>();
        mainCamera->AddComponent<CameraRig::CameraBrain>();
        mainCamera->AddComponent<MainCameraRef>();
        Engine::SceneObject* vcam = Engine::SceneObject::Create("VCam Main");
        // Framing and noise go on the same object as the virtual camera, because the camera
        // controllers are expected to find them beside it.
        mainVCam = vcam->AddComponent<CameraRig::VirtualCamera>();
        vcam->AddComponent<CameraRig::FramingBody>();
        vcam->AddComponent<CameraRig::NoiseStage>();
        // The link gives the camera its id: its config says "Main", which makes this the camera
        // that main() returns.
        vcam->AddComponent<OrvelCore::Game::Cameras::VirtualCameraLink>()->_idConfig = &mainId;
    }
};

TEST_F(SceneInstallerTest, SceneStepsBindInOrderAndOnlyTheClasslessStepsStayUnbound) {
    // Starts before the scene runs, so that errors logged during the start-up are counted at the
    // end.
    Log::Capture log;
    Di::Container& container = RunGameScene();
    // The descriptions come in binding order. The bare "std::" entry stands for the scene name, a
    // plain string, and the hub appears twice: first the project's, forwarded under its id, then
    // the scene's own.
    const std::vector<std::string> bindings = container.DescribeBindings();
    // The scene UI's level-start menu, bound by its scene binding before the installers.
    const std::vector<std::string> expected{"OrvelCore::Game::UI::ILevelStartWindow",
                                            "std::",
                                            "SignalHub -> OrvelSignals::SignalHub with id \"Project\"",
                                            "SignalHub",
                                            "SceneLoader",
                                            "MainCameraRef",
                                            "MenuBlockOverlay",
                                            "WindowBlockOverlay",
                                            "WindowContainer",
                                            "RoutineRunner",
                                            "InitializeInOrderController",
                                            "CanvasesRef",
                                            "VirtualCameraLink",
                                            "VirtualCameraController",
                                            "MainVCamDistanceController",
                                            "GameCurrencyConsumersController",
                                            "EventCatcher",
                                            "OverlayScreenController",
                                            "BunchPopUpsMoveAnimationPresenter",
                                            "VCamMainShakeController",
                                            "IFactory",
                                            "UIWindowFactory",
                                            "IsTutorialActiveRuntimeProperty",
                                            "Level"};
    // Stops at a wrong count, so that the loop can index both lists. A step added to the installer
    // needs its entry at the right place.
    ASSERT_EQ(bindings.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_THAT(bindings[i], HasSubstr(expected[i])) << bindings[i];
    }
    // Bound by id, since a bare string type would say nothing about which string is meant.
    EXPECT_EQ(container.Resolve<std::string>("CurrSceneName"), "GameScene");
    auto& project = Di::ProjectContext::instance().container().Resolve<OrvelSignals::SignalHub>();
    auto& sceneHub = container.Resolve<OrvelSignals::SignalHub>();
    // Asked for without an id, the container gives the scene's own hub, whose parent is the
    // project's. The id "Project" is the way to reach the parent directly from the scene.
    EXPECT_EQ(sceneHub.id(), "Scene");
    EXPECT_EQ(sceneHub.parent(), &project);
    EXPECT_EQ(&container.Resolve<OrvelSignals::SignalHub>("Project"), &project);
    // The scene's controllers talk on the scene hub and start their routines on the run's host.
    auto& runner = container.Resolve<OrvelCore::Game::Controllers::RoutineRunner>();
    EXPECT_EQ(runner.hub, &sceneHub);
    EXPECT_NE(runner.uep.get(), nullptr);
    // The condition-free steps are all bound.
    EXPECT_THAT(UnboundStepNumbers(container, "OrvelCoreSceneInstaller"), IsEmpty());
    // The placed scene holds everything the eager bindings need.
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
}

TEST_F(SceneInstallerTest, FoundInSceneStepsGiveThePlacedComponents) {
    using namespace OrvelCore::Game::Cameras;
    using OrvelCore::Game::Controllers::OverlayScreenController;
    using OrvelCore::Game::Controllers::PopUpsController;
    // The pop-up pool is bound when this module is present; the default binding list in the test
    // above has no PopUpsController.
    WriteModules({{"_popUps", "PopUpsGCSModule"}});
    // A second virtual camera waits inactive, as every camera but the shown one does.
    sideId.id = "Side";
    // Filled in by the lambda during the run and compared afterwards with what the camera
    // controller finds.
    CameraRig::VirtualCamera* side = nullptr;
    Di::Container& container = RunGameScene([&] {
        Engine::SceneObject* object = Engine::SceneObject::Create("VCam Side");
        // Made inactive before its components are added, so the camera joins the scene without
        // having been shown.
        object->SetActive(false);
        side = object->AddComponent<CameraRig::VirtualCamera>();
        object->AddComponent<VirtualCameraLink>()->_idConfig = &sideId;
    });

    // Addresses are compared throughout this test: the container has to give the placed component
    // itself, not an equal one made for the request.
    EXPECT_EQ(&container.Resolve<MainCameraRef>(), mainCamera->GetComponent<MainCameraRef>());
    EXPECT_EQ(&container.Resolve<CanvasesRef>(), sceneUI->GetComponent<CanvasesRef>());
    // The reference component sits on the root of the scene UI, beside the canvas it points to.
    EXPECT_EQ(container.Resolve<CanvasesRef>().mainCanvas.get(), sceneUI->GetComponent<UI::Canvas>());
    // The blockers are found although their objects are inactive, and stay so.
    auto& menuBlocker = container.Resolve<Views::MenuBlockOverlay>();
    auto& windowBlocker = container.Resolve<Views::WindowBlockOverlay>();
    EXPECT_EQ(&menuBlocker, InUi("MenuBlockOverlay").GetComponent<Views::MenuBlockOverlay>());
    EXPECT_EQ(&windowBlocker, InUi("WindowBlockOverlay").GetComponent<Views::WindowBlockOverlay>());
    // Resolving a blocker must not switch its object on, or the overlay would cover the screen
    // from the start.
    EXPECT_FALSE(menuBlocker.sceneObject()->activeSelf());
    EXPECT_FALSE(windowBlocker.sceneObject()->activeSelf());

    // The window container reaches the factory alone; the pop-up containers the pool alone.
    auto& factory = container.Resolve<Views::UIWindowFactory>();
    // Filled by injection when the factory is made, from the container object in the placed UI.
    EXPECT_EQ(factory.windowContainer.get(), InUi("WindowContainer").GetComponent<Views::WindowContainer>());
    EXPECT_EQ(factory.windowBlockOverlay.get(), &windowBlocker);
    // The binding exists, as the binding list shows, yet a direct request gets null: it answers to
    // the factory alone. Code that needs the container has to go through the factory.
    EXPECT_EQ(container.TryResolve<Views::WindowContainer>(), nullptr);
    auto& pool = container.Resolve<PopUpsController>();
    // Each layer has a container class of its own, so the pool can tell the three apart by type.
    EXPECT_EQ(pool.containerUnderMenu.get(),
              InUi("PopUpContainerUnderMenu").GetComponent<Views::PopUpContainerUnderMenu>());
    EXPECT_EQ(pool.containerOverMenu.get(),
              InUi("PopUpContainerOverMenu").GetComponent<Views::PopUpContainerOverMenu>());
    EXPECT_EQ(pool.containerOverWindow.get(),
              InUi("PopUpContainerOverWindow").GetComponent<Views::PopUpContainerOverWindow>());
    // The same rule as for the window container: bound for one receiver, hence null for a direct
    // request.
    EXPECT_EQ(container.TryResolve<Views::PopUpContainerUnderMenu>(), nullptr);
    EXPECT_EQ(container.TryResolve<Views::PopUpContainerOverMenu>(), nullptr);
    EXPECT_EQ(container.TryResolve<Views::PopUpContainerOverWindow>(), nullptr);

    // The overlay-screen controller and the factory hold each other.
    auto& overlays = container.Resolve<OverlayScreenController>();
    // Each needs the other, so both directions are checked: neither may be left with an empty or a
    // second instance.
    EXPECT_EQ(overlays.windowFactory, &factory);
    EXPECT_EQ(factory.overlayScreenController, &overlays);

    // The camera controllers work on the linked main virtual camera.
    auto& cameras = container.Resolve<VirtualCameraController>();
    EXPECT_EQ(cameras.mainCameraRef.get(), mainCamera->GetComponent<MainCameraRef>());
    EXPECT_EQ(cameras.main(), mainVCam);
    // Found by its config's id although its object is inactive, so the lookup of links has to
    // include inactive objects.
    EXPECT_EQ(cameras.Get("Side"), side);
    // Both controllers take their stage from the main camera and not from the side camera, which
    // has neither stage.
    EXPECT_EQ(container.Resolve<MainVCamDistanceController>().framingBody(),
              mainVCam->GetComponent<CameraRig::FramingBody>());
    EXPECT_EQ(container.Resolve<VCamMainShakeController>().noiseStage(),
              mainVCam->GetComponent<CameraRig::NoiseStage>());
    EXPECT_EQ(&container.Resolve<Catchers::EventCatcher>(),
              InUi("EventCatcher").GetComponent<Catchers::EventCatcher>());
}

TEST_F(SceneInstallerTest, TheFactoryOpensWindowsUnderTheWindowContainer) {
    // The window's "_dialog" field refers to id 2, the child "Panel", which carries the canvas
    // group.
    Write("Templates/Dialog", R"({"object": {"name": "Dialog", "components": [
        {"type": "RectTransform"}, {"type": "UIDialogWindow", "fields": {"_dialog": {"ref": 2}}}],
      "children": [{"name": "Panel", "id": 2, "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]}]}})");
    Di::Container& container = RunGameScene();
    Engine::AssetRef<Engine::Template> dialog = Engine::Assets::Load<Engine::Template>("Templates/Dialog");
    ASSERT_NE(dialog, nullptr);
    auto& factory = container.Resolve<Views::UIWindowFactory>();
    // Takes the template and the window class and returns that component on the new instance.
    Views::UIDialogWindow* window = factory.Create<Views::UIDialogWindow>(dialog.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->sceneObject()->parent(), &InUi("WindowContainer"));
    // The hub is set on the new window without the test doing so: a window made by the factory
    // gets the scene's dependencies.
    EXPECT_EQ(window->hub, &container.Resolve<OrvelSignals::SignalHub>());
    // So does the overlay-screen controller's request, which goes through the factory.
    auto& overlays = container.Resolve<OrvelCore::Game::Controllers::OverlayScreenController>();
    Views::UIDialogWindow* screen = overlays.Request<Views::UIDialogWindow>(dialog.get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->sceneObject()->parent(), &InUi("WindowContainer"));
    // The requested window is still open, which keeps the controller busy.
    EXPECT_TRUE(overlays.busy());
}

TEST_F(SceneInstallerTest, ThePopUpPoolSpawnsIntoEachLayersContainer) {
    using OrvelCore::Game::Controllers::PopUpsController;
    using OrvelCore::Game::Enums::PopUpContainerType;
    // The view class is among the template's components, and the pool is asked by that class
    // below.
    Write("Templates/ZzzPopUp", R"({"object": {"name": "ZzzPopUp", "components": [
        {"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "ZzzPopUpView"}]}})");
    // The settings list the template by path; Spawn gets a class and a layer and no template, so
    // the pool has to find it through this list.
    WriteModules({{"_popUps", "PopUpsGCSModule", R"({"popUps": [{"template": "Templates/ZzzPopUp"}]})"}});
    Di::Container& container = RunGameScene();
    auto& pool = container.Resolve<PopUpsController>();
    const struct {
        PopUpContainerType layer;
        const char* container;
    } cases[] = {{PopUpContainerType::UnderMenu, "PopUpContainerUnderMenu"},
                 {PopUpContainerType::OverMenu, "PopUpContainerOverMenu"},
                 {PopUpContainerType::OverWindow, "PopUpContainerOverWindow"}};
    // The same class is spawned once for each layer, so the parent depends on the layer asked for
    // and not on the template.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.container);
        auto* popUp = pool.Spawn<Views::ZzzPopUpView>(c.layer);
        ASSERT_NE(popUp, nullptr);
        EXPECT_EQ(popUp->sceneObject()->parent(), &InUi(c.container));
    }
    // None of the three was given back, so each Spawn had to supply an instance of its own.
    EXPECT_EQ(pool.activeCount(), 3);
}

TEST_F(SceneInstallerTest, AFoundInSceneComponentMissingFromTheSceneIsAnErrorNamingItsClass) {
    struct Case {
        // An empty path stands for the whole scene UI, whose root carries the CanvasesRef.
        const char* removed; // "Main Camera", or a path below the scene UI
        const char* named;
        // What asks for it, when nothing at start does.
        std::function<void(Di::Container&)> request;
    };
    // A null request means the start itself must fail, because something made at start needs the
    // component. The menu overlay and the event catcher are missed only when asked for, so their
    // cases bring a request.
    const std::vector<Case> cases{
        {"Main Camera", "OrvelCore::Game::Cameras::MainCameraRef", nullptr},
        {"WindowContainer", "OrvelCore::Game::UI::WindowContainer", nullptr},
        {"WindowBlockOverlay", "OrvelCore::Game::UI::WindowBlockOverlay", nullptr},
        {"MenuBlockOverlay", "OrvelCore::Game::UI::MenuBlockOverlay",
         [](Di::Container& container) { container.Resolve<Views::MenuBlockOverlay>(); }},
        {"EventCatcher", "OrvelCore::Game::Tools::EventCatcherService::EventCatcher",
         [](Di::Container& container) { container.Resolve<Catchers::EventCatcher>(); }},
        {"", "OrvelCore::Game::Cameras::CanvasesRef", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        Engine::Scene& scene = world.CreateScene("GameScene");
        world.MarkLoaded(scene);
        // Chooses its object when it is called, not here: the pointers are set by the placement
        // inside RunScene, so reading them now would give the previous round's objects.
        const auto remove = [&] {
            Engine::SceneObject* gone = std::string(c.removed) == "Main Camera" ? mainCamera
                                        : *c.removed == '\0'                    ? sceneUI
                                                                                : &InUi(c.removed);
            // Removes the object at once, because the context runs right after this with no frame
            // between.
            world.DestroyImmediate(gone);
        };
        // Stays empty when nothing throws, and then the message check below fails, so a request
        // that succeeds against expectation is caught.
        std::string error;
        try {
            Di::SceneContext& context = RunScene(scene, remove);
            // Reached only when the start went through, which is a failure for a case without a
            // request.
            ASSERT_TRUE(c.request != nullptr) << "the scene started without it";
            c.request(context.container());
        } catch (const Di::ResolveError& failure) {
            error = failure.what();
        }
        // For the first case the text looked for is "No OrvelCore::Game::Cameras::MainCameraRef
        // found in the hierarchy": the full class name, so that the log says what to place.
        EXPECT_THAT(error, HasSubstr(std::string("No ") + c.named + " found in the hierarchy"));
        // The failed scene still holds the rest of its objects, which the next round would find if
        // it stayed.
        world.RemoveScene(scene);
    }
}

TEST_F(SceneInstallerTest, TheSceneHubLeavesTheProjectHubWhenTheSceneUnloads) {
    auto& project = Di::ProjectContext::instance().container().Resolve<OrvelSignals::SignalHub>();
    // Loaded twice, because a subscription left over from the first scene would show as a second
    // one in the next load.
    for (int load = 0; load < 2; ++load) {
        Engine::Scene& scene = world.CreateScene("GameScene");
        world.MarkLoaded(scene);
        RunScene(scene);
        // The one subscriber is the scene's hub, as this test adds none of its own.
        EXPECT_EQ(project.subs().size(), 1u);
        world.RemoveScene(scene);
        // Had the scene's hub stayed registered, the project hub would go on reaching into a scene
        // that is gone.
        EXPECT_THAT(project.subs(), IsEmpty()) << "load " << load;
    }
}

TEST_F(SceneInstallerTest, CurrencyColumnsFollowEachModule) {
    // The pools take this template by path. The cases differ in module and flags, not in the
    // template.
    Write("Templates/Coin",
          R"({"object": {"name": "Coin", "components": [{"type": "GameCurrency3DView"}]}})");
    Write("DataConfigs/Scatter", R"({"type": "GameCurrencyScatterDataConfig", "fields": {}})");
    struct Case {
        const char* name;
        std::vector<Module> modules;
        // Classes of step 11 beyond the models and presenters, in binding order.
        std::vector<std::string> bound;
        // Step numbers starting with 11 that the installer notes as unbound, with the currency's
        // name after the number.
        std::vector<std::string> noted;
    };
    // The columns differ per currency. Soft gets its pool from the template although its pool flag
    // is off; hard with the same two values gets none, and XP with the flag on gets one. In the
    // last case the ticket currency binds nothing of its own but is noted as "11 Ticket" when the
    // rewarded module is there.
    const std::vector<Case> cases{
        {"no currency", {}, {}, {}},
        {"soft pool by its template alone",
         {{"_softCurrency", "SoftCurrencyGCSModule",
           R"({"enablePool3D": false, "template3D": "Templates/Coin"})"}},
         {"GameCurrency3DPool::Soft"},
         {}},
        {"hard pool by its flag and template",
         {{"_hardCurrency", "HardCurrencyGCSModule",
           R"({"enablePool3D": false, "template3D": "Templates/Coin"})"},
          {"_xpCurrency", "XPCurrencyGCSModule",
           R"({"enablePool3D": true, "template3D": "Templates/Coin"})"}},
         {"GameCurrency3DPool::XP"},
         {}},
        {"energy with refill, pool, scatter and donate buttons",
         {{"_energyCurrency", "EnergyCurrencyGCSModule",
           R"({"enablePool3D": true, "template3D": "Templates/Coin", "enableScatter": true,
               "scatterDataConfig": "DataConfigs/Scatter", "enableDonateButtons": true})"},
          {"_popUps", "PopUpsGCSModule"}},
         {"EnergyCurrencyRefillByTimeController", "GameCurrency3DPool::Energy",
          "EnergyCurrencyScatterController", "GameCurrencyScatterDataConfig",
          "EnergyCurrencyDonateButtonsController"},
         {}},
        {"soft magnet; ticket with the rewarded module",
         {{"_softCurrency", "SoftCurrencyGCSModule", R"({"enableMagnet": true})"},
          {"_ticketCurrency", "TicketCurrencyGCSModule"},
          {"_rvAd", "RvAdGCSModule"}},
         {"GameCurrencyMagnetController"},
         {"11 Ticket"}},
    };
    // Parts of class names that mark a binding as one of this step's extras; the rest of the
    // scene's bindings are passed over. An extra whose name contains none of these would go
    // unnoticed, so a new kind needs its part here.
    const std::vector<std::string> rowClasses{"GameCurrency3DPool", "RefillByTime", "Scatter",
                                              "DonateButtons", "MagnetController"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteModules(c.modules);
        Engine::Scene& scene = world.CreateScene("GameScene");
        world.MarkLoaded(scene);
        Di::Container& container = RunScene(scene).container();
        std::vector<std::string> bound;
        for (const std::string& binding : container.DescribeBindings()) {
            for (const std::string& part : rowClasses) {
                if (binding.find(part) != std::string::npos) {
                    bound.push_back(binding);
                    // A binding is taken once, even if its description contains several of the
                    // parts.
                    break;
                }
            }
        }
        // Prints what was found, since a bare difference in counts would not tell which class is
        // extra or absent.
        ASSERT_EQ(bound.size(), c.bound.size()) << ::testing::PrintToString(bound);
        for (std::size_t i = 0; i < bound.size(); ++i) {
            EXPECT_THAT(bound[i], HasSubstr(c.bound[i]));
        }
        std::vector<std::string> noted;
        for (const std::string& step : UnboundStepNumbers(container, "OrvelCoreSceneInstaller")) {
            // Keeps the steps whose number starts with 11, so "11 Ticket" stays, while notes of
            // other steps do not disturb the comparison.
            if (step.rfind("11", 0) == 0) {
                noted.push_back(step);
            }
        }
        EXPECT_THAT(noted, ElementsAreArray(c.noted));
        world.RemoveScene(scene);
    }
}

TEST_F(SceneInstallerTest, EachCurrencyModulePresentBindsItsPlayerModelOnce) {
    using namespace OrvelCore::Game::Currencies;
    // Two currencies with names of their own, so that a model reading the wrong module's settings
    // would show.
    WriteModules({{"_softCurrency", "SoftCurrencyGCSModule", R"({"currencyName": "Coins"})"},
                  {"_xpCurrency", "XPCurrencyGCSModule", R"({"currencyName": "Stars"})"}});
    Engine::Scene& scene = world.CreateScene("GameScene");
    world.MarkLoaded(scene);
    Di::Container& container = RunScene(scene).container();
    auto& soft = container.Resolve<PlayerSoftCurrencyCollectModel>();
    // The second request gives the same address: the model holds the player's amount, so two of
    // them in one scene would drift apart.
    EXPECT_EQ(&soft, &container.Resolve<PlayerSoftCurrencyCollectModel>());
    EXPECT_EQ(soft.name(), "Coins");
    EXPECT_EQ(container.Resolve<PlayerXPCurrencyCollectModel>().name(), "Stars");
    // No hard currency module is written, so there is no model at all, rather than one with
    // default settings.
    EXPECT_EQ(container.TryResolve<PlayerHardCurrencyCollectModel>(), nullptr);
    world.RemoveScene(scene);
}

TEST_F(SceneInstallerTest, TapCatcherTypeChoosesTheCastCatcher) {
    using Catchers::SwipeEventCatcher;
    using Catchers::Cast::CastEventCatcher;
    using Catchers::Cast::RayCastEventCatcher;
    using Catchers::Cast::SphereCastEventCatcher;
    // The expected outcome; None means that no cast catcher is bound.
    enum class Cast { None, Ray, Sphere };
    struct Case {
        std::string fields;
        Cast cast;
        // Compared for sphere catchers only; the zeros of the other cases are placeholders.
        float radius;
        bool swipe;
    };
    // Each case varies the module's fields. A sphere without a radius is expected to get the
    // default 0.2, and swiping is bound independently of casting.
    const std::vector<Case> cases{
        {R"({"enableCast": true, "type": "Ray"})", Cast::Ray, 0.0f, false},
        {R"({"enableCast": true, "type": "Sphere", "radius": 0.5})", Cast::Sphere, 0.5f, false},
        {R"({"enableCast": true, "type": "Sphere"})", Cast::Sphere, 0.2f, false},
        // A type that is none of the values is refused when read: the default stays.
        {R"({"enableCast": true, "type": 2, "enableSwipe": true})", Cast::Ray, 0.0f, true},
        {R"({"enableCast": false, "type": "Ray"})", Cast::None, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        WriteModules({{"_tapCatcher", "TapCatcherGCSModule", c.fields}});
        Engine::Scene& scene = world.CreateScene("GameScene");
        world.MarkLoaded(scene);
        Di::Container& container = RunScene(scene).container();
        auto* catcher = InUi("EventCatcher").GetComponent<Catchers::EventCatcher>();
        // Asked for by the base class, the one contract a consumer can use whichever type the
        // settings choose.
        CastEventCatcher* cast = container.TryResolve<CastEventCatcher>();
        EXPECT_EQ(cast != nullptr, c.cast != Cast::None);
        if (cast != nullptr) {
            // The class alone is not a contract: the catcher is had by its base.
            EXPECT_EQ(container.TryResolve<RayCastEventCatcher>(), nullptr);
            EXPECT_EQ(cast, container.TryResolve<CastEventCatcher>());
            EXPECT_EQ(cast->eventCatcher.get(), catcher);
            EXPECT_EQ(cast->mainCameraRef.get(), mainCamera->GetComponent<MainCameraRef>());
            // The base pointer does not tell which type was made, so the two casts check the
            // concrete class: one has to succeed and the other fail.
            auto* sphere = dynamic_cast<SphereCastEventCatcher*>(cast);
            EXPECT_EQ(sphere != nullptr, c.cast == Cast::Sphere);
            EXPECT_EQ(dynamic_cast<RayCastEventCatcher*>(cast) != nullptr, c.cast == Cast::Ray);
            if (sphere != nullptr) {
                EXPECT_FLOAT_EQ(sphere->radius(), c.radius);
            }
        }
        auto* swipe = container.TryResolve<SwipeEventCatcher>();
        EXPECT_EQ(swipe != nullptr, c.swipe);
        if (swipe != nullptr) {
            // Cast and swipe catchers listen to the same placed event catcher, so both see the
            // same touches.
            EXPECT_EQ(swipe->eventCatcher.get(), catcher);
        }
        EXPECT_THAT(UnboundStepNumbers(container, "OrvelCoreSceneInstaller"), IsEmpty());
        world.RemoveScene(scene);
    }
}

TEST_F(SceneInstallerTest, FeatureStepsFollowTheirSettings) {
    WriteModules(
        {{"_levels", "LevelsGCSModule",
          R"({"enableSeasons": {"_commonValue": true}, "enableLevelProgress": {"_commonValue": true}})"},
         {"_userSettings", "UserSettingsGCSModule", R"({"availableHaptic": {"_commonValue": true}})"},
         {"_popUps", "PopUpsGCSModule"},
         {"_boosters", "BoostersGCSModule", R"({"enable": {"_commonValue": true}})"},
         {"_gameComplexityTuner", "GameComplexityTunerGCSModule", R"({"enable": {"_commonValue": true}})"}});
    WriteCoreSettings(R"({"controls": {"enableSlideControl": true}, "themes": {"useThemes": true},
        "bonusLevels": {"enable": {"_commonValue": true}}, "upgrades": {"enable": {"_commonValue": true}},
        "revive": {"enable": {"_commonValue": true}},
        "internetConnectionCheck": {"enable": {"_commonValue": true}, "blockGameWhenNoConnection": {"_commonValue": true}}})");
    // With all these settings on, nine steps are noted as unbound, in the order of the steps. A
    // step that gets its class leaves this list and belongs in the binding list instead.
    EXPECT_THAT(SceneUnbound(),
                ElementsAreArray({"14", "15", "16", "17", "18", "22", "23", "24", "29"}));
    // Modules present with their flags off leave the steps out.
    WriteModules({{"_levels", "LevelsGCSModule"},
                  {"_userSettings", "UserSettingsGCSModule"},
                  {"_boosters", "BoostersGCSModule"},
                  {"_gameComplexityTuner", "GameComplexityTunerGCSModule"}});
    // The connection check is on here as well, but without blocking the game, and nothing is
    // noted: the check alone does not bring in its step.
    WriteCoreSettings(R"({"internetConnectionCheck": {"enable": {"_commonValue": true}}})");
    EXPECT_THAT(SceneUnbound(), IsEmpty());
}

TEST_F(SceneInstallerTest, LevelProgressBindsOneModelPerSceneWhenTheLevelsModuleAsks) {
    using OrvelCore::Game::Models::LevelProgressModel;
    // Both values of the flag with the module present, so the flag decides and not the module's
    // presence.
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        // Puts the value into the JSON text; the closing "}}" ends both objects, which gives
        // {"enableLevelProgress": {"_commonValue": true}}.
        WriteModules({{"_levels", "LevelsGCSModule",
                       std::string(R"({"enableLevelProgress": {"_commonValue": )") +
                           (enabled ? "true" : "false") + "}}"}});
        Engine::Scene& scene = world.CreateScene("GameScene");
        world.MarkLoaded(scene);
        Di::Container& container = RunScene(scene).container();
        LevelProgressModel* model = container.TryResolve<LevelProgressModel>();
        EXPECT_EQ(model != nullptr, enabled);
        if (model != nullptr) {
            // Asked for twice, the scene gives the same model, so its writers and readers share
            // one progress value.
            EXPECT_EQ(model, &container.Resolve<LevelProgressModel>());
            EXPECT_FLOAT_EQ(model->progress(), 0.0f);
        }
        world.RemoveScene(scene);
    }
}

TEST_F(SceneInstallerTest, TheJoystickBoundInTheSceneFollowsTheScenesTouchCatcherEveryFrame) {
    using OrvelCore::Game::Joystick::JoystickController;
    using OrvelCore::Game::Joystick::JoystickEnablePermissionController;
    // The joystick reads its settings from this asset, so the authored file is copied to the path
    // below Resources before a scene runs.
    Write("Resources/Settings/JoystickSettings",
          ReadSource("GameCore/Resources/Settings/JoystickSettings.json"));
    // The first round leaves the joystick unbound in the scene and the second binds it; the sticks
    // placed are the same, so the differences come from the flag.
    for (const bool inScene : {false, true}) {
        SCOPED_TRACE(inScene ? "bound in the scene" : "left to the character");
        WriteCoreSettings(
            std::string(R"({"controls": {"enableJoystick": true, "bindJoystickInSceneContext": )") +
            (inScene ? "true" : "false") + "}}");
        Engine::Scene& scene = world.CreateScene("GameScene");
        world.MarkLoaded(scene);
        // The scene's sticks, a floating one authored inactive and a fixed one, are its agents.
        Engine::SceneObject* floating = nullptr;
        // The sticks are added before the context runs, because the agents are gathered from what
        // is placed in the scene.
        Di::Container& container = RunScene(scene, [&] {
                                       floating =
                                           Engine::SceneObject::Create("Joystick", sceneUI->transform());
                                       floating->AddComponent<UI::RectTransform>();
                                       floating->AddComponent<OrvelCore::Game::UI::JoystickView>();
                                       // Inactive, yet counted among the agents below, so the
                                       // search must cover inactive objects.
                                       floating->SetActive(false);
                                       Engine::SceneObject* fixed =
                                           Engine::SceneObject::Create("FixedJoystick", sceneUI->transform());
                                       fixed->AddComponent<UI::RectTransform>();
                                       fixed->AddComponent<OrvelCore::Game::UI::FixedJoystickView>();
                                   }).container();
        using OrvelCore::Game::Joystick::IJoystickAgent;
        // With the floating stick of the scene UI.
        EXPECT_EQ(container.ResolveAll<IJoystickAgent>().size(), 3u);
        // Two floating sticks, the one placed here and the authored one, plus one fixed stick make
        // up the three agents.
        EXPECT_EQ(container.ResolveAll<OrvelCore::Game::Joystick::IJoystickScreenAgent>().size(), 2u);
        EXPECT_EQ(container.ResolveAll<OrvelCore::Game::Joystick::IFixedJoystickScreenAgent>().size(), 1u);
        if (auto* presenter = container.TryResolve<OrvelCore::Game::UI::JoystickPresenter>()) {
            EXPECT_EQ(presenter->agents.size(), 3u);
            // The presenter has the stick among its agents but must not show it before a finger is
            // down.
            EXPECT_FALSE(floating->activeSelf());
        }
        auto& permission = container.Resolve<JoystickEnablePermissionController>();
        JoystickController* joystick = container.TryResolve<JoystickController>();
        // Holds in both rounds: the permission controller is bound either way and has a null
        // joystick when the scene binds none.
        EXPECT_EQ(permission.joystick(), joystick);
        // Ends the test on a mismatch.
        ASSERT_EQ(joystick != nullptr, inScene);
        EXPECT_THAT(UnboundStepNumbers(container, "JoystickInstaller"), ::testing::IsEmpty());
        EXPECT_EQ(container.TryResolve<OrvelCore::Game::UI::JoystickPresenter>() != nullptr, inScene);
        if (joystick != nullptr) {
            // The state handler finds it among the scene's switchables.
            EXPECT_EQ(container.TryResolve<OrvelCore::Game::API::ISwitchableByState>(),
                      static_cast<OrvelCore::Game::API::ISwitchableByState*>(joystick));
            auto* catcher = InUi("EventCatcher").GetComponent<Catchers::EventCatcher>();
            // The joystick gets its touches from the placed catcher, so feeding that catcher below
            // is enough to move it.
            EXPECT_EQ(joystick->eventCatcher.get(), catcher);
            // A finger put down and dragged up: the container's frame tick turns it into a direction.
            UI::PointerEventData pointer;
            pointer.pointerId = 1;
            pointer.position = {200, 200};
            catcher->OnPointerDown(pointer);
            // Set by the touch event itself, before any frame has run.
            EXPECT_TRUE(joystick->down);
            // From (200, 200) to (200, 400) the drag is (0, 200), straight up, which gives the
            // unit direction (0, 1) checked below.
            pointer.position = {200, 400};
            catcher->OnDrag(pointer);
            // Runs one frame; the checks on the active flag and the direction need it, as they
            // follow the container's tick.
            world.Step(1.0f / 60.0f);
            EXPECT_TRUE(joystick->active);
            EXPECT_FLOAT_EQ(joystick->screenDirection.x, 0.0f);
            EXPECT_FLOAT_EQ(joystick->screenDirection.y, 1.0f);
            // The scene's permission switches it off.
            permission.Disable("Test");
            EXPECT_FALSE(joystick->enabled);
            // Switching off also drops the finger being held, so the stick does not carry on with
            // the old touch when it is enabled again.
            EXPECT_FALSE(joystick->down);
            // Ends the press in the catcher too, after the joystick has let go of it.
            catcher->OnPointerUp(pointer);
        }
        // Takes this round's sticks away, or the next round would count more than three agents.
        world.RemoveScene(scene);
    }
}

} // namespace
