/*
 * Plays the game's coin counter from end to end: coins fly from a world point to the counter, each
 * landing earns one coin, and a second run must show the saved total. A scene helper starts the
 * game, builds the scene from shipped templates, runs the installers and hands out the display,
 * presenter and model. The fixture outlives both runs and gives them one temporary data folder,
 * which is how the total passes from one to the other. The first run must be fully torn down
 * before the second starts, because game start-up and shutdown act on global state.
 */
#include "GameCore/startup/GameStartUp.h"
#include "foundation/animation/CooldownPulseAnimation.h"
#include "foundation/cameras/MainCameraRef.h"
#include "framework/kernel/config/VirtualCameraIdDataConfig.h"
#include "framework/kernel/installers/OrvelCoreSceneInstaller.h"
#include "framework/levels_economy/cameras/VirtualCameraLink.h"
#include "framework/levels_economy/currencies/CurrencyPresenters.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/ui/currencies/CurrencyVisualPanel.h"
#include "framework/ui/currencies/GameCurrencyDisplays.h"
#include "platform/camera_rig/CameraBrain.h"
#include "platform/camera_rig/FramingBody.h"
#include "platform/camera_rig/VirtualCamera.h"
#include "platform/di/Container.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/tween/Runner.h"
#include "platform/ui/text/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace Views = OrvelCore::Game::UI;
using OrvelCore::Game::Currencies::PlayerSoftCurrencyCollectModel;
using OrvelCore::Game::Currencies::SoftCurrencyPresenter;

// The framework's scene steps for the game scene over a level of the scene.
class CoinSceneInstaller : public OrvelCore::Game::Installers::SceneContext::OrvelCoreSceneInstaller {
public:
    // Gives the type registry this class's name and base; registration happens in the scene's
    // constructor, before the component is added.
    static void Describe(Engine::ClassInfo<CoinSceneInstaller, OrvelCoreSceneInstaller>& c) {
        c.Name("CoinSceneInstaller");
    }

    // Has to be assigned before the context runs, since InstallBindings reads it then.
    Engine::Ref<OrvelCore::Game::Levels::Level> level;

    void InstallBindings(Di::Container& container) override {
        OrvelCoreSceneInstaller::InstallBindings(container);
        container.Bind<OrvelCore::Game::Levels::Level>().FromInstance(level.get());
    }

protected:
    // Must match the name of the scene created below.
    std::string currSceneName() const override { return "GameScene"; }
    void BindSeasonStepProgressDisplayBuilder(Di::Container&) override {}
};

// The game composed from its shipped data in a world of its own, with the game's scene UI holding the
// shipped coin counter, the main camera and a level, under the framework's scene steps.
class CoinScene {
public:
    // Start-up comes first because the templates loaded below depend on it. Its result is stored
    // instead of asserted, as the fatal gtest assertions cannot be used in a constructor; each
    // test checks it after construction.
    CoinScene() {
        composed = GameCore::StartUp();
        Engine::Register<CoinSceneInstaller>();
        Engine::Scene& scene = world.CreateScene("GameScene");
        world.MarkLoaded(scene);
        // The objects below are created without naming a scene, so the game scene is made active
        // beforehand.
        world.SetActiveScene(scene);
        Di::SceneContext* context = nullptr;
        {
            // All objects are built and wired within this batch, which closes at the end of the
            // block, before the context runs. Fields set right after AddComponent, such as the
            // camera link's config, belong inside it.
            Engine::World::ActivationBatch batch(world);
            Engine::SceneObject* ui =
                Engine::Instantiate(*Engine::Assets::Load<Engine::Template>("UI/SceneUI"));
            Engine::SceneObject* coins =
                Engine::Instantiate(*Engine::Assets::Load<Engine::Template>("UI/SoftCurrencyDisplay"));
            // Passing false keeps the counter's local layout under its new parent instead of
            // preserving its world position.
            coins->transform()->SetParent(ui->transform(), false);
            display = coins->GetComponent<Views::SoftCurrencyDisplay>();
            Engine::SceneObject* camera = Engine::SceneObject::Create("Main Camera");
            camera->AddComponent<Engine::Camera>();
            camera->AddComponent<CameraRig::CameraBrain>();
            camera->AddComponent<OrvelCore::Game::Cameras::MainCameraRef>();
            mainId.id = "Main";
            Engine::SceneObject* vcam = Engine::SceneObject::Create("VCam Main");
            vcam->AddComponent<CameraRig::VirtualCamera>();
            vcam->AddComponent<CameraRig::FramingBody>();
            vcam->AddComponent<OrvelCore::Game::Cameras::VirtualCameraLink>()->_idConfig = &mainId;
            Engine::SceneObject* object = Engine::SceneObject::Create("SceneContext");
            context = object->AddComponent<Di::SceneContext>();
            // Turned off so that the installers run at the explicit Run call, once the installer
            // and its level are in place.
            context->autoRun = false;
            auto* installer = object->AddComponent<CoinSceneInstaller>();
            installer->level =
                Engine::SceneObject::Create("Level")->AddComponent<OrvelCore::Game::Levels::Level>();
            context->AddInstaller(*installer);
        }
        context->Run();
        presenter = &context->container().Resolve<SoftCurrencyPresenter>();
        model = &context->container().Resolve<PlayerSoftCurrencyCollectModel>();
        // One frame lets the scene start, so the label can be read straight after construction.
        world.Step(1.0f / 60.0f);
    }
    // Scene objects go before the game services they use, and the leftover tweens are cleared last
    // so none reach the next run.
    ~CoinScene() {
        world.Shutdown();
        GameCore::ShutDown();
        Tween::Runner::shared().KillAll();
    }

    std::string label() const { return display->visual()->txtAmount()->text(); }
    void Advance(float seconds) {
        // Rounds up to whole frames: 0.02 seconds steps at t = 0 and t = 0.0167, so two frames
        // run. Zero or less runs none.
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            world.Step(1.0f / 60.0f);
        }
    }

    Engine::World world;
    // A member and not a local, because the camera link holds its address for as long as the scene
    // lives.
    OrvelCore::Game::Configs::DataConfigs::VirtualCameraIdDataConfig mainId;
    bool composed = false;
    Views::SoftCurrencyDisplay* display = nullptr;
    SoftCurrencyPresenter* presenter = nullptr;
    PlayerSoftCurrencyCollectModel* model = nullptr;
};

class CoinCounterTest : public ::testing::Test {
protected:
    // The process id keeps parallel test processes apart, and clearing the folder first removes
    // anything left under the same id, so the first run starts from zero coins.
    CoinCounterTest() {
        _data = fs::temp_directory_path() / ("ov-coins-" + std::to_string(::getpid()));
        fs::remove_all(_data);
        fs::create_directories(_data);
        Engine::Application::Reset();
        Engine::Application::SetDataPaths(_data / "persistent", _data / "cache");
        Di::Container::ResetRoot();
    }
    ~CoinCounterTest() override {
        Engine::Assets::SetRoot(_previousAssetsRoot);
        Engine::Assets::SetContentRoot({});
        Engine::Resources::SetRoot({});
        Engine::Application::Reset();
        fs::remove_all(_data);
    }

    std::string Errors() const {
        std::string all;
        for (const auto& entry : log.entries()) {
            if (entry.level == Log::Level::Error) {
                all += entry.message + "\n";
            }
        }
        return all;
    }

    // Initialised before the constructor body and before any game start-up, so it holds the root
    // to restore afterwards.
    const fs::path _previousAssetsRoot = Engine::Assets::root();
    fs::path _data;
    Log::Capture log;
};

// The inner block ends the first run completely, and the second then reads the same data folder in
// a new world.
TEST_F(CoinCounterTest, CoinsFlownFromTheWorldCountUpOneByOneAndTheNextRunShowsThem) {
    {
        CoinScene run;
        ASSERT_TRUE(run.composed);
        ASSERT_NE(run.display, nullptr);
        EXPECT_EQ(run.presenter->collectedDisplay(), run.display);
        EXPECT_EQ(run.label(), "0");
        std::vector<std::string> labels;
        int pulses = 0;
        int completions = 0;
        // Each coin is earned as it lands, as the stall pays.
        run.presenter->SpawnAndFlyToCollectDisplay(
            {0.0f, 0.0f, 5.0f}, 5, 0.5f, "Default",
            [&] {
                // The label is read right after earning, with no frame between, so the display
                // must update at once. The pulse must also have begun by then, with its scale
                // already above 1.
                run.model->Earn(1, "Sellers", "Boat");
                labels.push_back(run.label());
                pulses += run.display->cooldownPulseAnimation()->scale() > 1.0f ? 1 : 0;
            },
            [&] { ++completions; });
        run.Advance(2.0f);
        // The full sequence is compared, so a counter that jumps straight to 5 or skips a number
        // fails even though its final value is right.
        EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
        EXPECT_EQ(pulses, 5);
        // The last callback fires once for the whole flight, not once per coin.
        EXPECT_EQ(completions, 1);
        // The scene's currency steps, the upgrades and the bunches are all bound.
        for (const char* step :
             {"unbound OrvelCoreSceneInstaller step 11", "unbound OrvelCoreSceneInstaller step 19",
              "unbound OrvelCoreSceneInstaller step 26", "unbound OrvelCoreProjectInstaller step 12"}) {
            EXPECT_FALSE(log.Contains(step)) << step;
        }
        EXPECT_EQ(log.Count(Log::Level::Error), 0u) << Errors();
    }
    CoinScene next;
    ASSERT_TRUE(next.composed);
    // The new model has earned nothing in this run, so the 5 can come only from what the first run
    // stored.
    EXPECT_EQ(next.label(), "5");
}

} // namespace
