/*
 * Tests the controllers that link a player character's joystick, carried visitors and moving speed
 * to its walker and its walk/run blend. The fixture builds a scene container, then a character
 * with a child container of its own, and resolves the controllers from that child. Nothing runs by
 * itself here: tests call the controllers directly, dispatch changes through the stacking stub and
 * tick the blend by hand. All results are read from the shared walker, input and locomotion
 * components. The child container must be started before the controllers are resolved, and
 * disposing it is what cuts them off from those components.
 */
#include "foundation/di/ContainerExtensions.h"
#include "foundation/signals/SignalHub.h"
#include "framework/kernel/states/SceneStateHandler.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/test_support/SettingsComposition.h"
#include "idle_arcade/IdleArcadeTypes.h"
#include "idle_arcade/character_modules/CharacterMovingModule.h"
#include "idle_arcade/character_modules/MainCharacterSpeedModule.h"
#include "idle_arcade/characters/InteractorCharactersCollection.h"
#include "idle_arcade/characters/MainCharacterView.h"
#include "idle_arcade/installers/MainCharacterInstaller.h"
#include "idle_arcade/installers/MainCharacterWalkerInstaller.h"
#include "idle_arcade/main_character/JoystickCharacterInputController.h"
#include "idle_arcade/main_character/MainCharacterLocomotionRatioController.h"
#include "idle_arcade/main_character/MainCharacterWalkerSpeedController.h"
#include "idle_arcade/products/ProductStoragesController.h"
#include "idle_arcade/test_support/InteractionScene.h"
#include "idle_arcade/visitors/VisitorsStackingController.h"
#include "idle_arcade/walkers/MainCharacterSimpleWalkerController.h"
#include "idle_arcade/walkers/ScreenJoystickCharacterInput.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/walker/GroundMover.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace OrvelSDK::Modules::IdleArcade;
using namespace OrvelSDK::Modules::IdleArcade::Characters;
using Engine::Vector3;
using OrvelCore::Tools::Extensions::ContainerExtensions;

// Carries visitors in name only: each Carry adds one to the count.
class CountingStacking : public Visitors::VisitorsStackingController {
public:
    void Carry() {
        // The list changes before the signal goes out, so a listener that reads the count sees the
        // new one. PutDown keeps the same order.
        _visitors.push_back(nullptr);
        _onChange.Dispatch();
    }
    void PutDown() {
        // Needs an earlier Carry that has not been put down yet, as there must be an entry to pop.
        _visitors.pop_back();
        _onChange.Dispatch();
    }

protected:
    // The three hooks do nothing, so no visitor model is needed and no scene object moves when the
    // count changes.
    void StackInternal(Visitors::VisitorCharacterModel&) override {}
    void RemoveInternal(Visitors::VisitorCharacterModel&) override {}
    void DropAllInternal() override {}
};

// The player composed as its object context composes it, below a scene container: the view, the
// locomotion and speed modules, the body, mover, walker and joystick input, and both installers.
class MainCharacterControllers : public FrameworkTesting::SettingsComposition<::testing::Test> {
protected:
    MainCharacterControllers() {
        RegisterIdleArcadeTypes();
        // Clears what an earlier process with the same id may have left behind, before the
        // composition starts on the folder.
        std::filesystem::remove_all(root);
        StartComposition(root);
        scene.Bind<OrvelSignals::SignalHub>().FromInstance(&hub);
        scene.Bind<OrvelCore::Game::Levels::Level>().FromInstance(level);
        popUps.settings = &noPopUps;
        // This controller is made by hand and bound as a finished instance, so its settings are
        // assigned first and Construct is called here.
        popUps.Construct();
        scene.Bind<OrvelCore::Game::Controllers::PopUpsController>().FromInstance(&popUps);
        ContainerExtensions::BindDefault<OrvelCore::Game::States::SceneStateHandler>(scene);
        ContainerExtensions::BindDefault<InteractorCharactersCollection>(scene);
        ContainerExtensions::BindDefault<Products::ProductStoragesController>(scene);
        // The scene container is complete and started before the character's container is created
        // as its child.
        scene.Start();

        castaway = Engine::SceneObject::Create("Castaway");
        view = castaway->AddComponent<MainCharacterView>();
        body = castaway->AddComponent<Physics::Rigidbody>();
        auto* mover = castaway->AddComponent<Walker::GroundMover>();
        walker = castaway->AddComponent<Walkers::MainCharacterSimpleWalkerController>();
        input = castaway->AddComponent<Walkers::ScreenJoystickCharacterInput>();
        auto* modules = Engine::SceneObject::Create("Modules", castaway->transform());
        locomotion = modules->AddComponent<LocomotionCharacterMovingModule>();
        speed = modules->AddComponent<MainCharacterSpeedModule>();
        auto* sensor = modules->AddComponent<Physics::SphereCollider>();
        sensor->SetIsTrigger(true);
        modules->AddComponent<IdleArcadeTesting::InteractionScene::SensorModule>()->Use(sensor);
        auto* walkerInstaller = castaway->AddComponent<Installers::MainCharacterWalkerInstaller>();
        // These references are filled in by hand and have to be set before InstallBindings runs
        // below.
        walkerInstaller->_mover = mover;
        walkerInstaller->_simpleWalkerController = walker;
        walkerInstaller->_screenJoystickCharacterInput = input;

        context = std::make_unique<Di::Container>("Castaway", &scene);
        // Bound under its base and its own type: code that asks for VisitorsStackingController
        // gets the same object that the tests resolve as CountingStacking and drive.
        ContainerExtensions::BindInterfacesAndBaseAndSelfToAsDefault<Visitors::VisitorsStackingController,
                                                                     CountingStacking>(*context);
        castaway->AddComponent<Installers::MainCharacterInstaller>()->InstallBindings(*context);
        walkerInstaller->InstallBindings(*context);
        // The components were added by hand, so each is injected explicitly, after both installers
        // have bound what they may ask for and before the context starts.
        context->Inject(*view);
        context->Inject(*locomotion);
        context->Inject(*speed);
        context->Start();
        stacking = &context->Resolve<CountingStacking>();
        speedController = &context->Resolve<MainCharacterWalkerSpeedController>();
        ratioController = &context->Resolve<MainCharacterLocomotionRatioController>();
        inputController = &context->Resolve<JoystickCharacterInputController>();
    }
    ~MainCharacterControllers() override {
        // The child goes before its parent. Tests that end the context themselves make this the
        // second Dispose on the same container, so Dispose has to bear being repeated.
        context->Dispose();
        scene.Dispose();
        EndComposition(world);
        std::filesystem::remove_all(root);
    }

    // The blend after a frame at that body speed.
    float BlendAt(float bodySpeed) {
        // The velocity is written straight to the body and no physics step runs, so the
        // controller's LateTick sees exactly this speed.
        body->SetVelocity(Vector3(bodySpeed, 0, 0));
        ratioController->LateTick();
        return locomotion->currentRatio();
    }

    // The process id and the test name keep tests apart when several processes run at once.
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("ov-idle-arcade-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Members are initialised in this order, so the world exists before the level below creates
    // its scene object.
    Engine::World world;
    OrvelSignals::SignalHub hub{"Scene"};
    OrvelCore::Game::Levels::Level* level =
        Engine::SceneObject::Create("Level")->AddComponent<OrvelCore::Game::Levels::Level>();
    OrvelCore::Game::GameSettings::PopUpsGCSModule noPopUps;
    OrvelCore::Game::Controllers::PopUpsController popUps;
    Di::Container scene{"GameScene"};
    Engine::SceneObject* castaway = nullptr;
    MainCharacterView* view = nullptr;
    Physics::Rigidbody* body = nullptr;
    Walkers::MainCharacterSimpleWalkerController* walker = nullptr;
    Walkers::ScreenJoystickCharacterInput* input = nullptr;
    LocomotionCharacterMovingModule* locomotion = nullptr;
    MainCharacterSpeedModule* speed = nullptr;
    // Declared after the scene container, so it is destroyed before the parent it points to.
    std::unique_ptr<Di::Container> context;
    CountingStacking* stacking = nullptr;
    MainCharacterWalkerSpeedController* speedController = nullptr;
    MainCharacterLocomotionRatioController* ratioController = nullptr;
    JoystickCharacterInputController* inputController = nullptr;
};

TEST_F(MainCharacterControllers, TheJoystickStartsDirectsAndStopsThePlayer) {
    int starts = 0;
    int stops = 0;
    locomotion->onStartMoving.On([&starts] { ++starts; });
    locomotion->onStopMoving.On([&stops] { ++stops; });

    inputController->JoystickStartUsing();
    // Starting sets the moving state at once, before any direction has arrived.
    EXPECT_TRUE(locomotion->isMoving);
    inputController->JoystickStartUsing(); // the down point dragged along by a finger beyond reach
    inputController->UpdateJoystickDirection(Vector3(0.1f, 0, 0.9f));
    // The direction arrives as it was given, not normalised: its length is about 0.906.
    EXPECT_EQ(input->direction(), Vector3(0.1f, 0, 0.9f));
    inputController->JoystickStopUsing();
    EXPECT_EQ(input->direction(), Vector3(0.0f));
    EXPECT_FALSE(locomotion->isMoving);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(stops, 1);

    // Once the character's context has ended the joystick moves it no more.
    context->Dispose();
    // The controller pointer is still used after Dispose, which works only while the container
    // object itself is kept.
    inputController->JoystickStartUsing();
    inputController->UpdateJoystickDirection(Vector3(1, 0, 0));
    EXPECT_FALSE(locomotion->isMoving);
    EXPECT_EQ(input->direction(), Vector3(0.0f));
    EXPECT_EQ(starts, 1);
}

TEST_F(MainCharacterControllers, ThePlayerWalksWhileCarryingAndRunsEmptyHanded) {
    EXPECT_FLOAT_EQ(walker->movementSpeed, 5.0f);
    EXPECT_FLOAT_EQ(speedController->maxRatio, 1.0f);
    // The first visitor switches from running to walking: the speed goes from 5 to 3 and the
    // highest blend from 1 to 0.5.
    stacking->Carry();
    EXPECT_FLOAT_EQ(walker->movementSpeed, 3.0f);
    EXPECT_FLOAT_EQ(speedController->maxRatio, 0.5f);
    stacking->Carry();
    // Two carried and one put down leaves one, so the player still walks. Only an empty stack
    // brings the running speed back.
    stacking->PutDown();
    EXPECT_FLOAT_EQ(walker->movementSpeed, 3.0f);
    stacking->PutDown();
    EXPECT_FLOAT_EQ(walker->movementSpeed, 5.0f);
    EXPECT_FLOAT_EQ(speedController->maxRatio, 1.0f);

    // The speed module's changes count too.
    speed->_runningSpeed = 6.0f;
    speed->ResetCustomSpeedRatio();
    EXPECT_FLOAT_EQ(walker->movementSpeed, 6.0f);

    // Until the context ends.
    context->Dispose();
    // With a visitor carried, a controller that still listened to either source would set the
    // walking speed 3. Staying at 6 shows that both links are cut.
    stacking->Carry();
    speed->_runningSpeed = 7.0f;
    speed->ResetCustomSpeedRatio();
    EXPECT_FLOAT_EQ(walker->movementSpeed, 6.0f);
}

TEST_F(MainCharacterControllers, TheBlendFollowsTheRealSpeedRoundedAndCapped) {
    // The first frame writes even the standing 0.
    locomotion->SetRatio(0.7f);
    EXPECT_FLOAT_EQ(BlendAt(0.0f), 0.0f);

    locomotion->StartMoving();
    struct Step {
        const char* name;
        float bodySpeed;
        bool carrying;
        float blend;
    };
    // The order matters, as each blend is compared with the last one written. The ratio is body
    // speed over walker speed: 2.55 / 5 = 0.51 is only 0.01 from 0.5 and is dropped, while 2.6 / 5
    // = 0.52 is written. 0.625 / 5 = 0.125 and 1.875 / 5 = 0.375 are exact in binary, so they are
    // true ties and give 0.12 and 0.38.
    const std::vector<Step> steps{
        {"half the running speed", 2.5f, false, 0.5f},
        {"a change of 0.01 is not written", 2.55f, false, 0.5f},
        {"a change over 0.01 is", 2.6f, false, 0.52f},
        {"a half rounds down to the even digit", 0.625f, false, 0.12f},
        {"and up to the even digit", 1.875f, false, 0.38f},
        {"faster than the walker: capped at the running ratio", 9.0f, false, 1.0f},
        {"carrying: capped at the walking ratio", 3.0f, true, 0.5f},
        {"carrying, slower", 0.6f, true, 0.2f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Picked up once and then kept, so from here on the walker's speed is 3: a body speed of 3
        // gives 1, capped to 0.5, and 0.6 gives 0.2.
        if (step.carrying && stacking->visitors().empty()) {
            stacking->Carry();
        }
        EXPECT_FLOAT_EQ(BlendAt(step.bodySpeed), step.blend);
    }

    // A walker without speed shows standing instead of dividing by 0.
    walker->movementSpeed = 0.0f;
    EXPECT_FLOAT_EQ(BlendAt(3.0f), 0.0f);
    // The visitor is still carried, so 1.5 / 3 = 0.5 just reaches the walking cap.
    walker->movementSpeed = 3.0f;
    EXPECT_FLOAT_EQ(BlendAt(1.5f), 0.5f);

    // Stopped: 0 on the next frame, whatever the body still does.
    locomotion->StopMoving();
    // The same body speed gave 0.5 a moment ago, so the 0 comes from the stopped state alone.
    EXPECT_FLOAT_EQ(BlendAt(1.5f), 0.0f);
}

} // namespace
