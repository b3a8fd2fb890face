// Castaways walking in circles on a ground, one frame (one physics step) at a time: as the player
// walks (the walker relative to the camera, the joystick's input, the moving, locomotion and speed
// modules, the walking speed and blend controllers of the character's context, an animator with the
// blend) against the same bodies driven by the walker layer alone with the same velocities. The
// module's share per castaway is the difference divided by the count. Then a view's GetModule<T> among
// 12 modules against a plain scan of the same modules.
#include "bench/support/AllocationsPerIteration.h"
#include "foundation/cameras/MainCameraRef.h"
#include "foundation/di/ContainerExtensions.h"
#include "foundation/signals/SignalHub.h"
#include "framework/kernel/states/SceneStateHandler.h"
#include "framework/levels_economy/levels/Level.h"
#include "idle_arcade/IdleArcadeTypes.h"
#include "idle_arcade/character_modules/CharacterMovingModule.h"
#include "idle_arcade/character_modules/EmojiModule.h"
#include "idle_arcade/character_modules/MainCharacterLocomotionModule.h"
#include "idle_arcade/character_modules/MainCharacterPayingAnimationModule.h"
#include "idle_arcade/character_modules/MainCharacterSpeedModule.h"
#include "idle_arcade/character_modules/MoveToStandOnPointCharacterModule.h"
#include "idle_arcade/character_modules/WaitingAnimationCharacterModule.h"
#include "idle_arcade/characters/CharacterModule.h"
#include "idle_arcade/characters/InteractorCharactersCollection.h"
#include "idle_arcade/characters/MainCharacterView.h"
#include "idle_arcade/installers/MainCharacterInstaller.h"
#include "idle_arcade/installers/MainCharacterWalkerInstaller.h"
#include "idle_arcade/products/ProductStoragesController.h"
#include "idle_arcade/walkers/MainCharacterSimpleWalkerController.h"
#include "idle_arcade/walkers/ScreenJoystickCharacterInput.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/FrameHook.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/walker/GroundMover.h"
#include "platform/walker/WalkerBase.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace OrvelSDK::Modules::IdleArcade;
using namespace OrvelSDK::Modules::IdleArcade::Characters;
using Engine::Vector3;
using OrvelCore::Tools::Extensions::ContainerExtensions;

// Serves both as the engine's fixed time step and as the length passed to World::Step, so that one
// call makes one physics step. The two have to stay equal.
constexpr float kStep = 0.02f;

// The stick's direction for a castaway at a time: round and round, each castaway at its own phase.
Vector3 Circling(float time, int index) {
    // A unit vector turning at 0.8 radians per second, so a full round takes about 7.85 s or 393
    // steps. At time 0 castaway 0 heads along (1, 0, 0) and castaway 1, shifted by 0.7 radians,
    // along about (0.76, 0, 0.64).
    const float angle = 0.8f * time + 0.7f * static_cast<float>(index);
    return Vector3(std::cos(angle), 0.0f, std::sin(angle));
}

// The walker layer alone: the same ground check, extended sensor and velocity as the player's walker.
class PlainWalker : public Walker::WalkerBase {
public:
    // Both velocities are the one set in the last FixedUpdate, as this walker has no motion
    // besides its circling.
    Vector3 velocity() const override { return _velocity; }
    Vector3 movementVelocity() const override { return _velocity; }
    bool isGrounded() const override { return _grounded; }

    int index = 0;

protected:
    void FixedUpdate() override {
        // Found on the first step and kept. That step belongs to the warm-up, so the search is not
        // in the measured time.
        if (_mover == nullptr) {
            _mover = GetComponent<Walker::GroundMover>();
        }
        // Comes first so that the grounded state read next, and the sensor range set from it,
        // belong to this step.
        _mover->CheckGround();
        _grounded = _mover->isGrounded();
        // Moves on before it is used, just as the time in CastawaysWalking does, so castaway i
        // gets the same direction in the same step of both benchmarks.
        _time += kStep;
        // At 5 units per second and 0.8 radians per second the circle has a radius of 5 / 0.8 =
        // 6.25 units.
        _velocity = Circling(_time, index) * 5.0f;
        _mover->SetExtendedSensorRange(_grounded);
        _mover->SetVelocity(_velocity);
    }

private:
    Walker::GroundMover* _mover = nullptr;
    Vector3 _velocity{0.0f};
    float _time = 0.0f;
    bool _grounded = false;
};

// Builds the part both benchmarks share, so that their difference comes from what is added on top.
// The mover is put on here because PlainWalker and Player fetch it from the body with
// GetComponent.
Engine::SceneObject* Body(int index) {
    auto* body = Engine::SceneObject::Create("Castaway");
    // Rows of ten, two units apart: index 0 stands at (-9, -9) and index 23 at x = 3 * 2 - 9 = -3,
    // z = 2 * 2 - 9 = -5. A hundred fill the square from -9 to 9. The division has to stay an
    // integer one, or the rows would slant.
    body->transform()->SetPosition(Vector3(static_cast<float>(index % 10) * 2.0f - 9.0f, 0.0f,
                                           static_cast<float>(index / 10) * 2.0f - 9.0f));
    auto* rigidbody = body->AddComponent<Physics::Rigidbody>();
    // Without gravity and with rotation frozen, the velocity set by the walker drives the body and
    // contacts can't tip it over.
    rigidbody->SetUseGravity(false);
    rigidbody->SetConstraints(Physics::RigidbodyConstraints::FreezeRotation);
    body->AddComponent<Physics::CapsuleCollider>();
    auto* mover = body->AddComponent<Walker::GroundMover>();
    mover->colliderHeight = 1.0f;
    mover->colliderRadius = 0.25f;
    return body;
}

// A ground, the main camera 50 degrees down and a scene container as the scene installers leave it.
struct Ground {
    Ground() {
        // Runs again for every Ground and TwelveModules that is built, so the registration has to
        // bear being repeated within one process.
        RegisterIdleArcadeTypes();
        Engine::Time::SetFixedDeltaTime(kStep);
        auto* floor = Engine::SceneObject::Create("Ground");
        // The box is one unit high, so a centre at -0.5 puts its top at height 0, where Body
        // places the castaways.
        floor->transform()->SetPosition(Vector3(0.0f, -0.5f, 0.0f));
        floor->AddComponent<Physics::BoxCollider>()->SetSize(Vector3(200.0f, 1.0f, 200.0f));
        auto* eye = Engine::SceneObject::Create("Main Camera");
        eye->transform()->SetPosition(Vector3(0.0f, 9.0f, -7.0f));
        // Turned about the x axis only, so the camera's right is the world's x and its forward,
        // laid on the ground, is the world's z. Directions relative to the camera then agree with
        // the world directions PlainWalker uses.
        eye->transform()->SetEulerAngles(Vector3(50.0f, 0.0f, 0.0f));
        eye->AddComponent<Engine::Camera>();
        camera = eye->AddComponent<OrvelCore::Game::Cameras::MainCameraRef>();
        scene.Bind<OrvelSignals::SignalHub>().FromInstance(&hub);
        scene.Bind<OrvelCore::Game::Levels::Level>().FromInstance(
            Engine::SceneObject::Create("Level")->AddComponent<OrvelCore::Game::Levels::Level>());
        ContainerExtensions::BindDefault<OrvelCore::Game::States::SceneStateHandler>(scene);
        ContainerExtensions::BindDefault<InteractorCharactersCollection>(scene);
        ContainerExtensions::BindDefault<Products::ProductStoragesController>(scene);
        // Called once the bindings above are in place. The castaways' own containers are created
        // later, with this one as their parent.
        scene.Start();
    }
    // The contexts name the scene container as their parent, so they go first. Both steps happen
    // while the world and the objects bound from it still exist.
    ~Ground() {
        contexts.clear();
        scene.Dispose();
    }

    // A castaway as the player: its view, modules, walker parts and both installers in a context of
    // its own, ticked as contexts tick.
    Walkers::ScreenJoystickCharacterInput* Player(int index) {
        Engine::SceneObject* castaway = Body(index);
        auto* view = castaway->AddComponent<MainCharacterView>();
        auto* animator = castaway->AddComponent<Engine::Animator>();
        // The name has to match the one in the applier's settings below, as that string is what
        // ties the two together.
        animator->AddParameter("Speed", Engine::AnimatorParameterType::Float);
        auto* walker = castaway->AddComponent<Walkers::MainCharacterSimpleWalkerController>();
        walker->mainCameraRef = camera;
        auto* input = castaway->AddComponent<Walkers::ScreenJoystickCharacterInput>();
        auto* modules = Engine::SceneObject::Create("Modules", castaway->transform());
        auto* locomotion = modules->AddComponent<LocomotionCharacterMovingModule>();
        locomotion->_ratio = modules->AddComponent<OrvelCore::Game::Misc::AnimatorParameterApplier>(
            OrvelCore::Game::Misc::AnimatorParameterApplier::Settings{
                "Speed", OrvelCore::Game::Misc::AnimatorParameterApplier::ValueType::Float});
        locomotion->_ratio->SetAnimator(animator);
        auto* speed = modules->AddComponent<MainCharacterSpeedModule>();
        auto* walkerInstaller = castaway->AddComponent<Installers::MainCharacterWalkerInstaller>();
        // The installer's fields are filled by hand and must be set before its InstallBindings
        // call, which is given nothing but the container.
        walkerInstaller->_mover = castaway->GetComponent<Walker::GroundMover>();
        walkerInstaller->_simpleWalkerController = walker;
        walkerInstaller->_screenJoystickCharacterInput = input;
        // With the scene as parent, the context can fall back on the hub, the level and the other
        // bindings made there.
        auto context = std::make_unique<Di::Container>("Castaway", &scene);
        // The order matters from here on: both installers bind into the context, then the view and
        // the modules are injected from it, and Start comes last.
        castaway->AddComponent<Installers::MainCharacterInstaller>()->InstallBindings(*context);
        walkerInstaller->InstallBindings(*context);
        context->Inject(*view);
        context->Inject(*locomotion);
        context->Inject(*speed);
        context->Start();
        locomotion->SetMoving(true);
        // Ground takes ownership. The vector holds pointers, so a container stays at its address
        // when the vector grows.
        contexts.push_back(std::move(context));
        // Handed out so that the benchmark can steer this castaway; it still belongs to its scene
        // object.
        return input;
    }

    // Declared first and so destroyed last. The hub likewise outlives the scene container, which
    // is bound to its address.
    Engine::World world;
    OrvelSignals::SignalHub hub{"Scene"};
    Di::Container scene{"GameScene"};
    OrvelCore::Game::Cameras::MainCameraRef* camera = nullptr;
    std::vector<std::unique_ptr<Di::Container>> contexts;
};

void CastawaysWalking(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Ground ground;
    std::vector<Walkers::ScreenJoystickCharacterInput*> inputs;
    for (int i = 0; i < count; ++i) {
        inputs.push_back(ground.Player(i));
    }
    // The hooks pass the world's frame phases on to the contexts. Both are locals declared after
    // ground, so they are gone before the world and the contexts they refer to.
    Engine::FrameHook ticks = ground.world.AddHook(
        Engine::FramePhase::FixedStep,
        [&ground] {
            for (const auto& context : ground.contexts) {
                context->FixedTick();
            }
        },
        Engine::HookOrder::Ticks);
    Engine::FrameHook lateTicks = ground.world.AddHook(
        Engine::FramePhase::LateUpdate,
        [&ground] {
            for (const auto& context : ground.contexts) {
                context->LateTick();
            }
        },
        Engine::HookOrder::Ticks);
    float time = 0.0f;
    const auto frame = [&] {
        // Time moves on and the sticks are set before the step, so the physics step works with
        // this frame's directions.
        time += kStep;
        for (int i = 0; i < count; ++i) {
            inputs[static_cast<std::size_t>(i)]->SetJoystickDirection(Circling(time, i));
        }
        ground.world.Step(kStep);
    };
    for (int i = 0; i < 50; ++i) {
        frame(); // warm-up: every buffer at its size
    }
    // Created after the warm-up, so what the buffers needed to grow is not in its figure.
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        frame();
    }
    // Shown beside the time, as the count is needed for the module's share: the time here less
    // that of WalkerLayerWalking, divided by the castaways.
    state.counters["castaways"] = static_cast<double>(count);
}
BENCHMARK(CastawaysWalking)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// The same ground, bodies and scene container, but no contexts, ticks or joystick input. The
// difference between the two benchmarks therefore holds those along with the modules.
void WalkerLayerWalking(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Ground ground;
    for (int i = 0; i < count; ++i) {
        // The index is set after the component is added but before the first step, and FixedUpdate
        // is what reads it.
        Body(i)->AddComponent<PlainWalker>()->index = i;
    }
    // As many steps as the other benchmark warms up with, so both are timed from the same point of
    // their circles.
    for (int i = 0; i < 50; ++i) {
        ground.world.Step(kStep);
    }
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        ground.world.Step(kStep);
    }
    state.counters["castaways"] = static_cast<double>(count);
}
BENCHMARK(WalkerLayerWalking)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// A view with 12 modules; the one asked for is the last.
struct TwelveModules {
    // Only components are added, with no container and no injection, because the two benchmarks
    // below look modules up and never run them.
    TwelveModules() {
        RegisterIdleArcadeTypes();
        auto* castaway = Engine::SceneObject::Create("Castaway");
        view = castaway->AddComponent<MainCharacterView>();
        castaway->AddComponent<CharacterMovingModule>();
        castaway->AddComponent<LocomotionCharacterMovingModule>();
        castaway->AddComponent<WalkCharacterMovingModule>();
        castaway->AddComponent<RunCharacterMovingModule>();
        castaway->AddComponent<RunAndWalkCharacterMovingModule>();
        castaway->AddComponent<MainCharacterSpeedModule>();
        castaway->AddComponent<MoveToStandOnPointCharacterModule>();
        castaway->AddComponent<SimpleWaitingAnimationCharacterModule>();
        castaway->AddComponent<EmojiModule>();
        castaway->AddComponent<MainCharacterLocomotionModule>();
        castaway->AddComponent<DefaultMainCharacterPayingAnimationModule>();
        // Being last makes the plain scan do its full work: eleven failed casts before the one
        // that succeeds.
        castaway->AddComponent<SurroundInteractorCharacterSensorModule>();
    }
    // A member, so that the view and its modules live as long as the benchmark uses them.
    Engine::World world;
    MainCharacterView* view = nullptr;
};

void GetModuleAmongTwelve(benchmark::State& state) {
    TwelveModules character;
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        auto& module = character.view->GetModule<SurroundInteractorCharacterSensorModule>();
        // Using the address keeps the compiler from dropping a lookup whose result is otherwise
        // unused.
        benchmark::DoNotOptimize(&module);
    }
}
BENCHMARK(GetModuleAmongTwelve);

// The plain scan: the first of the gathered modules that is the class asked for.
void PlainScanOfTwelve(benchmark::State& state) {
    TwelveModules character;
    // Fetched once outside the loop, so only the scan itself is timed.
    const auto& modules = character.view->modules();
    for (auto _ : state) {
        SurroundInteractorCharacterSensorModule* found = nullptr;
        for (const auto& module : modules) {
            // dynamic_cast gives null for a module of another class, which resets found on each
            // miss; it would also accept a class derived from the one asked for.
            if ((found = dynamic_cast<SurroundInteractorCharacterSensorModule*>(module.get())) != nullptr) {
                break;
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(PlainScanOfTwelve);

} // namespace
