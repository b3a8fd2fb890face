/*
 * Feeds the asset and scene loaders files with numbers out of range, extreme nesting and broken
 * references, and expects logged errors instead of exceptions or crashes. Each case writes JSON
 * into a temporary assets folder, loads it by name and, for templates, builds an instance from it.
 * Some faults make the whole file fail to load, while others cost only the field they are in,
 * which keeps its default. The asset root, the loaded assets and the journal of hook calls are
 * shared by the process, so the fixture sets them up and clears them around each case.
 */
#include "AssetsTestTypes.h"

#include "platform/engine/assets/ObjectTreeReader.h"
#include "platform/engine/assets/SceneFile.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace AssetsTest;
using Engine::SceneObject;
using Engine::Template;

// Integer vectors with distinct defaults, so that a refused field can be told by its unchanged
// numbers.
class ReviewCell : public Engine::Behaviour {
public:
    Engine::Vector2Int cell{3, 4};
    Engine::Vector3Int cube{5, 6, 7};
    static void DescribeFields(Engine::FieldTable<ReviewCell>& table) {
        table.Field("cell", &ReviewCell::cell).Field("cube", &ReviewCell::cube);
    }
};

// Hostile files written into a fresh assets folder.
class ReviewAssets : public testing::Test {
protected:
    void SetUp() override {
        RegisterTypes();
        // The name given here is the one the JSON must use as the component's "type".
        Engine::ComponentRegistry::Register<ReviewCell>("ReviewCell");
        _root = fs::temp_directory_path() / ("ov-review-assets-" + std::to_string(::getpid()));
        fs::remove_all(_root);
        fs::create_directories(_root);
        Engine::Assets::SetRoot(_root);
        // The journal is shared, so lines left by an earlier case would spoil the exact
        // comparisons below.
        Journal().clear();
    }
    void TearDown() override {
        Engine::Assets::UnloadAll();
        // The root is process-wide and would otherwise go on pointing at the folder deleted next.
        Engine::Assets::SetRoot(DataFolder());
        fs::remove_all(_root);
    }

    // Takes the same name that Load is given, without the extension. The stream creates no
    // folders, so the name must not contain one that does not exist yet. The file is closed on
    // return and can be loaded at once.
    void WriteFile(const std::string& path, const std::string& content) {
        std::ofstream stream(_root / (path + ".json"), std::ios::binary);
        stream << content;
    }
    std::string FileName(const std::string& path) const { return (_root / (path + ".json")).string(); }

    fs::path _root;
    Engine::World _world;
};

TEST_F(ReviewAssets, NumbersTooLargeForJsonAreLoggedNotThrown) {
    // 1e400 is beyond even a double, whose largest value is about 1.8e308. The parser therefore
    // refuses the whole file and no field is ever looked at.
    WriteFile("Huge", R"({"object": {"name": "Huge", "transform": {"position": [1e400, 0, 0]}}})");
    WriteFile("HugeSettings", R"({"type": "TestSettings", "fields": {"speed": -1e999}})");
    Log::Capture log;
    EXPECT_EQ(Engine::Assets::Load<Template>("Huge"), nullptr);
    EXPECT_EQ(Engine::Assets::Load<TestSettings>("HugeSettings"), nullptr);
    EXPECT_TRUE(log.Contains(Log::Level::Error, FileName("Huge") + ": not valid JSON"));
    EXPECT_TRUE(log.Contains(Log::Level::Error, FileName("HugeSettings") + ": not valid JSON"));

    const fs::path scene = _root / "Scene.json";
    std::ofstream(scene) << R"({"objects": [{"name": "A", "layer": 1e400}]})";
    EXPECT_FALSE(Engine::LoadSceneFile(scene, [](std::string name) {
                     return SceneObject::Create(std::move(name));
                 }).has_value());
}

TEST_F(ReviewAssets, NumbersOutsideTheFieldsRangeAreRefused) {
    // These numbers do fit a double, so the file parses and the asset loads. 1e300 and 1e39 exceed
    // the largest float, about 3.4e38, and 1e10 exceeds the largest int, 2147483647.
    WriteFile("Settings", R"({"type": "TestSettings", "fields": {"speed": 1e300, "offset": [1, 1e39, 2],
        "count": 1e10}})");
    WriteFile("Cell", R"({"object": {"name": "Cell", "components": [
        {"type": "ReviewCell", "fields": {"cell": [10000000000, 1], "cube": [1, -99999999999, 2]}}]}})");
    Log::Capture log;
    auto* settings = Engine::Assets::Load<TestSettings>("Settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->speed, 1.0f);
    // One bad number refuses the whole vector: the valid 1 and 2 beside 1e39 are not taken over.
    EXPECT_EQ(settings->offset, Engine::Vector3(0.0f));
    EXPECT_EQ(settings->count, 1);
    const std::string file = FileName("Settings");
    EXPECT_TRUE(log.Contains(Log::Level::Error, file + ": field \"speed\": expected a number"));
    EXPECT_TRUE(log.Contains(Log::Level::Error, file + ": field \"offset\": expected [x, y, z]"));
    EXPECT_TRUE(log.Contains(Log::Level::Error, file + ": field \"count\": expected an integer in range"));

    Template* cellTemplate = Engine::Assets::Load<Template>("Cell");
    ASSERT_NE(cellTemplate, nullptr);
    // Component fields are read when an instance is made, so the errors checked below must come
    // from Instantiate and not from the load.
    log.Clear();
    SceneObject* instance = Engine::Instantiate(*cellTemplate);
    ASSERT_NE(instance, nullptr);
    auto* cell = instance->GetComponent<ReviewCell>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->cell, Engine::Vector2Int(3, 4));
    EXPECT_EQ(cell->cube, Engine::Vector3Int(5, 6, 7));
    const std::string cellFile = FileName("Cell");
    EXPECT_TRUE(log.Contains(Log::Level::Error,
                             cellFile + ": object \"Cell\", component ReviewCell, field \"cell\": expected"));
    EXPECT_TRUE(log.Contains(Log::Level::Error,
                             cellFile + ": object \"Cell\", component ReviewCell, field \"cube\": expected"));
}

// Nesting deep enough to exhaust the stack of a recursive reader or printer.
std::string Nested(const std::string& open, const std::string& inner, const std::string& close, int depth) {
    // With "[", "1", "]" and depth 2 the result is [[1]].
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += open;
    }
    text += inner;
    for (int i = 0; i < depth; ++i) {
        text += close;
    }
    return text;
}

TEST_F(ReviewAssets, DeeplyNestedFilesAreRefusedWithoutExhaustingTheStack) {
    const int depth = 20000;
    WriteFile("DeepField",
              R"({"type": "TestSettings", "fields": {"speed": )" + Nested("[", "1", "]", depth) + "}}");
    // Each step opens an object and a list, so 20000 steps make about 40000 levels of JSON.
    WriteFile("DeepChildren",
              R"({"object": )" +
                  Nested(R"({"name": "N", "children": [)", R"({"name": "Leaf"})", "]}", depth) + "}");
    const fs::path scene = _root / "DeepScene.json";
    // The empty inner text leaves the innermost list of children empty, which is valid JSON, so
    // depth is the only ground for refusal.
    std::ofstream(scene) << R"({"objects": [)" +
                                Nested("{\"name\": \"N\", \"children\": [", "", "]}", depth) + "]}";
    Log::Capture log;
    EXPECT_EQ(Engine::Assets::Load<TestSettings>("DeepField"), nullptr);
    EXPECT_EQ(Engine::Assets::Load<Template>("DeepChildren"), nullptr);
    EXPECT_FALSE(Engine::LoadSceneFile(scene, [](std::string name) {
                     return SceneObject::Create(std::move(name));
                 }).has_value());
    EXPECT_TRUE(
        log.Contains(Log::Level::Error, FileName("DeepField") + ": nested more than 512 levels deep"));
    EXPECT_TRUE(
        log.Contains(Log::Level::Error, FileName("DeepChildren") + ": nested more than 512 levels deep"));
    EXPECT_TRUE(log.Contains(Log::Level::Error, scene.string() + ": nested more than 512 levels deep"));
}

TEST_F(ReviewAssets, NestingUpToTheLimitLoadsAndBadValuesInItAreShownShortly) {
    // The outer object, the "fields" object and 500 lists make 502 levels, just under the limit of
    // 512. The file loads, and its two bad values are reported field by field.
    WriteFile("Field", R"({"type": "TestSettings", "fields": {"speed": )" + Nested("[", "1", "]", 500) +
                           R"(, "count": ")" + std::string(100000, 'x') + R"("}})");
    // The outer object, 250 steps of two levels each and the leaf again make 502 levels.
    WriteFile("Children", R"({"object": )" +
                              Nested(R"({"name": "N", "children": [)", R"({"name": "Leaf"})", "]}", 250) +
                              "}");
    Log::Capture log;
    auto* settings = Engine::Assets::Load<TestSettings>("Field");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->speed, 1.0f);
    EXPECT_EQ(settings->count, 1);
    EXPECT_TRUE(
        log.Contains(Log::Level::Error, FileName("Field") + ": field \"count\": expected an integer"));
    EXPECT_TRUE(
        log.Contains(Log::Level::Error,
                     FileName("Field") + ": field \"speed\": expected a number, found a list of 1 items"));
    // The bad text alone has 100000 characters, so a message that quoted it in full would fail
    // here.
    for (const Log::Entry& entry : log.entries()) {
        EXPECT_LT(entry.message.size(), 1000u);
    }

    Template* deep = Engine::Assets::Load<Template>("Children");
    ASSERT_NE(deep, nullptr);
    SceneObject* instance = Engine::Instantiate(*deep);
    ASSERT_NE(instance, nullptr);
    std::size_t levels = 0;
    // Each of the 250 wrappers has one child and the leaf has none, so the walk takes exactly 250
    // steps.
    for (SceneObject* current = instance; current->childCount() > 0; current = current->GetChildObject(0)) {
        ++levels;
    }
    EXPECT_EQ(levels, 250u);
}

TEST_F(ReviewAssets, AReferenceOutOfTheFileIsAnErrorNotASilentNull) {
    // "_home" points at an object outside the tree, and a file loaded on its own has none to
    // offer. "_partner" refers to id 1, the boat itself, and must still resolve to the mover on
    // it.
    WriteFile("Outside", R"({"object": {"name": "Boat", "id": 1, "components": [
        {"type": "TestMover", "fields": {"_home": {"external": 0}, "_partner": {"ref": 1}}}]}})");
    Template* outside = Engine::Assets::Load<Template>("Outside");
    ASSERT_NE(outside, nullptr);
    Log::Capture log;
    SceneObject* instance = Engine::Instantiate(*outside);
    ASSERT_NE(instance, nullptr);
    auto* mover = instance->GetComponent<TestMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_TRUE(mover->_home == nullptr);
    EXPECT_EQ(mover->_partner.get(), mover);
    EXPECT_TRUE(log.Contains(Log::Level::Error,
                             FileName("Outside") + ": object \"Boat\", component TestMover, field \"_home\": "
                                                   "no object outside this tree with index 0"));
    // The good reference must add no error of its own.
    EXPECT_EQ(log.Count(Log::Level::Error), 1u);
}

TEST_F(ReviewAssets, InstanceHooksRunParentFirstOnceTheTreeIsBuiltAndWaitUnderAnInactiveParent) {
    WriteFile("Tree",
              R"({"object": {"name": "Root", "components": [{"type": "TestMover", "fields": {"_speed": 2}}],
        "children": [{"name": "Child", "components": [{"type": "TestMover", "fields": {"_speed": 3}}],
            "children": [{"name": "Grand", "components": [{"type": "TestMover", "fields": {"_speed": 4}}]}]}]}})");
    Template* tree = Engine::Assets::Load<Template>("Tree");
    ASSERT_NE(tree, nullptr);
    // Each object gets Awake and OnEnable before its child gets either. The speeds in the lines
    // show that the fields were already filled in when Awake ran.
    const std::vector<std::string> expected{"Awake Root speed 2",  "OnEnable Root",
                                            "Awake Child speed 3", "OnEnable Child",
                                            "Awake Grand speed 4", "OnEnable Grand"};
    SceneObject* instance = Engine::Instantiate(*tree);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->name(), "Root");
    EXPECT_EQ(Journal(), expected);

    Journal().clear();
    SceneObject* hidden = SceneObject::Create("Hidden");
    hidden->SetActive(false);
    // The tree is built in full under the inactive parent, but its hooks are held back. Activating
    // the parent then runs them in the same order as a direct instance.
    SceneObject* waiting = Engine::Instantiate(*tree, hidden->transform());
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(Journal().empty());
    hidden->SetActive(true);
    EXPECT_EQ(Journal(), expected);

    Journal().clear();
    // Here the source is a living object instead of a template. The copy keeps the name and the
    // field values, and only its own hooks run, once each.
    SceneObject* copy = Engine::Instantiate(*instance);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Root");
    EXPECT_EQ(Journal(), expected);
}

} // namespace
