/*
 * Checks what happens to a task suspended on a scene load or on a completion source, both when the
 * awaited thing finishes and when it goes away unfinished. The waiting coroutines hold a
 * FrameToken, which raises a counter while the coroutine frame exists, so a test can tell a frame
 * that was resumed from one that was destroyed while suspended. The counters are declared outside
 * the scope that ends the wait and are read again after it.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/World.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/engine/tasks/Delay.h"
#include "platform/engine/tasks/Task.h"
#include "platform/log/Log.h"

namespace {

using Engine::SceneObject;
using Engine::Task;
using Engine::World;
namespace SceneManager = Engine::SceneManager;

// Counts how many frames of a coroutine are alive (a local of the frame holds one).
struct FrameToken {
    explicit FrameToken(int& alive)
        : count(&alive) {
        ++*count;
    }
    ~FrameToken() { --*count; }
    int* count;
};

// The operation is taken by value and so lives in the frame, but the counter and the flag are
// references and must outlive it. Destroying the suspended frame runs the token's destructor
// without reaching the last line, which leaves resumed false and alive back at 0.
Task<> AwaitOperation(Engine::AsyncOperation operation, int& alive, bool& resumed) {
    FrameToken token(alive);
    co_await operation;
    resumed = true;
}

class Marker : public Engine::Behaviour {};

TEST(ReviewScenes, HeldLoadAwaitedByATaskIsReleasedWhenTheWorldEnds) {
    // Declared before the inner scope because the token still writes to alive while the world is
    // being torn down.
    int alive = 0;
    bool resumed = false;
    {
        World world;
        SceneManager::RegisterScene("Level", [](Engine::Scene&) {
            SceneObject::Create("Thing")->AddComponent<Marker>();
            return true;
        });
        Engine::AsyncOperation load = SceneManager::LoadSceneAsync("Level", Engine::LoadSceneMode::Additive);
        load.SetAllowSceneActivation(false);
        // The returned task is discarded, yet the suspended frame stays alive: the counter still
        // reads 1 after three frames.
        AwaitOperation(load, alive, resumed);
        world.RunFrames(3);
        EXPECT_FLOAT_EQ(0.9f, load.progress());
        EXPECT_FALSE(load.isDone());
        EXPECT_EQ(nullptr, Engine::FindObjectOfType<Marker>());
        EXPECT_EQ(1, alive);
    }
    EXPECT_FALSE(resumed);
    EXPECT_EQ(0, alive);
}

TEST(ReviewScenes, HeldLoadActivatesAtTheEndOfTheFrameItIsReleasedIn) {
    World world;
    SceneManager::RegisterScene("Level", [](Engine::Scene&) {
        SceneObject::Create("Thing")->AddComponent<Marker>();
        return true;
    });
    Engine::AsyncOperation load = SceneManager::LoadSceneAsync("Level", Engine::LoadSceneMode::Additive);
    load.SetAllowSceneActivation(false);
    int alive = 0;
    bool resumed = false;
    Task<> waiting = AwaitOperation(load, alive, resumed);
    world.RunFrames(2);
    EXPECT_EQ(nullptr, SceneManager::GetSceneByName("Level"));
    load.SetAllowSceneActivation(true);
    // One frame is enough for all of it: the scene is activated, the operation is marked done and
    // the waiting task runs to its end.
    world.RunFrames(1);
    EXPECT_TRUE(load.isDone());
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(waiting.isCompleted());
    ASSERT_NE(nullptr, SceneManager::GetSceneByName("Level"));
    EXPECT_NE(nullptr, Engine::FindObjectOfType<Marker>());
    // The additive load leaves the active scene as it was.
    EXPECT_EQ("Untitled", SceneManager::GetActiveScene().name());
    SceneManager::UnloadSceneAsync("Level");
    world.RunFrames(1);
    EXPECT_EQ(nullptr, Engine::FindObjectOfType<Marker>());
    EXPECT_EQ(0, alive);
}

Task<int> AwaitSource(Engine::TaskCompletionSource<int>& source, int& alive) {
    FrameToken token(alive);
    co_return co_await source.task() + 1;
}

TEST(ReviewTasks, AwaiterOfASourceDroppedWithoutAResultIsReleased) {
    World world;
    int alive = 0;
    // The task outlives the source, so the frame's release is seen while the task is still held:
    // it reports not completed although its coroutine is gone.
    Task<int> task;
    {
        Engine::TaskCompletionSource<int> source;
        task = AwaitSource(source, alive);
        world.RunFrames(1);
        EXPECT_EQ(1, alive);
    }
    world.RunFrames(1);
    EXPECT_FALSE(task.isCompleted());
    EXPECT_EQ(0, alive);
}

} // namespace
