/*
 * Exercises the asset loader against real files in a temporary assets root, with an engine world
 * stepped by hand. Nothing completes until _world.Step runs the loader's hook, so the tests check
 * the state before a step, step, and check again. They cover shared counting, release before and
 * after completion, each kind of bad input, and copies that are released, destroyed or never made.
 * Log captures confirm that failures and double releases are reported.
 */
#include "platform/assets/AssetLoader.h"

#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/math/Vector.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A data asset of a class other than a template.
class Note : public Engine::Asset {
public:
    std::string text;
    static void Describe(Engine::ClassInfo<Note, Engine::Asset>& c) { c.Field("text", &Note::text); }
};

class AssetLoaderTest : public testing::Test {
protected:
    // Runs before each test, so each one starts from freshly written files. The process id in the
    // directory's name keeps test processes running side by side apart, and remove_all clears what
    // an earlier run may have left.
    void SetUp() override {
        Engine::AssetRegistry::Register<Note>("LoaderNote");
        _root = std::filesystem::temp_directory_path() / ("ov-asset-loader-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "UI");
        Engine::Assets::SetRoot(_root);
        Write("UI/Panel", R"({"object": {"name": "Panel", "transform": {"position": [1, 2, 3]},
                              "children": [{"name": "Label"}]}})");
        Write("UI/Note", R"({"type": "LoaderNote", "fields": {"text": "hello"}})");
        // Cut off in the middle of the object: the file exists but does not parse, which tells a
        // read failure from a missing key.
        Write("UI/Broken", R"({"object": {"name": )");
    }
    void TearDown() override {
        // The root is given back before the directory it points to is deleted.
        Engine::Assets::SetRoot(_previousAssetsRoot);
        std::filesystem::remove_all(_root);
    }

    // Keys carry no extension, so it is added here. The stream is a temporary and closes at the
    // end of the statement, which leaves the content on disk before a load reads it.
    void Write(const std::string& path, const std::string& content) {
        std::ofstream(_root / (path + ".json"), std::ios::binary) << content;
    }

    // Declared ahead of _loader, whose initializer asks this world for the service.
    Engine::World _world;
    Assets::AssetLoader& _loader = _world.Service<Assets::AssetLoader>();
    // The process-wide assets root as the test found it, given back afterwards.
    const std::filesystem::path _previousAssetsRoot = Engine::Assets::root();
    std::filesystem::path _root;
};

TEST_F(AssetLoaderTest, LoadsCompleteOnALaterFrameAndAreSharedPerKey) {
    auto first = _loader.LoadAsync<Engine::Template>("UI/Panel");
    auto second = _loader.LoadAsync<Engine::Template>("UI/Panel");
    EXPECT_FALSE(first.IsDone());
    EXPECT_EQ(first.PercentComplete(), 0.0f);
    EXPECT_FALSE(first.Task().isCompleted());
    EXPECT_TRUE(_loader.HasLoad("UI/Panel"));
    EXPECT_FALSE(_loader.IsLoaded("UI/Panel"));
    // Both requests share one operation and each adds its own count.
    EXPECT_EQ(_loader.LoadCount("UI/Panel"), 2);

    _world.Step(0.016f);
    ASSERT_TRUE(first.IsDone());
    EXPECT_TRUE(_loader.IsLoaded("UI/Panel"));
    EXPECT_EQ(first.PercentComplete(), 1.0f);
    EXPECT_EQ(first.Status(), Assets::LoadStatus::Succeeded);
    ASSERT_NE(first.Result(), nullptr);
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(first.Task().result(), first.Result());

    // A later caller of a loaded key still gets its result on a later frame.
    auto third = _loader.LoadAsync<Engine::Template>("UI/Panel");
    // The load has ended, so this caller is served by a delivery due one frame on, not by the
    // operation's waiting list.
    EXPECT_FALSE(third.IsDone());
    _world.Step(0.016f);
    EXPECT_EQ(third.Result(), first.Result());
    EXPECT_EQ(_loader.LoadCount("UI/Panel"), 3);
}

TEST_F(AssetLoaderTest, HeldLoadsWaitTheirFrames) {
    // The request is due three frames on, so two steps leave it pending and the third finishes it.
    _loader.SetLoadFrames(3);
    auto handle = _loader.LoadAsync<Engine::Template>("UI/Panel");
    _world.Step(0.016f);
    _world.Step(0.016f);
    EXPECT_FALSE(handle.IsDone());
    _world.Step(0.016f);
    EXPECT_TRUE(handle.IsDone());
}

TEST_F(AssetLoaderTest, TheLastReleaseUnloadsAndASecondReleaseIsIgnored) {
    auto first = _loader.LoadAsync<Engine::Template>("UI/Panel");
    auto second = _loader.LoadAsync<Engine::Template>("UI/Panel");
    _world.Step(0.016f);
    // This reference does not keep the asset loaded; it reads as null once the asset is unloaded,
    // which the last check relies on.
    const Engine::Ref<Engine::Template> loaded(first.Result());

    _loader.Release(first);
    EXPECT_TRUE(_loader.HasLoad("UI/Panel"));
    // A released handle gives no result even though the second caller still keeps the asset
    // loaded.
    EXPECT_EQ(first.Result(), nullptr);
    Log::Capture log;
    _loader.Release(first);
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "UI/Panel"));
    // The repeated release must not take the second caller's count, so 1 is left and not 0.
    EXPECT_EQ(_loader.LoadCount("UI/Panel"), 1);

    _loader.Release(second);
    EXPECT_FALSE(_loader.HasLoad("UI/Panel"));
    EXPECT_EQ(loaded, nullptr);
}

// The only count goes before the due frame, so the operation leaves the pending list and the step
// has nothing to finish. The ticket's status stays None, which is why the handle never reports
// being done.
TEST_F(AssetLoaderTest, ReleasingBeforeTheLoadEndsDropsIt) {
    auto handle = _loader.LoadAsync<Engine::Template>("UI/Panel");
    _loader.Release(handle);
    EXPECT_FALSE(_loader.HasLoad("UI/Panel"));
    _world.Step(0.016f);
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(handle.Result(), nullptr);
}

// The first four keys fail in the shared load itself. UI/Note loads well and fails only for this
// caller, whose release then unloads it, so all five end with no load and no count.
TEST_F(AssetLoaderTest, BadInputFaultsTheTaskNamingTheKeyAndCountsNothing) {
    struct Case {
        const char* key;
        const char* message;
    };
    const Case cases[] = {
        {"", "empty key"},
        {"UI/Missing", "There is no asset with key \"UI/Missing\""},
        {"../Outside", "There is no asset with key \"../Outside\""},
        {"UI/Broken", "The asset with key \"UI/Broken\" could not be read"},
        {"UI/Note", "The asset with key \"UI/Note\" is a"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.key);
        Log::Capture log;
        auto handle = _loader.LoadAsync<Engine::Template>(item.key);
        _world.Step(0.016f);
        ASSERT_TRUE(handle.IsDone());
        EXPECT_EQ(handle.Status(), Assets::LoadStatus::Failed);
        EXPECT_NE(handle.error().find(item.message), std::string::npos) << handle.error();
        EXPECT_TRUE(log.Contains(Log::Level::Error, item.message));
        EXPECT_THROW(handle.Task().result(), Assets::AssetLoadError);
        EXPECT_FALSE(_loader.HasLoad(item.key));
        EXPECT_EQ(_loader.LoadCount(item.key), 0);
        // Releasing a failed handle is allowed and changes nothing.
        _loader.Release(handle);
    }
}

// The two callers are answered in the order they asked: the first succeeds, the second fails on
// the class and gives back its count, which takes the count from 2 to 1.
TEST_F(AssetLoaderTest, AWrongClassNamesBothClassesAndLeavesOtherCallersLoaded) {
    auto note = _loader.LoadAsync<Note>("UI/Note");
    auto wrong = _loader.LoadAsync<Engine::Template>("UI/Note");
    Log::Capture log;
    _world.Step(0.016f);
    EXPECT_EQ(note.Result()->text, "hello");
    EXPECT_NE(wrong.error().find("Note"), std::string::npos);
    EXPECT_NE(wrong.error().find("Template"), std::string::npos);
    EXPECT_EQ(_loader.LoadCount("UI/Note"), 1);
    _loader.Release(note);
    EXPECT_FALSE(_loader.HasLoad("UI/Note"));
}

TEST_F(AssetLoaderTest, InstancesAreMadeUnderTheParentWithLocalPlacementOnALaterFrame) {
    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    // The parent stands away from the origin, so a local position of (1, 2, 3) shows that the
    // template's placement is taken relative to it.
    parent->transform()->SetPosition(Engine::Vector3(10, 0, 0));
    auto task = _loader.InstantiateAsync("UI/Panel", parent->transform());
    EXPECT_FALSE(task.isCompleted());
    _world.Step(0.016f);
    ASSERT_TRUE(task.isCompleted());
    Engine::SceneObject* copy = task.result();
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->name(), "Panel");
    EXPECT_EQ(copy->transform()->localPosition(), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(_loader.LoadCount("UI/Panel"), 1);

    const Engine::Ref<Engine::SceneObject> held(copy);
    EXPECT_TRUE(_loader.ReleaseInstance(copy));
    // The count falls within ReleaseInstance, while the object itself is checked only after the
    // next step.
    EXPECT_FALSE(_loader.HasLoad("UI/Panel"));
    _world.Step(0.016f);
    EXPECT_EQ(held, nullptr);
    Log::Capture log;
    // The parent carries no release component, so it is refused with a single warning and is not
    // destroyed.
    EXPECT_FALSE(_loader.ReleaseInstance(parent));
    EXPECT_EQ(log.Count(Log::Level::Warning), 1u);
}

// The plain load holds a third count, so the key stays listed after both copies are gone and each
// copy's single decrement can be read from the count.
TEST_F(AssetLoaderTest, AnInstanceDestroyedOtherwiseIsUncountedOnce) {
    auto load = _loader.LoadAsync<Engine::Template>("UI/Panel");
    auto first = _loader.InstantiateAsync("UI/Panel");
    auto second = _loader.InstantiateAsync("UI/Panel");
    _world.Step(0.016f);
    EXPECT_EQ(_loader.LoadCount("UI/Panel"), 3);

    Engine::Destroy(first.result());
    _world.Step(0.016f);
    EXPECT_EQ(_loader.LoadCount("UI/Panel"), 2);

    // Removing the scene destroys the other copy.
    _world.RemoveScene(*second.result()->scene());
    // No step is needed here: removing the scene runs the copy's OnDestroy, which drops the count.
    EXPECT_EQ(_loader.LoadCount("UI/Panel"), 1);
    _loader.Release(load);
    EXPECT_FALSE(_loader.HasLoad("UI/Panel"));
}

TEST_F(AssetLoaderTest, AnInactiveTemplateRootMakesInactiveCopies) {
    auto load = _loader.LoadAsync<Engine::Template>("UI/Panel");
    _world.Step(0.016f);
    // The change is made on the shared loaded asset, and the held load keeps that same asset in
    // place for the copy requested next.
    load.Result()->SetRootActive(false);
    EXPECT_FALSE(load.Result()->rootActive());
    auto copy = _loader.InstantiateAsync("UI/Panel");
    _world.Step(0.016f);
    EXPECT_FALSE(copy.result()->activeSelf());
}

TEST_F(AssetLoaderTest, InstancesFailForNonTemplatesAndDestroyedParents) {
    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    auto orphan = _loader.InstantiateAsync("UI/Panel", parent->transform());
    auto note = _loader.InstantiateAsync("UI/Note");
    // The parent goes while the load is still pending, so the request finds its reference null
    // although a parent was given.
    Engine::DestroyImmediate(parent);
    Log::Capture log;
    _world.Step(0.016f);
    EXPECT_THROW(orphan.result(), Assets::AssetLoadError);
    EXPECT_THROW(note.result(), Assets::AssetLoadError);
    EXPECT_FALSE(_loader.HasLoad("UI/Panel"));
    EXPECT_FALSE(_loader.HasLoad("UI/Note"));
    // Both shared loads succeed and log nothing, so the two errors are the callers' own: one for
    // the lost parent, one for the wrong class.
    EXPECT_EQ(log.Count(Log::Level::Error), 2u);
}

// The world is not stepped at all, since these tasks are complete when they are returned.
TEST_F(AssetLoaderTest, NothingIsRemote) {
    EXPECT_TRUE(_loader.CheckForCatalogUpdates().result().empty());
    EXPECT_EQ(_loader.GetDownloadSizeAsync("UI/Panel").result(), 0);
    EXPECT_TRUE(_loader.DownloadDependenciesAsync("UI/Panel").isCompleted());
    EXPECT_TRUE(_loader.UpdateCatalogs({"Remote"}).isCompleted());
}

} // namespace
