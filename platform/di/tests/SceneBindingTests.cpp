/*
 * Builds small scene trees from JSON text and checks which components the SceneBinding entries in
 * them offer for injection. The tests read the outcome from a Consumer on the context's own
 * object: its optional references are set or stay null, and captured log errors tell of entries
 * that could not be bound. The fixture registers the types by name before a tree is read, and
 * points the resource root elsewhere for the length of a test.
 */
#include "platform/di/Container.h"
#include "platform/di/ContextTypes.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/assets/ObjectTreeReader.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class IProgress {
public:
    virtual ~IProgress() = default;
    virtual float progress() const = 0;
};

class IStartable : public Di::IInitializable {};

// A scene view that declares an interface and a lifecycle contract.
class ProgressView : public Engine::Behaviour, public IProgress, public Di::IInitializable {
public:
    float value = 0.25f;
    int initialized = 0;
    float progress() const override { return value; }
    void Initialize() override { ++initialized; }
    static void
    Describe(Engine::ClassInfo<ProgressView, Engine::Behaviour, IProgress, Di::IInitializable>& c) {
        c.Name("ProgressView");
    }
};

// Declares no interface of its own.
class Music : public Engine::Behaviour {
public:
    static void Describe(Engine::ClassInfo<Music, Engine::Behaviour>& c) { c.Name("Music"); }
};

// Asks for the bound components, as a controller of the scene would.
class Consumer : public Engine::Behaviour, public Di::IInjectable {
public:
    // All three are injected as optional, so a missing binding leaves a null to check instead of a
    // failed injection.
    Engine::Ref<ProgressView> view;
    Engine::Ref<IProgress> progress;
    Engine::Ref<Music> music;
    static void Describe(Engine::ClassInfo<Consumer, Engine::Behaviour>& c) {
        c.Name("Consumer")
            .InjectOptional("view", &Consumer::view)
            .InjectOptional("progress", &Consumer::progress)
            .InjectOptional("music", &Consumer::music, "Loading");
    }
};

class SceneBindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Di::RegisterContextTypes();
        // The scene text refers to components by the names given in Describe, so registration has
        // to come before Build.
        Engine::Register<ProgressView, Music, Consumer>();
        // No project context template: the scene's context sits below an empty project context.
        Engine::Resources::SetRoot(std::filesystem::temp_directory_path() / "ov-scene-binding-no-resources");
    }
    void TearDown() override { Engine::Resources::SetRoot(_previousResources); }

    // Read while the fixture is constructed, before SetUp changes the root, so TearDown can put
    // the earlier value back.
    const std::filesystem::path _previousResources = Engine::Resources::root();

    // Builds the scene tree from authored text, as a scene file gives it; the context runs when
    // the tree wakes.
    Engine::SceneObject* Build(const std::string& json) {
        Engine::ObjectTreeReader reader("LoadScene.json");
        Engine::SceneObject* root = reader.Add(Engine::Json::Parse(json), nullptr);
        EXPECT_EQ(reader.Finish(), 0);
        return root;
    }

    // The first binding lists components 2 (the view) and 3 (the music) under bindType; the second
    // gives 3 again under the id "Loading". Text in extra lands right after the last child, inside
    // the children array, so it must begin with a comma unless it is empty.
    static std::string Scene(const std::string& bindType, const std::string& extra = "") {
        return R"({"name": "Context", "components": [{"type": "SceneContext"},
            {"type": "SceneBinding", "fields": {"components": [{"ref": 2}, {"ref": 3}],
                                                "bindType": ")" +
               bindType + R"("}},
            {"type": "SceneBinding", "fields": {"components": [{"ref": 3}], "identifier": "Loading"}},
            {"type": "Consumer"}],
          "children": [
            {"name": "View", "components": [{"type": "ProgressView", "id": 2}]},
            {"name": "Audio", "active": false, "components": [{"type": "Music", "id": 3}]})" +
               extra + "]}";
    }

    Engine::World world;
};

struct BindTypeCase {
    const char* bindType;
    bool asSelf;
    bool asInterface;
    bool musicBound;
};

TEST_F(SceneBindingTest, EachListedComponentIsServedAsItsBindTypeAsksBeforeTheInstallersRun) {
    // Self serves the view by class alone, so progress stays null; AllInterfaces does the reverse,
    // and also fails for Music, which has no interface; the third serves both, with Music bound as
    // itself.
    const BindTypeCase cases[] = {
        {"Self", true, false, true},
        {"AllInterfaces", false, true, false},
        {"AllInterfacesAndSelf", true, true, true},
    };
    for (const BindTypeCase& row : cases) {
        SCOPED_TRACE(row.bindType);
        // A fresh capture for each row, so that the error expected from AllInterfaces is not found
        // again when the next row is checked.
        Log::Capture log;
        Engine::SceneObject* root = Build(Scene(row.bindType));
        auto* consumer = root->GetComponent<Consumer>();
        auto* view = root->GetComponentInChildren<ProgressView>(true);
        EXPECT_EQ(consumer->view.get() != nullptr, row.asSelf);
        EXPECT_EQ(consumer->progress.get() != nullptr, row.asInterface);
        if (row.asInterface) {
            EXPECT_EQ(consumer->progress.get(), static_cast<IProgress*>(view));
            // Bound under its lifecycle contract, the container initialises it once.
            EXPECT_EQ(view->initialized, 1);
        }
        // The second binding gives the inactive music under its id, whatever the first did with it.
        EXPECT_NE(consumer->music.get(), nullptr);
        // Music declares no interface: bound by its interfaces alone it is an error, the rest bound.
        EXPECT_EQ(log.Contains(Log::Level::Error, "binds Music by its interfaces, but it declares none"),
                  !row.musicBound);
        Engine::DestroyImmediate(root);
    }
}

TEST_F(SceneBindingTest, AnEmptyOrOutsideEntryIsNamedWithSceneObjectAndEntryAndSkipped) {
    Log::Capture log;
    // Room has a context of its own, so Inner's component 5 lies outside the scene's context. Late
    // lists a null as entry 0 and that component as entry 1, which gives one error for each.
    Engine::SceneObject* root = Build(Scene("Self", R"(,
            {"name": "Room", "components": [{"type": "ObjectContext", "fields": {"autoRun": false}}],
             "children": [{"name": "Inner", "components": [{"type": "Music", "id": 5}]}]},
            {"name": "Late", "components": [{"type": "SceneBinding", "fields": {
                "components": [null, {"ref": 5}]}}]})"));
    auto* consumer = root->GetComponent<Consumer>();
    // The faulty binding on Late does not stop the others: the view is still served by the first
    // one.
    EXPECT_NE(consumer->view.get(), nullptr);
    EXPECT_TRUE(log.Contains(
        Log::Level::Error, "SceneBinding on Context/Late in scene 'Untitled': entry 0 of components lists no "
                           "component; it is skipped"));
    EXPECT_TRUE(log.Contains(Log::Level::Error,
                             "entry 1 of components lists a component of Context/Room/Inner, which lies "
                             "outside its context"));
    Engine::DestroyImmediate(root);
}

} // namespace
