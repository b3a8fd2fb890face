/*
 * Tests loading, holding, activating and unloading scenes in a world stepped by hand. The fixture
 * registers three scenes whose fillers build a root and a child with a Probe each; the probes
 * write their hooks to a journal and the fillers write the scene name to a second list, so tests
 * can check both order and number of builds. Requests take effect while frames run, so a test
 * steps the world before it looks at the result. Later tests await operations from tasks, supply
 * scenes through a source function and read them from a folder of JSON files.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/World.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/engine/tasks/Task.h"
#include "platform/engine/tests/FrameToken.h"
#include "platform/log/Log.h"

namespace {

using Engine::AsyncOperation;
using Engine::LoadSceneMode;
using Engine::Scene;
using Engine::SceneObject;
namespace SceneManager = Engine::SceneManager;

// Lets probes reach the running test's journal, as scene fillers create them without a link to the
// fixture. When it is null, hooks are not recorded.
std::vector<std::string>* sceneJournal = nullptr;

class Probe : public Engine::Behaviour {
public:
    explicit Probe(std::string name = "")
        : label(std::move(name)) {}
    std::string label;

protected:
    void Awake() override { Note("Awake"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) {
        if (sceneJournal != nullptr) {
            sceneJournal->push_back(label + ":" + hook);
        }
    }
};

class EngineScenes : public ::testing::Test {
protected:
    EngineScenes() {
        sceneJournal = &journal;
        for (const char* name : {"Load", "GameScene", "Other"}) {
            // The captured name points to a string literal, so it stays valid after the loop.
            // Capturing this ties the filler to the fixture, whose list it writes to.
            SceneManager::RegisterScene(name, [this, name](Scene& scene) {
                SceneObject* root = SceneObject::Create(std::string(name) + "Root");
                root->AddComponent<Probe>(name);
                SceneObject::Create("Child", root->transform())
                    ->AddComponent<Probe>(std::string(name) + "Child");
                // Written when the filler runs, not when a load is requested, so the list shows
                // whether and how often a scene was really built.
                built.push_back(scene.name());
                return true;
            });
        }
    }
    // Members are destroyed in reverse order, the journal before the world. Without this reset, a
    // probe destroyed along with the world would write to a vector that no longer exists.
    ~EngineScenes() override { sceneJournal = nullptr; }

    Engine::World world;
    std::vector<std::string> journal;
    std::vector<std::string> built;
};

TEST_F(EngineScenes, SingleLoadReplacesTheLoadedScenesAtTheEndOfTheFrame) {
    SceneObject* old = SceneObject::Create("Old");
    old->AddComponent<Probe>("old");
    SceneObject* kept = SceneObject::Create("Kept");
    Engine::DontDestroyOnLoad(kept);
    Engine::Ref<SceneObject> oldHandle(old);
    // Drops the Awake line written when the component was added, leaving only what the load
    // causes.
    journal.clear();
    AsyncOperation operation = SceneManager::LoadScene("Load");
    EXPECT_FALSE(operation.isDone());
    // The request alone changes nothing: the old object is still there until a frame has run.
    EXPECT_TRUE(oldHandle != nullptr);
    world.RunFrames(1);
    EXPECT_TRUE(operation.isDone());
    EXPECT_TRUE(oldHandle == nullptr);
    EXPECT_TRUE(kept->alive());
    EXPECT_EQ("Load", SceneManager::GetActiveScene().name());
    // The kept object lives on, but whatever holds it now is not counted as a loaded scene.
    EXPECT_EQ(1u, SceneManager::sceneCount());
    // The old scene goes first, then the new scene's objects wake, parents first.
    EXPECT_EQ((std::vector<std::string>{"old:OnDestroy", "Load:Awake", "LoadChild:Awake"}), journal);
}

TEST_F(EngineScenes, AdditiveLoadHoldsActivationUntilReleased) {
    SceneManager::LoadScene("Load");
    world.RunFrames(1);
    AsyncOperation operation = SceneManager::LoadSceneAsync("GameScene", LoadSceneMode::Additive);
    operation.SetAllowSceneActivation(false);
    bool completed = false;
    operation.OnCompleted([&] { completed = true; });
    EXPECT_FLOAT_EQ(0.0f, operation.progress());
    world.RunFrames(1);
    // A held load stops at 0.9 after its first frame and stays there however many frames follow;
    // the last tenth stands for activation.
    EXPECT_FLOAT_EQ(0.9f, operation.progress());
    world.RunFrames(10);
    EXPECT_FLOAT_EQ(0.9f, operation.progress());
    EXPECT_FALSE(operation.isDone());
    EXPECT_EQ(nullptr, SceneManager::GetSceneByName("GameScene"));
    // Only the first load has run its filler. GameScene's objects do not exist while it is held;
    // they are built once activation is allowed.
    EXPECT_EQ((std::vector<std::string>{"Load"}), built);

    operation.SetAllowSceneActivation(true);
    world.RunFrames(1);
    EXPECT_TRUE(operation.isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(1.0f, operation.progress());
    ASSERT_NE(nullptr, SceneManager::GetSceneByName("GameScene"));
    EXPECT_EQ("Load", SceneManager::GetActiveScene().name()); // additive leaves the active scene
    // Only the root is counted; the child hangs below it.
    EXPECT_EQ(1u, SceneManager::GetSceneByName("GameScene")->rootCount());
    // GameScene becomes the active scene before Load is unloaded, so the unload does not take away
    // the active one.
    EXPECT_TRUE(SceneManager::SetActiveScene(*SceneManager::GetSceneByName("GameScene")));

    journal.clear();
    AsyncOperation unload = SceneManager::UnloadSceneAsync("Load");
    world.RunFrames(1);
    EXPECT_TRUE(unload.isDone());
    EXPECT_EQ((std::vector<std::string>{"Load:OnDestroy", "LoadChild:OnDestroy"}), journal);
    EXPECT_EQ(1u, SceneManager::sceneCount());
    // The two probes left are those of GameScene's root and its child.
    EXPECT_EQ(2u, Engine::FindObjectsOfType<Probe>().size());
}

TEST_F(EngineScenes, UnknownScenesAndTheLastSceneAreRefused) {
    Log::Capture capture;
    AsyncOperation missing = SceneManager::LoadSceneAsync("Nowhere");
    EXPECT_FALSE(missing.valid());
    // A refused request gives an operation that is not valid but counts as done, so code that
    // polls for completion does not wait forever.
    EXPECT_TRUE(missing.isDone());
    // A new world has a single scene, so this asks to unload the last one, which is refused with
    // the second of the two errors counted below.
    AsyncOperation last = SceneManager::UnloadSceneAsync(SceneManager::GetActiveScene());
    EXPECT_FALSE(last.valid());
    EXPECT_EQ(2u, capture.Count(Log::Level::Error));
    EXPECT_FALSE(SceneManager::HasScene("Nowhere"));
    EXPECT_TRUE(SceneManager::HasScene("Other"));
}

TEST_F(EngineScenes, SourceProvidesScenesNotRegistered) {
    // The source is asked by name and answers with a filler, or with nullopt for a name it does
    // not know.
    SceneManager::SetSceneSource([](const std::string& name) -> std::optional<Engine::SceneFiller> {
        if (name != "FromFile") {
            return std::nullopt;
        }
        return [](Scene&) {
            SceneObject::Create("Loaded");
            return true;
        };
    });
    SceneManager::LoadScene("FromFile");
    world.RunFrames(1);
    ASSERT_EQ(1u, SceneManager::GetActiveScene().rootCount());
    EXPECT_EQ("Loaded", SceneManager::GetActiveScene().rootObjects()[0]->name());
}

TEST_F(EngineScenes, ReloadingTheActiveSceneByNameGivesAFreshCopy) {
    SceneManager::LoadScene("GameScene");
    world.RunFrames(1);
    SceneObject* first = SceneManager::GetActiveScene().rootObjects()[0];
    Engine::Ref<SceneObject> firstHandle(first);
    SceneManager::LoadScene(SceneManager::GetActiveScene().name());
    world.RunFrames(1);
    // The scene was built anew, not reused: the first root is gone, one scene is loaded and the
    // filler has run twice.
    EXPECT_TRUE(firstHandle == nullptr);
    EXPECT_EQ(1u, SceneManager::sceneCount());
    EXPECT_EQ((std::vector<std::string>{"GameScene", "GameScene"}), built);
}

Engine::Task<> LoadAndCount(int& frameDone) {
    co_await SceneManager::LoadSceneAsync("Other", LoadSceneMode::Additive);
    frameDone = Engine::World::current().clock().frameCount;
}

Engine::Task<> AwaitOperation(AsyncOperation operation, int& alive, bool& resumed) {
    EngineTests::FrameToken token(alive);
    co_await operation;
    resumed = true;
}

// Kept apart from the fixture's constructor so that a test can register the scene after creating a
// world of its own.
void RegisterLevel() {
    SceneManager::RegisterScene("Level", [](Scene&) {
        SceneObject::Create("Thing")->AddComponent<Probe>("Level");
        return true;
    });
}

TEST_F(EngineScenes, HeldLoadAwaitedByATaskIsReleasedWhenTheWorldEnds) {
    int alive = 0;
    bool resumed = false;
    {
        // A second world inside the fixture's. The scene is registered and loaded while it is the
        // newest world, and its frames drive the load, so closing this scope ends the wait while
        // the fixture's world lives on.
        Engine::World inner;
        RegisterLevel();
        AsyncOperation load = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
        load.SetAllowSceneActivation(false);
        AwaitOperation(load, alive, resumed);
        inner.RunFrames(3);
        EXPECT_FLOAT_EQ(0.9f, load.progress());
        EXPECT_FALSE(load.isDone());
        EXPECT_EQ(nullptr, Engine::FindObjectOfType<Probe>());
        // The task was not kept, but its coroutine is still suspended on the load. After the scope
        // it has been destroyed rather than resumed: the counter is back at 0 and the flag is
        // still false.
        EXPECT_EQ(1, alive);
    }
    EXPECT_FALSE(resumed);
    EXPECT_EQ(0, alive);
}

TEST_F(EngineScenes, HeldLoadActivatesAtTheEndOfTheFrameItIsReleasedIn) {
    RegisterLevel();
    AsyncOperation load = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    load.SetAllowSceneActivation(false);
    int alive = 0;
    bool resumed = false;
    Engine::Task<> waiting = AwaitOperation(load, alive, resumed);
    world.RunFrames(2);
    EXPECT_EQ(nullptr, SceneManager::GetSceneByName("Level"));
    load.SetAllowSceneActivation(true);
    // The frame that follows the release activates the scene and also resumes the task, so both
    // are finished without a second frame.
    world.RunFrames(1);
    EXPECT_TRUE(load.isDone());
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(waiting.isCompleted());
    ASSERT_NE(nullptr, SceneManager::GetSceneByName("Level"));
    EXPECT_NE(nullptr, Engine::FindObjectOfType<Probe>());
    // The additive load leaves the active scene as it was.
    EXPECT_EQ("Untitled", SceneManager::GetActiveScene().name());
    SceneManager::UnloadSceneAsync("Level");
    world.RunFrames(1);
    EXPECT_EQ(nullptr, Engine::FindObjectOfType<Probe>());
    EXPECT_EQ(0, alive);
}

TEST_F(EngineScenes, OperationsAreAwaitable) {
    int frameDone = 0;
    Engine::Task<> task = LoadAndCount(frameDone);
    world.RunFrames(3);
    EXPECT_TRUE(task.isCompleted());
    // The first frame brings the load to the point of activation and the second activates it. The
    // task resumes in that second frame, although three were run.
    EXPECT_EQ(2, frameDone);
}

} // namespace

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/engine/scenes/SceneFiles.h"

namespace {

TEST_F(EngineScenes, SceneFilesOfAFolderAreTheSource) {
    // mkdtemp replaces the X characters in place, so it needs a writable string, and the folder
    // path is taken from it only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "engine-scene-files-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    // The temporary stream is closed at the end of the statement, so the file is complete on disk
    // before it is read.
    std::ofstream(folder / "Island.json") << R"({"objects": [{"name": "Palm"}, {"name": "Rock"}]})";
    std::ofstream(folder / "Broken.json") << "{ not json";
    SceneManager::UseSceneFiles(folder);
    EXPECT_TRUE(SceneManager::HasScene("Island"));
    EXPECT_FALSE(SceneManager::HasScene("Reef"));
    EXPECT_TRUE(SceneManager::HasScene("GameScene")); // registered scenes come first

    SceneManager::LoadScene("Island");
    world.RunFrames(1);
    std::vector<std::string> names;
    for (SceneObject* root : SceneManager::GetActiveScene().rootObjects()) {
        names.push_back(root->name());
    }
    // The roots keep the order the objects have in the file.
    EXPECT_EQ((std::vector<std::string>{"Palm", "Rock"}), names);

    Log::Capture capture;
    SceneManager::LoadScene("Broken", LoadSceneMode::Additive);
    world.RunFrames(1);
    // A file that does not parse raises no exception here; the failed load shows up as an error in
    // the log.
    EXPECT_TRUE(capture.Contains(Log::Level::Error, "could not be built"));
    std::filesystem::remove_all(folder);
}

} // namespace
