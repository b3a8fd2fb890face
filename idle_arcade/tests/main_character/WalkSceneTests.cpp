/*
 * Plays an authored scene from touch to walking character, without a window. The fixture builds a
 * temporary folder of assets and settings and tells the project context how to set itself up. A
 * run then loads the scene into its own world and queues finger events, stepping the world one
 * fixed frame after each. Tests read the outcome from the character's position, the start and stop
 * counts, the animator's blend, the stick's view, a hash of the path or drawn pixels. Settings
 * must be written before a run is created, and the asset roots, project set-up and root container
 * are shared by the whole process, so the fixture puts them back or clears them.
 */
#include "foundation/animation/AnimationTypes.h"
#include "foundation/arrangers/ArrangerTypes.h"
#include "foundation/bounds/BoundsTypes.h"
#include "foundation/cameras/CameraReferenceTypes.h"
#include "foundation/di/ContainerAddonTypes.h"
#include "foundation/di/ContainerExtensions.h"
#include "foundation/event_catchers/EventCatcherTypes.h"
#include "foundation/tools/ToolsTypes.h"
#include "framework/kernel/balance/BalanceTypes.h"
#include "framework/kernel/config/DataConfigTypes.h"
#include "framework/kernel/installers/InstallerTypes.h"
#include "framework/kernel/installers/OrvelCoreProjectInstaller.h"
#include "framework/kernel/installers/OrvelCoreSceneInstaller.h"
#include "framework/kernel/settings/Settings.h"
#include "framework/kernel/states/SceneStateHandler.h"
#include "framework/kernel/states/StateTypes.h"
#include "framework/levels_economy/cameras/CameraTypes.h"
#include "framework/levels_economy/joystick/JoystickController.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/levels_economy/levels/LevelTypes.h"
#include "framework/test_support/SaveFolderTest.h"
#include "framework/ui/UiFrameworkTypes.h"
#include "framework/ui/joystick/JoystickView.h"
#include "idle_arcade/IdleArcadeTypes.h"
#include "idle_arcade/character_modules/CharacterMovingModule.h"
#include "idle_arcade/characters/InteractorCharacterModel.h"
#include "idle_arcade/characters/MainCharacterView.h"
#include "platform/camera_rig/CameraRigTypes.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/di/ContextTypes.h"
#include "platform/di/ObjectContext.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SceneFile.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/camera/CameraTypes.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/RenderTypes.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/test_support/OffscreenView.h"
#include "platform/tween/Runner.h"
#include "platform/ui/rect/RectTransform.h"
#include "platform/ui/serialization/UiTypes.h"
#include "platform/walker/WalkerTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Engine::Vector2;
using Engine::Vector3;
using OrvelCore::Game::Levels::Level;
using OrvelSDK::Modules::IdleArcade::Characters::LocomotionCharacterMovingModule;
using OrvelSDK::Modules::IdleArcade::Characters::MainCharacterModel;
using OrvelSDK::Modules::IdleArcade::Characters::MainCharacterView;

// One frame, one physics step.
constexpr float kFrame = 0.02f;

// The environment variable names the source tree. Without it, paths are taken from the working
// directory.
fs::path SourceFolder() {
    const char* source = std::getenv("OV_TEST_SOURCE_DIR");
    return fs::path(source != nullptr ? source : ".");
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file);
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

// The walk scene's own scene steps: the framework's for the game scene, the scene's state switching (as
// the game's states bind it), then the level the scene holds (as a level's installers bind it).
class WalkSceneInstaller : public OrvelCore::Game::Installers::SceneContext::OrvelCoreSceneInstaller {
public:
    // Gives the type and its level reference the names they are registered under. The registration
    // has to happen before the scene is loaded.
    static void Describe(Engine::ClassInfo<WalkSceneInstaller, OrvelCoreSceneInstaller>& c) {
        c.Name("WalkSceneInstaller").Field("_level", &WalkSceneInstaller::_level);
    }

    Engine::Ref<Level> _level;

    void InstallBindings(Di::Container& container) override {
        OrvelCoreSceneInstaller::InstallBindings(container);
        OrvelCore::Tools::Extensions::ContainerExtensions::BindDefault<
            OrvelCore::Game::States::SceneStateHandler>(container);
        // Binds the level that the reference points to at this moment, so `_level` has to be
        // filled in before the bindings are installed.
        container.Bind<Level>().FromInstance(_level.get());
    }

protected:
    // The same name that WalkSceneRun gives the scene it creates; change both together.
    std::string currSceneName() const override { return "GameScene"; }
    void BindSeasonStepProgressDisplayBuilder(Di::Container&) override {}
};

// Runs in the SetUp of every test, so within one process the registrations are repeated and must
// allow that.
void RegisterWalkSceneTypes() {
    Engine::RegisterRenderTypes();
    Engine::RegisterCameraTypes();
    Di::RegisterContextTypes();
    Physics::RegisterPhysicsTypes();
    CameraRig::RegisterCameraRigTypes();
    Walker::RegisterWalkerTypes();
    UI::RegisterUiTypes();
    OrvelCore::Game::Misc::RegisterAnimationTypes();
    OrvelCore::Game::Misc::RegisterArrangerTypes();
    OrvelCore::Game::Misc::RegisterBoundsTypes();
    OrvelCore::Game::Cameras::RegisterCameraReferenceTypes();
    OrvelCore::Game::Tools::EventCatcherService::RegisterEventCatcherTypes();
    OrvelCore::Tools::RegisterToolsTypes();
    OrvelCore::Tools::ContainerAddons::RegisterContainerAddonTypes();
    OrvelCore::Game::GameSettings::EnsureSettingsTypesRegistered();
    OrvelCore::Game::Configs::DataConfigs::RegisterDataConfigTypes();
    OrvelCore::Game::Installers::RegisterInstallerTypes();
    OrvelCore::Game::Balance::RegisterBalanceTypes();
    OrvelCore::Game::States::RegisterStateTypes();
    OrvelCore::Game::Levels::RegisterLevelTypes();
    OrvelCore::Game::Cameras::RegisterVirtualCameraTypes();
    OrvelCore::Game::UI::RegisterUiFrameworkTypes();
    OrvelSDK::Modules::IdleArcade::RegisterIdleArcadeTypes();
    Engine::Register<WalkSceneInstaller>();
}

// The walk scene loaded into a world of its own, headless on a fixed step: the game's authored scene UI
// with the floating stick, the main camera at (0, 9, -7) looking 50 degrees down, a ground, a wall 16
// units ahead and the shipped castaway in its own context. Fingers go in through the input layer, in
// window pixels from the top-left of the 540 x 960 screen.
class WalkSceneRun {
public:
    explicit WalkSceneRun(const fs::path& sceneFile) {
        // Equal to the step that Frame() passes to the world, which keeps one frame to one physics
        // step.
        Engine::Time::SetFixedDeltaTime(kFrame);
        world.layers().SetLayerName(8, "GroundCollider");
        // The load callback below creates objects without naming a scene, and the searches after
        // it look in this one, so it is made active before the file is read.
        Engine::Scene& scene = world.CreateScene("GameScene");
        world.MarkLoaded(scene);
        world.SetActiveScene(scene);
        {
            // The batch spans the whole load and ends with this block, before the level is
            // switched on below.
            Engine::World::ActivationBatch batch(world);
            loaded = Engine::LoadSceneFile(sceneFile, [](std::string name) {
                         return Engine::SceneObject::Create(std::move(name));
                     }).has_value();
        }
        // The level waits inactive until the scene's context has run, as the level manager starts it.
        for (Level* level : scene.FindObjectsOfType<Level>(true)) {
            level->sceneObject()->SetActive(true);
        }
        for (MainCharacterView* found : scene.FindObjectsOfType<MainCharacterView>(true)) {
            view = found;
        }
        for (OrvelCore::Game::UI::JoystickView* found :
             scene.FindObjectsOfType<OrvelCore::Game::UI::JoystickView>(true)) {
            stick = found;
        }
        if (view == nullptr || stick == nullptr) {
            return;
        }
        // Set before the context is touched: Frame() reads its position, so frames can still run
        // when the context failed to start, and ready() then reports the failure.
        castaway = view->sceneObject();
        try {
            Di::Container& context = castaway->GetComponent<Di::ObjectContext>()->container();
            joystick = context.TryResolve<OrvelCore::Game::Joystick::JoystickController>();
            model = context.TryResolve<MainCharacterModel>();
        } catch (const std::exception&) {
            return; // the context failed to start, which the log says
        }
        moving = &view->GetModule<LocomotionCharacterMovingModule>();
        // The handlers keep `this`, so a run must stay at one address. Run() therefore hands it
        // out by unique_ptr.
        moving->onStartMoving.On([this] { ++starts; });
        moving->onStopMoving.On([this] { ++stops; });
    }
    ~WalkSceneRun() {
        world.Shutdown();
        // The tween runner is shared by the process, so tweens left by this run would otherwise
        // carry over into the next one.
        Tween::Runner::shared().KillAll();
    }

    bool ready() const { return loaded && castaway != nullptr && joystick != nullptr && model != nullptr; }
    // The errors and warnings logged so far, for failure messages.
    static std::string Problems(const Log::Capture& log) {
        std::string all;
        for (const auto& entry : log.entries()) {
            if (entry.level == Log::Level::Error || entry.level == Log::Level::Warning) {
                all += entry.message + "\n";
            }
        }
        return all;
    }

    void Frame() {
        world.Step(kFrame);
        // Taken after the step, so the hash covers every frame, including the ones Run() lets pass
        // before a test begins.
        Mix(castaway->transform()->position());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    // Each event gets a frame of its own, so a press and its release never fall into the same
    // step.
    void Finger(const Input::InputEvent& event) {
        world.Service<Input::InputSystem>().Enqueue(event);
        Frame();
    }
    // Down, then up the screen by `pixels` over `frames` frames.
    void Drag(Vector2 from, float pixels, int frames) {
        // Takes frames + 1 frames in all, the first for the press, and leaves the finger down.
        // Window y grows downwards, so moving up the screen subtracts: 150 pixels over 10 frames
        // from y 700 goes 685, 670 and so on to 550.
        Finger(Input::FingerDown{1, from});
        for (int i = 1; i <= frames; ++i) {
            Finger(Input::FingerMove{
                1, from - Vector2(0.0f, pixels * static_cast<float>(i) / static_cast<float>(frames))});
        }
    }
    void Release(Vector2 at) { Finger(Input::FingerUp{1, at}); }

    Vector3 position() const { return castaway->transform()->position(); }
    // Read from the animator itself, so it also shows that the blend got beyond the locomotion
    // module.
    float blend() const { return view->animator()->GetFloat("Speed"); }

    Engine::World world;
    bool loaded = false;
    MainCharacterView* view = nullptr;
    Engine::SceneObject* castaway = nullptr;
    OrvelCore::Game::UI::JoystickView* stick = nullptr;
    OrvelCore::Game::Joystick::JoystickController* joystick = nullptr;
    MainCharacterModel* model = nullptr;
    LocomotionCharacterMovingModule* moving = nullptr;
    int starts = 0;
    int stops = 0;
    // The castaway's positions, frame after frame.
    std::uint64_t hash = 14695981039346656037ull;

private:
    // Works on the raw bits of each float, so a difference in the last digit, or 0 against -0,
    // changes the result. The XOR comes before the multiplication, which makes the order of the
    // values count; the unsigned product simply wraps.
    void Mix(const Vector3& value) {
        for (float component : {value.x, value.y, value.z}) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &component, sizeof bits);
            hash = (hash ^ bits) * 1099511628211ull;
        }
    }
};

// The game's shipped settings, the game's authored data as the assets and the build's content.
class WalkScene : public FrameworkTesting::SaveFolderTest {
protected:
    WalkScene()
        : SaveFolderTest("walk-scene") {}

    void SetUp() override {
        SaveFolderTest::SetUp();
        RegisterWalkSceneTypes();
        // Kept so that TearDown can give later tests in the process the root they had.
        _previousAssetsRoot = Engine::Assets::root();
        Engine::Screen::SetSize(540, 960);
        // The game's authored data with the scene's own files beside it.
        fs::create_directories(base / "Assets");
        // Copied into the test's own folder, so the files added on top do not touch the source
        // tree.
        for (const char* folder : {"Templates", "Materials", "Animation", "UI", "DataConfigs"}) {
            fs::copy(SourceFolder() / "GameCore" / folder, base / "Assets" / folder,
                     fs::copy_options::recursive);
        }
        // Comes after the authored folders and overwrites, so where both have a file the scene's
        // own wins.
        fs::copy(SourceFolder() / "idle_arcade/tests/data/Assets", base / "Assets",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        Engine::Assets::SetRoot(base / "Assets");
        Engine::Assets::SetContentRoot(OV_CONTENT_FOLDER);
        Engine::Resources::SetRoot(base / "Resources");
        for (const char* name :
             {"GameCoreSettings", "JoystickSettings", "IdleArcadeSettings", "InteractSettings"}) {
            Ship(name);
        }
        // Decides what a project context installs when one is created. The installer is a
        // component, so it is added to the context's own scene object.
        Di::ProjectContext::SetSetUp([](Di::ProjectContext& project) {
            auto* installer =
                project.sceneObject()
                    ->AddComponent<OrvelCore::Game::Installers::ProjectContext::OrvelCoreProjectInstaller>();
            project.AddInstaller(*installer);
        });
    }
    void TearDown() override {
        // Undoes the process-wide state while the base's folder is still there; the base's
        // TearDown comes last.
        Di::ProjectContext::SetSetUp(nullptr);
        Di::Container::ResetRoot();
        Engine::Assets::SetRoot(_previousAssetsRoot);
        Engine::Assets::SetContentRoot({});
        Engine::Resources::SetRoot({});
        SaveFolderTest::TearDown();
    }

    // The shipped settings file, with one text replaced when asked.
    void Ship(const std::string& name, const std::string& from = {}, const std::string& to = {}) {
        // Starts from the shipped file each time and not from an earlier copy, so a second call
        // for the same name replaces the first one's change instead of adding to it.
        std::string content = ReadFile(SourceFolder() / "GameCore/Resources/Settings" / (name + ".json"));
        if (!from.empty()) {
            const auto at = content.find(from);
            // Only the first match is replaced. A text that is not found fails the test, but the
            // assertion leaves just this method: the caller goes on, with the earlier copy of the
            // file still in place.
            ASSERT_NE(at, std::string::npos) << from;
            content.replace(at, from.size(), to);
        }
        fs::create_directories(base / "Resources/Settings");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a run can read it.
        std::ofstream(base / "Resources/Settings" / (name + ".json")) << content;
    }

    std::unique_ptr<WalkSceneRun> Run() {
        // Each run starts from a fresh root container, so a test may make several runs without one
        // inheriting the bindings of another.
        Di::Container::ResetRoot();
        auto run = std::make_unique<WalkSceneRun>(base / "Assets/Scenes/WalkScene.json");
        // A tenth of a second passes before the test looks at anything.
        run->Frames(5);
        return run;
    }

    fs::path _previousAssetsRoot;
};

// The middle column of the 540 wide screen, low enough that a drag of 150 pixels up ends at y 550,
// still well inside.
const Vector2 kDown{270.0f, 700.0f};

TEST_F(WalkScene, TheStickWalksTheCastawayAwayFromTheCameraAndReleaseStopsItAtOnce) {
    // Capturing starts before the scene is loaded, so loading problems count in the checks at the
    // end too.
    Log::Capture log;
    auto run = Run();
    ASSERT_TRUE(run->ready()) << WalkSceneRun::Problems(log);
    EXPECT_FALSE(run->stick->sceneObject()->activeSelf()) << "no stick before a touch";
    const Vector3 start = run->position();

    run->Drag(kDown, 150.0f, 10);
    EXPECT_TRUE(run->stick->sceneObject()->activeSelf());
    // The finger went straight up, so the direction is (0, 1), and with a radius of 40 the knob
    // sits at (0, 40).
    const Vector2 knob = run->stick->_pointer->anchoredPosition();
    EXPECT_NEAR(knob.x, 0.0f, 1e-3f);
    EXPECT_NEAR(knob.y, 40.0f, 1e-3f) << "the knob at the direction times the radius";
    const Vector3 viewAt = run->stick->transform()->position();
    EXPECT_NEAR(viewAt.x, run->joystick->downPosition.x, 0.5f) << "the view at the down point";
    EXPECT_NEAR(viewAt.y, run->joystick->downPosition.y, 0.5f);

    // Half a second to reach a steady speed, so the measured second below holds no start-up.
    run->Frames(25);
    const Vector3 holding = run->position();
    run->Frames(50); // a second more of the two held
    const Vector3 walked = run->position() - holding;
    // 50 frames of 0.02 make one second, which is 5 units at a speed of 5.
    EXPECT_NEAR(walked.z, 5.0f, 0.1f) << "away from the camera at the running speed";
    EXPECT_NEAR(walked.x, 0.0f, 0.02f);
    // The margin is just over 0.01, as a blend change of that size is not written and the last
    // value may lag by as much.
    EXPECT_NEAR(run->blend(), 1.0f, 0.011f);
    run->Frames(25);

    // The same point at which the drag ended, so the release adds no movement of its own.
    run->Release(kDown - Vector2(0.0f, 150.0f));
    const Vector3 released = run->position();
    run->Frames(10);
    // One frame at full speed is 5 * 0.02 = 0.1 units, the most the character may still slide.
    EXPECT_LT(Engine::Distance(run->position(), released), 5.0f * kFrame) << "stopped within a physics step";
    EXPECT_FLOAT_EQ(run->blend(), 0.0f);
    EXPECT_FALSE(run->stick->sceneObject()->activeSelf()) << "hidden after release";
    EXPECT_EQ(run->starts, 1);
    EXPECT_EQ(run->stops, 1);
    // Comes to 9 units. The 100 frames held after the drag would give 10 at full speed, which
    // leaves room for getting up to speed.
    EXPECT_GT(run->position().z - start.z, 9.0f * 5.0f * kFrame * 10.0f);
    EXPECT_EQ(log.Count(Log::Level::Error), 0u) << WalkSceneRun::Problems(log);
    EXPECT_EQ(log.Count(Log::Level::Warning), 0u);
}

TEST_F(WalkScene, TheWallStopsTheCastaway) {
    auto run = Run();
    ASSERT_TRUE(run->ready());
    run->Drag(kDown, 150.0f, 10);
    // Unhindered, 200 frames would cover 20 units, so only the wall can keep the position below
    // 15.5.
    run->Frames(200); // four seconds, far enough to reach the wall 16 units ahead
    const float nearFace = 16.0f - 0.5f;
    EXPECT_LT(run->position().z, nearFace);
    EXPECT_GT(run->position().z, nearFace - 0.5f) << "it walked up to the wall";
    const Vector3 atWall = run->position();
    // The stick is still held. Half a second would be 2.5 units of free walking, so the small
    // limit shows the character neither creeps through nor bounces off.
    run->Frames(25);
    EXPECT_LT(Engine::Distance(run->position(), atWall), 0.05f);
    run->Release(kDown - Vector2(0.0f, 150.0f));
}

// The joystick acts once the finger has travelled its offset: a tap always stops, and starts too only
// when no travel is asked for.
TEST_F(WalkScene, ATapStopsAndStartsOnlyWithoutAnOffsetToTravel) {
    struct Case {
        const char* offset;
        int starts;
    };
    // The first case writes the shipped value back and the second replaces it with 0. Each makes a
    // new run after Ship, so the counts start from 0 again.
    for (const Case& c : {Case{"5", 0}, Case{"0", 1}}) {
        SCOPED_TRACE(c.offset);
        Ship("JoystickSettings", "\"offsetToEnable\": 5", std::string("\"offsetToEnable\": ") + c.offset);
        auto run = Run();
        ASSERT_TRUE(run->ready());
        const Vector3 before = run->position();
        run->Finger(Input::FingerDown{1, kDown});
        run->Release(kDown);
        run->Frames(5);
        EXPECT_EQ(run->starts, c.starts);
        EXPECT_EQ(run->stops, 1);
        // Holds in both cases: even when the tap starts the movement, no direction has been given,
        // so the character stays where it is.
        EXPECT_LT(Engine::Distance(run->position(), before), 1e-3f);
    }
}

TEST_F(WalkScene, DisabledMovementHoldsTheCastawayThroughADrag) {
    auto run = Run();
    ASSERT_TRUE(run->ready());
    int upgradeSpot = 0;
    // Only the address of this variable matters. It marks who disabled the movement, and the same
    // address is handed to EnableMovement below.
    run->model->DisableMovement(&upgradeSpot);
    const Vector3 before = run->position();
    run->Drag(kDown, 150.0f, 10);
    run->Frames(50);
    EXPECT_LT(Engine::Distance(run->position(), before), 1e-3f);
    run->Release(kDown - Vector2(0.0f, 150.0f));
    run->model->EnableMovement(&upgradeSpot);
    // A new press after enabling. 50 frames at full speed would be 5 units, so the limit of 1 only
    // asks for clear movement.
    run->Drag(kDown, 150.0f, 10);
    run->Frames(50);
    EXPECT_GT(run->position().z - before.z, 1.0f) << "enabled again, it walks";
}

TEST_F(WalkScene, TwoFreshRunsWalkTheSameWay) {
    std::uint64_t hashes[2] = {};
    // The first run is destroyed before the second is made, so equal hashes also mean that nothing
    // left in the process changed the path.
    for (std::uint64_t& hash : hashes) {
        auto run = Run();
        ASSERT_TRUE(run->ready());
        run->Drag(kDown, 150.0f, 10);
        // Swings the finger to the right of the down point, to a direction of about (0.89, 0.45),
        // so the path hashed has a changing x as well as z. Each run hashes 88 frames in all.
        run->Finger(Input::FingerMove{1, kDown + Vector2(120.0f, -60.0f)});
        run->Frames(60);
        run->Release(kDown + Vector2(120.0f, -60.0f));
        run->Frames(10);
        hash = run->hash;
    }
    EXPECT_EQ(hashes[0], hashes[1]);
}

// Drawn off-screen at 540 x 960 by the scene's camera (with OV_UI_PICTURES set to a folder, written there
// as "WalkSceneStickHeld.png" and "WalkSceneReleased.png"): mid-run the castaway in its shirt and the
// knob where the direction puts it, nothing magenta; after the release no stick.
TEST_F(WalkScene, PicturesShowTheCastawayWalkingAndTheStickOnlyWhileHeld) {
    auto run = Run();
    ASSERT_TRUE(run->ready());
    // The same size as the screen set in SetUp, so screen positions can be used directly as pixel
    // positions in the picture.
    RenderTesting::OffscreenView offscreen(run->world, 540, 960, Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    // The view brings a camera of its own, which is switched off so that the scene's camera draws
    // the picture.
    offscreen.cameraObject->SetActive(false);
    Engine::Camera* camera = nullptr;
    for (Engine::Camera* found : run->world.activeScene().FindObjectsOfType<Engine::Camera>()) {
        camera = found;
    }
    ASSERT_NE(camera, nullptr);
    const auto magentaPixels = [](const Engine::Texture2D& picture) {
        int count = 0;
        for (const Engine::Color& c : picture.GetPixels()) {
            count += c.r > 0.95f && c.g < 0.05f && c.b > 0.95f ? 1 : 0;
        }
        return count;
    };
    const auto bright = [](const Engine::Color& c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; };

    run->Drag(kDown, 150.0f, 10);
    run->Frames(25);
    const auto held = offscreen.Draw("WalkSceneStickHeld");
    EXPECT_EQ(magentaPixels(*held), 0);
    // Projects a point 0.55 above the character's position, as the position itself would land at
    // its feet.
    const Vector3 centre = camera->WorldToScreenPoint(run->position() + Vector3(0.0f, 0.55f, 0.0f));
    const Engine::Color shirt = held->GetPixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
    // Compares red with the other channels instead of asking for an exact colour, which leaves
    // room for light and shade.
    EXPECT_GT(shirt.r, shirt.g + 0.25f)
        << "the red shirt at the castaway's centre: " << shirt.r << " " << shirt.g << " " << shirt.b;
    EXPECT_GT(shirt.r, shirt.b + 0.25f);
    const Vector3 knob = run->stick->_pointer->transform()->position();
    const Vector3 stick = run->stick->transform()->position();
    // Here y grows up the screen, unlike the finger positions, so a knob pushed upwards has the
    // larger y.
    EXPECT_GT(knob.y - stick.y, 10.0f) << "the knob up the screen, the way the finger went";
    EXPECT_TRUE(bright(held->GetPixel(static_cast<int>(knob.x), static_cast<int>(knob.y))));

    run->Release(kDown - Vector2(0.0f, 150.0f));
    run->Frames(5);
    const auto released = offscreen.Draw("WalkSceneReleased");
    EXPECT_EQ(magentaPixels(*released), 0);
    // Looks at the spots saved while the stick was held. They were copied before the release, so
    // they do not follow the view once it is hidden.
    EXPECT_FALSE(bright(released->GetPixel(static_cast<int>(knob.x), static_cast<int>(knob.y))));
    EXPECT_FALSE(bright(released->GetPixel(static_cast<int>(stick.x), static_cast<int>(stick.y))));
}

} // namespace
