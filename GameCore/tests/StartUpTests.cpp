/*
 * Runs the game's start-up on data folders and checks what it composes, logs and refuses.
 * StartUpTest gives each test its own data folder, a reset application and root container, and a
 * world, and its destructor takes back the process-wide state that StartUp leaves behind. The
 * failure tests hand StartUp a missing content folder or a copy of the data with one broken
 * template, then look for the reason in the captured log. The last test plays two steady sources
 * through the audio groups and measures the mix as the music setting changes.
 */
#include "GameCore/startup/GameStartUp.h"
#include "foundation/signals/SignalHub.h"
#include "framework/kernel/contexts/PreProjectContext.h"
#include "framework/kernel/controllers/PauseController.h"
#include "framework/kernel/haptic/IHapticService.h"
#include "framework/kernel/save/properties/FrameworkSaveProperties.h"
#include "platform/di/Container.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/AtomicFile.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/tween/Runner.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
using OrvelCore::Game::Contexts::PreProjectContext;

class StartUpTest : public ::testing::Test {
protected:
    StartUpTest() {
        // The process id and the test's name keep test processes that run side by side out of each
        // other's folders.
        _data = fs::temp_directory_path() / ("ov-startup-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left this folder behind, and old saves in it would
        // change what the start-up reads.
        fs::remove_all(_data);
        fs::create_directories(_data);
        Engine::Application::Reset();
        // The paths are set after Reset and before a test calls StartUp, so saves land in the
        // test's own folder.
        Engine::Application::SetDataPaths(_data / "persistent", _data / "cache");
        Di::Container::ResetRoot();
    }
    ~StartUpTest() override {
        // The world's objects go before the composition, the tweens and the asset roots they may
        // still use. The data folder is deleted last.
        world.Shutdown();
        GameCore::ShutDown();
        Tween::Runner::shared().KillAll();
        Engine::Assets::SetRoot(_previousAssetsRoot);
        Engine::Assets::SetContentRoot({});
        Engine::Resources::SetRoot({});
        Engine::Application::Reset();
        fs::remove_all(_data);
    }

    // The process-wide assets root as the test found it, given back afterwards.
    const std::filesystem::path _previousAssetsRoot = Engine::Assets::root();
    fs::path _data;
    Engine::World world;
    Log::Capture log;
};

TEST_F(StartUpTest, TheProgramComposesItsContextsFromTheAuthoredData) {
    ASSERT_TRUE(GameCore::StartUp());
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
    EXPECT_TRUE(Engine::Application::loadHooksRan());

    // The pre-project context, from its template, installed into the root.
    ASSERT_TRUE(PreProjectContext::HasInstance());
    PreProjectContext& preProject = PreProjectContext::instance();
    EXPECT_TRUE(preProject.initialized());
    EXPECT_EQ(preProject.initializeRoutine, PreProjectContext::InitializeRoutine::OnProjectPreInstall);
    // The context sits in the scene that is kept across scene loads, so loading a level doesn't
    // destroy it.
    EXPECT_EQ(preProject.sceneObject()->scene(), &world.dontDestroyOnLoadScene());
    // The lookup goes to the root container, not the project's, because that is where the
    // pre-project context installs its bindings.
    EXPECT_NE(
        Di::Container::root().TryResolve<OrvelCore::Game::SaveProperties::FirstRunDateTimeSaveProperty>(),
        nullptr);

    // The project context, from its template: frame rate, tween capacity, hub, pause, haptics.
    Di::ProjectContext& project = Di::ProjectContext::instance();
    EXPECT_EQ(project.installers().size(), 5u);
    EXPECT_EQ(Engine::Time::targetFrameRate(), 60);
    EXPECT_EQ(Tween::Runner::shared().tweenCapacity(), 500);
    EXPECT_EQ(project.container().Resolve<OrvelSignals::SignalHub>().id(), "Project");
    EXPECT_NE(project.container().TryResolve<OrvelCore::Game::Controllers::PauseController>(), nullptr);
    EXPECT_NE(project.container().TryResolve<OrvelCore::Game::API::IHapticService>(), nullptr);

    // The composition log names the installers, the bindings and the steps still empty.
    EXPECT_TRUE(log.Contains(Log::Level::Info,
                             "[Composition] ProjectContext: installer "
                             "OrvelCoreModules::OrvelCore::Module::Haptic::HapticServiceProjectInstaller"));
    EXPECT_TRUE(log.Contains(Log::Level::Info,
                             "[Composition] ProjectContext: binding OrvelCore::Game::API::IHapticService"));
    EXPECT_TRUE(log.Contains(Log::Level::Info,
                             "[Composition] PreProjectContext: unbound OrvelCorePreProjectInstaller step 5"));
    EXPECT_TRUE(log.Contains(Log::Level::Info,
                             "[Composition] ProjectContext: binding OrvelCore::Game::Ads::AdsController"));
    EXPECT_TRUE(
        log.Contains(Log::Level::Info, "[Composition] ProjectContext: unbound AdsProjectInstaller step 2"));
    EXPECT_TRUE(log.Contains(Log::Level::Info,
                             "[Composition] ProjectContext: unbound IdleArcadeProjectInstaller step 1"));

    // Some errors show only when the composed objects run, so the count is taken again after a few
    // frames.
    world.RunFrames(3);
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
}

// Every authored file reads into the classes the start-up registered: each field name, alias and
// value of every file is one its class knows.
TEST_F(StartUpTest, EveryAuthoredFileLoadsWithoutAMessage) {
    // StartUp comes first because it registers the classes the files are read into and sets the
    // root that Load resolves against.
    ASSERT_TRUE(GameCore::StartUp());
    // Drops the start-up's own messages, so the final count holds just what loading the files
    // logged.
    log.Clear();
    const fs::path folder = GameCore::AuthoredDataFolder();
    std::size_t loaded = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        // Load takes a path relative to the root, with forward slashes and no extension:
        // UI/SceneUI.json becomes "UI/SceneUI".
        const std::string path = fs::relative(entry.path(), folder).replace_extension().generic_string();
        // Scene files are read by the scene manager (the launch tests load them), not as assets.
        if (path.starts_with("Scenes/")) {
            continue;
        }
        EXPECT_NE(Engine::Assets::Load<Engine::Asset>(path), nullptr) << path;
        ++loaded;
    }
    // Guards against an empty or wrong folder, where the loop would check nothing and the test
    // would pass.
    EXPECT_GT(loaded, 0u);
    // Entries of every level count here, not just errors, and the first one is printed to show
    // where to look.
    EXPECT_EQ(log.entries().size(), 0u) << (log.entries().empty() ? "" : log.entries().front().message);
}

TEST_F(StartUpTest, AMissingContentFolderFailsTheStartNamingItAndTheBuildStep) {
    // The fixture creates _data but not this folder inside it, so the path is valid and nothing is
    // there.
    const fs::path missing = _data / "content";
    EXPECT_FALSE(GameCore::StartUp(GameCore::AuthoredDataFolder(), missing));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "The game's composition failed: the content folder " +
                                                    missing.string() + " is missing"));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "the build step raft_content makes it"));
}

// A broken context template: the file, what it holds instead of the authored content (nothing: a
// folder stands there) and what the error names.
struct BrokenTemplate {
    const char* name;
    const char* file;
    // Gets the file's authored text and returns the text to write in its place. An empty function
    // selects the folder case.
    std::function<std::string(const std::string& authored)> content;
    // A part of the error message that shows which template was at fault.
    const char* named;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the struct's raw bytes.
void PrintTo(const BrokenTemplate& broken, std::ostream* out) {
    *out << broken.name;
}

class BrokenTemplateTest : public StartUpTest, public ::testing::WithParamInterface<BrokenTemplate> {};

// A context template that is there and cannot be read fails the start; only a missing one means an
// empty context.
TEST_P(BrokenTemplateTest, FailsTheCompositionWhichIsLoggedAndReported) {
    // The damage is done to a copy in the test's folder, so the authored data stays as it is for
    // other tests.
    const fs::path copy = _data / "GameCore";
    fs::create_directories(copy);
    fs::copy(GameCore::AuthoredDataFolder() / "Resources", copy / "Resources", fs::copy_options::recursive);
    const fs::path file = copy / "Resources" / GetParam().file;
    if (GetParam().content) {
        // The text is read before the next line opens the file, because opening it with trunc
        // empties it.
        const std::string authored = Engine::ReadWholeFile(file).value_or("");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before StartUp reads the file.
        std::ofstream(file, std::ios::trunc) << GetParam().content(authored);
    } else {
        // A folder can't be created while a file of that name exists, so the file is removed
        // first.
        fs::remove(file);
        fs::create_directory(file);
    }
    EXPECT_FALSE(GameCore::StartUp(copy));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "The game's composition failed"));
    EXPECT_TRUE(log.Contains(Log::Level::Error, GetParam().named));
}

// Keeps the first half, so the JSON loses its closing braces and no longer parses.
std::string Truncated(const std::string& authored) {
    return authored.substr(0, authored.size() / 2);
}

// The last argument names each case after its name field, which may hold just letters, digits and
// underscores to be a valid test name.
INSTANTIATE_TEST_SUITE_P(
    Templates, BrokenTemplateTest,
    ::testing::Values(BrokenTemplate{"NoContextOnTheRoot", "ProjectContext.json",
                                     [](const std::string&) {
                                         // A readable template whose object carries no context:
                                         // the file loads, so the error names the context and
                                         // doesn't say it can't be read.
                                         return std::string(R"({"object": {"name": "NoContextHere"}})");
                                     },
                                     "\"ProjectContext\""},
                      BrokenTemplate{"ProjectTemplateTruncated", "ProjectContext.json", Truncated,
                                     "template at resources path \"ProjectContext\" can't be read"},
                      BrokenTemplate{"ProjectTemplateAFolder", "ProjectContext.json", nullptr,
                                     "template at resources path \"ProjectContext\" can't be read"},
                      BrokenTemplate{"PreProjectTemplateTruncated", "PreProjectContext.json", Truncated,
                                     "template at resources path \"PreProjectContext\" can't be read"},
                      BrokenTemplate{"PreProjectTemplateOfAnotherClass", "PreProjectContext.json",
                                     [](const std::string&) {
                                         // Well-formed JSON of a class other than a template. It
                                         // is reported just like a truncated file.
                                         return std::string(
                                             R"({"type": "GameCoreStartupSettings", "fields": {}})");
                                     },
                                     "template at resources path \"PreProjectContext\" can't be read"}),
    [](const ::testing::TestParamInfo<BrokenTemplate>& broken) { return std::string(broken.param.name); });

} // namespace

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/CaptureSink.h"
#include "platform/savefile/LayerSettings.h"

namespace {

// A source of a steady level through one of the shipped output groups.
Audio::AudioSource* SteadySource(const char* group, float level,
                                 std::vector<std::unique_ptr<Audio::AudioClip>>& clips) {
    // One channel of 48000 equal samples at 48000 Hz is one second of a constant level. The vector
    // owns the clip and the source gets a raw pointer, which stays valid when the vector grows
    // because the clips are held by unique_ptr.
    clips.push_back(Audio::AudioClip::Create(group, std::vector<float>(48000, level), 1, 48000));
    auto* source = Engine::SceneObject::Create(group)->AddComponent<Audio::AudioSource>();
    // Playing starts at the explicit Play below, once the clip, the loop flag and the group are
    // set.
    source->SetPlayOnAwake(false);
    source->SetLoop(true);
    source->SetClip(clips.back().get());
    source->SetOutputAudioMixerGroup(
        Engine::Assets::Load<Audio::AudioMixerGroup>(std::string("Resources/Audio/") + group));
    source->Play();
    return source;
}

TEST_F(StartUpTest, TheMusicSwitchMutesOnlyTheMusicGroupFromStartAndOnEachChange) {
    using OrvelCore::Game::SaveProperties::MusicEnabledSaveProperty;
    // The player switched the music off in an earlier run.
    SaveFile::Configure(Engine::Application::persistentDataPath());
    // Written after the save file is configured and before StartUp, so the start-up finds the
    // music already off, as after an earlier run.
    MusicEnabledSaveProperty().SetValue(false);
    ASSERT_TRUE(GameCore::StartUp());
    // The audio system owns the sink; the returned reference is kept as a pointer so the test can
    // read the captured samples.
    auto* sink = &Audio::AudioSystem::current().SetOutput(std::make_unique<Audio::CaptureSink>());
    Engine::SceneObject::Create("Listener")->AddComponent<Audio::AudioListener>();
    std::vector<std::unique_ptr<Audio::AudioClip>> clips;
    // The two levels differ so that their sum tells who is heard: 0.25 is the sounds alone, 0.5
    // the music alone, 0.75 both.
    Audio::AudioSource* music = SteadySource("Music", 0.5f, clips);
    SteadySource("Sounds", 0.25f, clips);
    auto heard = [&] {
        // Clearing first leaves just the samples of this step, so the reading belongs to the
        // current setting. The sample is taken from the middle of the block.
        sink->Clear();
        world.Step(0.01f);
        return sink->Left(sink->frames() / 2);
    };
    EXPECT_NEAR(heard(), 0.25f, 1e-6f);
    // The change has to go through the instance bound in the project container, because a separate
    // property of the same key would notify its own listeners and not those of the composition.
    MusicEnabledSaveProperty& enabled =
        Di::ProjectContext::instance().container().Resolve<MusicEnabledSaveProperty>();
    enabled.SetValue(true);
    EXPECT_NEAR(heard(), 0.75f, 1e-6f);
    enabled.SetValue(false);
    EXPECT_NEAR(heard(), 0.25f, 1e-6f);
    // Muting acts on the group's output, so the source plays on and can be heard again without a
    // restart.
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
}

} // namespace
