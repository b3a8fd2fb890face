/*
 * Checks how JSON data files become typed assets, from field tables and class registration to the
 * lifetime of what was loaded. Most tests go through Resources or Assets, which find the file,
 * create the object of its class and read its fields, while problems are judged by the captured
 * log. AssetRef handles keep an asset loaded and Ref only watches it, and the lifetime tests rely
 * on that difference. A second fixture writes odd, oversized and deeply nested files into its own
 * folder, and the last test manages its worlds by itself.
 */
#include "AssetsFolderFixture.h"
#include "AssetsTestTypes.h"

#include "platform/engine/app/AtomicFile.h"
#include "platform/engine/assets/SceneFile.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using namespace AssetsTest;
using Engine::Resources;
using Engine::SceneObject;
using Engine::Template;

class AssetsData : public testing::Test {
protected:
    void SetUp() override {
        RegisterTypes();
        Engine::Assets::SetRoot(DataFolder());
        // Puts back the usual Resources folder after ResourcesRootCanBeSetApart, since the root
        // outlives a test.
        Resources::SetRoot({});
    }
    // Runs while _world still exists, because members are destroyed after TearDown.
    void TearDown() override { Engine::Assets::UnloadAll(); }

    Engine::World _world;
};

TEST_F(AssetsData, SettingsAssetLoadsEveryAuthoredField) {
    Log::Capture log;
    auto settings = Resources::Load<TestSettings>("Settings/TestSettings");
    ASSERT_NE(settings, nullptr);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.entries().empty()) << log.entries().front().message;
    EXPECT_EQ(settings->name(), "TestSettings");
    EXPECT_EQ(settings->speed, 2.5f);
    EXPECT_EQ(settings->title, "Raft");
    EXPECT_EQ(settings->count, 7);
    EXPECT_EQ(settings->offset, Engine::Vector3(1, 2, 3));
    EXPECT_EQ(settings->tint, Engine::Color(1, 0, 0, 0.5f));
    // The former name of a field loads into it; fields the file leaves out keep their code defaults.
    EXPECT_EQ(settings->limit._commonValue, 4);
    EXPECT_EQ(settings->limit._androidValue, 9);
    // An ASSERT, because the lines below index the second element and would read past the end of a
    // shorter list.
    ASSERT_EQ(settings->waves.size(), 2u);
    EXPECT_EQ(settings->waves[1].height, 2.0f);
    EXPECT_EQ(settings->waves[1].crests, 2);
    // References to other assets by path, including one back to this asset.
    ASSERT_NE(settings->module, nullptr);
    EXPECT_EQ(settings->module->label, "Boosters");
    // The module's reference back resolves to this same instance, not to a second copy of the
    // file.
    EXPECT_EQ(settings->module->owner, settings);
    ASSERT_TRUE(settings->vfx);
    EXPECT_EQ(settings->vfx.get()->name(), "Splash");
    EXPECT_EQ(settings->weather, Weather::Storm);
}

TEST_F(AssetsData, EachFileIsLoadedOnceAndMissingOnesGiveNothingQuietly) {
    Log::Capture log;
    auto first = Resources::Load<TestSettings>("Settings/TestSettings");
    EXPECT_EQ(Resources::Load<TestSettings>("Settings/TestSettings"), first);
    // Resources paths start at the Resources folder and Assets paths at the assets root above it.
    // Both spellings lead to the one loaded asset.
    EXPECT_EQ(Engine::Assets::Load<TestSettings>("Resources/Settings/TestSettings"), first);
    EXPECT_EQ(Resources::Load<TestSettings>("Settings/FeverSettings"), nullptr);
    EXPECT_TRUE(log.entries().empty());

    // Unloading destroys the assets nothing holds: a Ref only watches.
    Engine::Ref<TestSettings> watched(first.get());
    first.Reset();
    Engine::Assets::UnloadAll();
    EXPECT_TRUE(watched == nullptr);
    EXPECT_TRUE(watched.isDestroyed());
}

TEST_F(AssetsData, HeldAssetsStayLoadedUntilTheirLastHolderLetsGo) {
    // The settings and its module refer to each other; the mesh filter holds a mesh of its own.
    auto settings = Resources::Load<TestSettings>("Settings/TestSettings");
    ASSERT_NE(settings, nullptr);
    Engine::Ref<TestModule> module(settings->module.get());
    ASSERT_NE(module, nullptr);
    // Both Refs watch without holding. From here the settings handle alone keeps the settings, and
    // through them the module, loaded.
    Engine::Ref<TestSettings> watched(settings.get());

    Engine::Assets::UnloadAll();
    // Still held, so still loaded: loading the path gives the same asset, and what it holds stays.
    EXPECT_EQ(Resources::Load<TestSettings>("Settings/TestSettings"), watched.get());
    EXPECT_NE(module, nullptr);
    Engine::Assets::UnloadAll();

    // A copy is a holder too.
    Engine::AssetRef<TestSettings> copy = settings;
    // Two handles held the asset and one is left, so it has to survive this.
    settings.Reset();
    EXPECT_NE(watched, nullptr);
    // The last outside holder lets go: the two that only hold each other go with it.
    copy = nullptr;
    EXPECT_TRUE(watched.isDestroyed());
    EXPECT_TRUE(module.isDestroyed());
    // And the path loads afresh.
    EXPECT_NE(Resources::Load<TestSettings>("Settings/TestSettings"), nullptr);
}

TEST_F(AssetsData, AHandleOfAnAssetDestroyedElsewhereReadsAsNull) {
    auto made = std::make_unique<TestModule>();
    // This asset was never loaded from a file and belongs to the unique_ptr. The handle does not
    // keep it alive once the owner destroys it.
    Engine::AssetRef<TestModule> handle(made.get());
    EXPECT_EQ(handle->label, "none");
    made.reset();
    EXPECT_EQ(handle, nullptr);
    // Access through such a handle throws instead of touching freed memory.
    EXPECT_THROW((void)handle->label, Engine::MissingReferenceError);
    Engine::AssetRef<Engine::Asset> empty;
    EXPECT_FALSE(empty);
}

TEST_F(AssetsData, BadFieldsAreLoggedWithFileAndFieldAndKeepTheirDefaults) {
    Log::Capture log;
    auto settings = Resources::Load<TestSettings>("Settings/Broken");
    // A bad field does not fail the file: the asset still comes back, with its good fields read.
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->title, "Still read");
    EXPECT_EQ(settings->speed, 1.0f);
    EXPECT_EQ(settings->count, 1);
    EXPECT_EQ(settings->offset, Engine::Vector3(0.0f));
    EXPECT_EQ(settings->module, nullptr);
    // A record in a list keeps its good fields.
    ASSERT_EQ(settings->waves.size(), 2u);
    // The height of the first record was refused and keeps its default of 1, while the second
    // record is read as usual.
    EXPECT_EQ(settings->waves[0].height, 1.0f);
    EXPECT_EQ(settings->waves[1].height, 3.0f);

    // Each message starts with the full file name, then the field. An element of a list is named
    // by its index, as in waves[0].height.
    const std::string file = (DataFolder() / "Resources/Settings/Broken.json").string();
    const std::string expected[] = {
        file + ": field \"speed\": expected a number",
        file + ": field \"unknownField\": unknown field",
        file + ": field \"count\": expected an integer in range",
        file + ": field \"offset\": expected [x, y, z]",
        file + ": field \"waves[0].height\": expected a number",
        file + ": field \"module\": no loadable TestModule asset at \"Configs/Missing\"",
        file + ": field \"weather\": expected one of the value names, found \"Hurricane\"",
    };
    for (const std::string& message : expected) {
        EXPECT_TRUE(log.Contains(Log::Level::Error, message)) << message;
    }
    // Seven messages are expected and exactly seven errors logged, so neither a repeat nor an
    // unlisted complaint slips through.
    EXPECT_EQ(log.Count(Log::Level::Error), std::size(expected));
}

TEST_F(AssetsData, MalformedFilesAndWrongClassesGiveNothingWithAnError) {
    {
        Log::Capture log;
        EXPECT_EQ(Resources::Load<TestSettings>("Settings/NotJson"), nullptr);
        EXPECT_TRUE(log.Contains(Log::Level::Error, "NotJson.json: not valid JSON"));
    }
    {
        Log::Capture log;
        // The file itself is fine and holds a TestModule. Asking for another class gives null
        // rather than a wrongly typed handle.
        EXPECT_EQ(Resources::Load<TestSettings>("VFX/Readme"), nullptr);
        EXPECT_TRUE(
            log.Contains(Log::Level::Error, "Asset \"VFX/Readme\" is a TestModule, not a TestSettings"));
    }
    {
        Log::Capture log;
        // One path climbs out with ".." and the other is absolute. Both are refused, with one
        // error each.
        EXPECT_EQ(Resources::Load<TestSettings>("../Templates/Boat"), nullptr);
        EXPECT_EQ(Resources::Load<TestSettings>("/etc/passwd"), nullptr);
        EXPECT_EQ(log.Count(Log::Level::Error), 2u);
    }
}

TEST_F(AssetsData, AFileWithoutTypeLoadsAsTheClassAskedFor) {
    auto untyped = Resources::Load<TestSettings>("Settings/Untyped");
    ASSERT_NE(untyped, nullptr);
    EXPECT_EQ(untyped->count, 11);
    EXPECT_EQ(untyped->weather, Weather::Storm); // a number still reads
    // A class without a field table of its own reads its base's fields.
    untyped.Reset();
    Engine::Assets::UnloadAll();
    auto derived = Resources::Load<DerivedTestSettings>("Settings/Untyped");
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(derived->count, 11);
}

TEST_F(AssetsData, AnEnumerationTakesOnlyItsOwnValuesByNameOrNumber) {
    struct Case {
        const char* fields;
        Weather read;
        const char* error; // none when read
    };
    // Calm is 0 and Storm is 1, so 2 is the first number past the end and -1 the first before the
    // start. A refused value leaves the default, Calm, so the row with 0 differs from a refusal
    // only in its error count.
    const Case cases[] = {
        {R"({"weather": "Storm"})", Weather::Storm, nullptr},
        {R"({"weather": 1})", Weather::Storm, nullptr},
        {R"({"weather": 0})", Weather::Calm, nullptr},
        {R"({"weather": 7})", Weather::Calm,
         "Storm.json: field \"weather\": expected one of the values, found 7"},
        {R"({"weather": -1})", Weather::Calm,
         "Storm.json: field \"weather\": expected one of the values, found -1"},
        {R"({"weather": 2})", Weather::Calm,
         "Storm.json: field \"weather\": expected one of the values, found 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        Log::Capture log;
        // A new object for each case, so that a Storm read earlier can't pass for the result of a
        // later one.
        auto settings = std::make_unique<TestSettings>();
        // The name given to the context is what the messages start with. No file of that name is
        // needed.
        Engine::ReadContext context("Storm.json");
        Engine::FieldsOf<TestSettings>().Read(Engine::Json::Parse(c.fields), *settings, context);
        EXPECT_EQ(settings->weather, c.read);
        EXPECT_EQ(context.errorCount(), c.error == nullptr ? 0 : 1);
        if (c.error != nullptr) {
            EXPECT_TRUE(log.Contains(Log::Level::Error, c.error));
        }
    }
}

TEST_F(AssetsData, LoadAllTakesTheFolderAndItsSubFoldersInPathOrderOfOneClass) {
    const auto templates = Resources::LoadAll<Engine::Template>("VFX");
    ASSERT_EQ(templates.size(), 2u);
    // Splash before Foam is not alphabetical: the order follows the paths, not the asset names.
    EXPECT_EQ(templates[0]->name(), "Splash");
    EXPECT_EQ(templates[1]->name(), "Foam");
    // The same folder also holds a TestModule. Each call returns the assets of the class asked for
    // and leaves out the others.
    EXPECT_EQ(Resources::LoadAll<TestModule>("VFX").size(), 1u);
    EXPECT_TRUE(Resources::LoadAll<TestModule>("NoSuchFolder").empty());
}

TEST_F(AssetsData, ResourcesRootCanBeSetApart) {
    // "TestModule" now means Configs/TestModule below the data folder, with no Resources folder in
    // between.
    Resources::SetRoot(DataFolder() / "Configs");
    auto module = Resources::Load<TestModule>("TestModule");
    ASSERT_NE(module, nullptr);
    // Its references still name paths below the assets root.
    ASSERT_NE(module->owner, nullptr);
    EXPECT_EQ(module->owner->title, "Raft");
}

TEST_F(AssetsData, AnEmptyAssetsRootIsTheDefaultFolderAgain) {
    // Changes process-wide state, which the next SetUp puts back by setting the data folder again.
    Engine::Assets::SetRoot({});
    EXPECT_EQ(Engine::Assets::root(), fs::current_path() / "GameCore");
    // Loads then look for files below it instead of throwing on an empty path.
    Log::Capture log;
    EXPECT_NO_THROW(EXPECT_EQ(Engine::Assets::Load<TestSettings>("NoSuchFile"), nullptr));
}

TEST_F(AssetsData, RegistryRefusesANameTakenByAnotherClass) {
    // The same class under the same name may be registered again, which lets SetUp call
    // RegisterTypes for each test. Refused are a name that belongs to another class and a second
    // name for one class.
    EXPECT_NO_THROW(Engine::AssetRegistry::Register<TestSettings>("TestSettings"));
    EXPECT_THROW(Engine::AssetRegistry::Register<TestModule>("TestSettings"), std::logic_error);
    EXPECT_THROW(Engine::AssetRegistry::Register<TestModule>("OtherName"), std::logic_error);
}

// A base with fields, a class below it that adds its own, and one that declares nothing. A class
// cannot leave out its base's fields: its declaration names the base (a declaration naming none is
// refused by the compiler, tests/refused/BaseLeftOut.cc).
class DescribedBase : public Engine::Asset {
public:
    int height = 0;
    static void Describe(Engine::ClassInfo<DescribedBase, Engine::Asset>& c) {
        c.Name("DescribedBase").Field("height", &DescribedBase::height);
    }
};
class KeepsBaseFields : public DescribedBase {
public:
    int width = 0;
    static void Describe(Engine::ClassInfo<KeepsBaseFields, DescribedBase>& c) {
        c.Name("KeepsBaseFields").Field("width", &KeepsBaseFields::width);
    }
};
// Has no Describe of its own, and the one it inherits describes DescribedBase. Its field table is
// therefore that of the base, with "height" as the one entry.
class HasNoFieldsOfItsOwn : public DescribedBase {};

TEST_F(AssetsData, AClassHasItsBasesFieldsFirstWhicheverIsRegisteredFirst) {
    using Engine::AssetRegistry;
    // The derived class before its base: nothing to check against what came before.
    Engine::Register<KeepsBaseFields, DescribedBase>();
    // The base's field comes first although the derived class was named first in the registration.
    EXPECT_EQ(AssetRegistry::Find("KeepsBaseFields")->fieldNames(),
              (std::vector<std::string>{"height", "width"}));
    EXPECT_EQ(AssetRegistry::Find("DescribedBase")->fieldNames(), (std::vector<std::string>{"height"}));
    ASSERT_EQ(Engine::FieldsOf<HasNoFieldsOfItsOwn>().entries().size(), 1u);
    EXPECT_EQ(Engine::FieldsOf<HasNoFieldsOfItsOwn>().entries()[0].name, "height");

    // Created through the registry, the object is known only as an Asset. The casts below hold
    // because this entry creates a KeepsBaseFields, and readFields has to be given an object of
    // its entry's class.
    const std::unique_ptr<Engine::Asset> made = AssetRegistry::Find("KeepsBaseFields")->create();
    Engine::ReadContext context("keeps");
    AssetRegistry::Find("KeepsBaseFields")
        ->readFields(Engine::Json::Parse(R"({"height": 2, "width": 3})"), *made, context);
    EXPECT_EQ(context.errorCount(), 0);
    EXPECT_EQ(static_cast<KeepsBaseFields&>(*made).height, 2);
    EXPECT_EQ(static_cast<KeepsBaseFields&>(*made).width, 3);
}

TEST_F(AssetsData, FieldTableWritesWhatItReads) {
    auto settings = Resources::Load<TestSettings>("Settings/TestSettings");
    ASSERT_NE(settings, nullptr);
    Engine::WriteContext write;
    const Engine::Json written = Engine::FieldsOf<TestSettings>().Write(*settings, write);
    // A reference is written as the asset's path below the assets root, without extension, and an
    // enumeration by the name of its value. These are forms the reader accepts.
    EXPECT_EQ(written["module"], "Configs/TestModule");
    EXPECT_EQ(written["vfx"], "Resources/VFX/Splash");
    EXPECT_EQ(written["limit"]["_commonValue"], 4);
    EXPECT_EQ(written["weather"], "Storm");

    TestSettings copy;
    Engine::ReadContext read("copy");
    Engine::FieldsOf<TestSettings>().Read(written, copy, read);
    EXPECT_EQ(read.errorCount(), 0);
    // Writing the copy must give the same JSON as the original, which compares all written fields
    // at once without listing them.
    EXPECT_EQ(Engine::FieldsOf<TestSettings>().Write(copy, write), written);
}

// Hostile data files written into a fresh assets folder.
class GridCell : public Engine::Behaviour {
public:
    // The defaults are all different and not zero, so a refused field that was cleared or partly
    // overwritten would be noticed.
    Engine::Vector2Int cell{3, 4};
    Engine::Vector3Int cube{5, 6, 7};
    static void Describe(Engine::ClassInfo<GridCell, Engine::Behaviour>& c) {
        c.Field("cell", &GridCell::cell).Field("cube", &GridCell::cube);
    }
};

class AssetsDataFiles : public AssetsFolderTest {
protected:
    void SetUp() override {
        AssetsFolderTest::SetUp();
        // Runs before each test of this fixture, so it relies on the registry accepting the same
        // class under the same name again.
        Engine::ComponentRegistry::Register<GridCell>("GridCell");
    }
};

// Neither a data file nor a scene file may block the program on a FIFO or fill its memory.
TEST_F(AssetsDataFiles, OnlyRegularFilesUpToTheSizeLimitAreReadAndTheOthersAreNamed) {
    // An entry that is not a normal readable file: make creates it at the path it is given, and
    // name is both its asset path and the trace shown on failure.
    struct OddFile {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const OddFile oddFiles[] = {
        {"Fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"Folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"LinkToDevZero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"TooLarge",
         [](const fs::path& p) {
             // The temporary stream is closed before the resize. One byte over the limit is the
             // smallest size that must be refused.
             std::ofstream(p) << R"({"type": "TestSettings"})";
             fs::resize_file(p, Engine::maxAuthoredFileSize + 1); // sparse: nothing is really written
         }},
    };
    for (const OddFile& odd : oddFiles) {
        SCOPED_TRACE(odd.name);
        const fs::path file = FileName(odd.name);
        // A failing ASSERT inside make leaves only the lambda, so the loop would still run the
        // checks for that file.
        odd.make(file);
        Log::Capture log;
        EXPECT_EQ(Engine::Assets::Load<TestSettings>(odd.name), nullptr);
        // The scene reader is given the same path directly. The callback makes an object for a
        // name, and an empty optional means the scene was refused.
        EXPECT_FALSE(Engine::LoadSceneFile(file, [](std::string name) {
                         return SceneObject::Create(std::move(name));
                     }).has_value());
        EXPECT_TRUE(log.Contains(Log::Level::Error, "Can't read file " + file.string() + ": "));
    }

    // A file of the largest size still reads.
    const fs::path largest = FileName("Largest");
    std::ofstream(largest) << "{}";
    // The added bytes are zeros and not JSON, which does not matter here because ReadWholeFile
    // does not parse. A refusal would show as size 0 through value_or.
    fs::resize_file(largest, Engine::maxAuthoredFileSize);
    EXPECT_EQ(Engine::ReadWholeFile(largest).value_or("").size(), Engine::maxAuthoredFileSize);
}

TEST_F(AssetsDataFiles, NumbersTooLargeForJsonAreLoggedNotThrown) {
    // 1e400 is beyond the largest double, about 1.8e308, so parsing itself fails and the whole
    // file is refused, not just the field. The same goes for -1e999 below.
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

TEST_F(AssetsDataFiles, NumbersOutsideTheFieldsRangeAreRefused) {
    // These numbers fit a double but not their fields: 1e300 and 1e39 are above the largest float,
    // about 3.4e38, and 1e10 is above the largest 32-bit int. The file is valid JSON, so only the
    // fields are refused.
    WriteFile("Settings", R"({"type": "TestSettings", "fields": {"speed": 1e300, "offset": [1, 1e39, 2],
        "count": 1e10}})");
    WriteFile("Cell", R"({"object": {"name": "Cell", "components": [
        {"type": "GridCell", "fields": {"cell": [10000000000, 1], "cube": [1, -99999999999, 2]}}]}})");
    Log::Capture log;
    auto settings = Engine::Assets::Load<TestSettings>("Settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->speed, 1.0f);
    // One element out of range refuses the whole vector. The good 1 and 2 around it are not taken
    // over.
    EXPECT_EQ(settings->offset, Engine::Vector3(0.0f));
    EXPECT_EQ(settings->count, 1);
    const std::string file = FileName("Settings");
    EXPECT_TRUE(log.Contains(Log::Level::Error, file + ": field \"speed\": expected a number"));
    EXPECT_TRUE(log.Contains(Log::Level::Error, file + ": field \"offset\": expected [x, y, z]"));
    EXPECT_TRUE(log.Contains(Log::Level::Error, file + ": field \"count\": expected an integer in range"));

    auto cellTemplate = Engine::Assets::Load<Template>("Cell");
    ASSERT_NE(cellTemplate, nullptr);
    // Component fields are read when the template is instantiated, not when it is loaded. Clearing
    // here makes sure that the errors checked below come from Instantiate.
    log.Clear();
    SceneObject* instance = Engine::Instantiate(*cellTemplate);
    ASSERT_NE(instance, nullptr);
    auto* cell = instance->GetComponent<GridCell>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->cell, Engine::Vector2Int(3, 4));
    EXPECT_EQ(cell->cube, Engine::Vector3Int(5, 6, 7));
    // The object and the component are named too, since one template file can hold several of
    // each.
    const std::string cellFile = FileName("Cell");
    EXPECT_TRUE(log.Contains(Log::Level::Error,
                             cellFile + ": object \"Cell\", component GridCell, field \"cell\": expected"));
    EXPECT_TRUE(log.Contains(Log::Level::Error,
                             cellFile + ": object \"Cell\", component GridCell, field \"cube\": expected"));
}

// Nesting deep enough to exhaust the stack of a recursive reader or printer.
std::string Nested(const std::string& open, const std::string& inner, const std::string& close, int depth) {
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

TEST_F(AssetsDataFiles, DeeplyNestedFilesAreRefusedWithoutExhaustingTheStack) {
    // Far beyond the limit of 512 levels that the messages name, so the readers have to stop by
    // counting rather than by running out of stack.
    const int depth = 20000;
    WriteFile("DeepField",
              R"({"type": "TestSettings", "fields": {"speed": )" + Nested("[", "1", "]", depth) + "}}");
    WriteFile("DeepChildren",
              R"({"object": )" +
                  Nested(R"({"name": "N", "children": [)", R"({"name": "Leaf"})", "]}", depth) + "}");
    const fs::path scene = _root / "DeepScene.json";
    // The inner text is empty, so the innermost object ends with an empty list of children.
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

TEST_F(AssetsDataFiles, NestingUpToTheLimitLoadsAndBadValuesInItAreShownShortly) {
    // The outer object, "fields" and 500 lists make 502 levels, just under 512. The count field
    // holds 100000 characters, to see that a message does not repeat a long value in full.
    WriteFile("Field", R"({"type": "TestSettings", "fields": {"speed": )" + Nested("[", "1", "]", 500) +
                           R"(, "count": ")" + std::string(100000, 'x') + R"("}})");
    // Each object opens two levels, itself and its list of children. 250 of them make 500, and
    // with the outer object and the leaf 502.
    WriteFile("Children", R"({"object": )" +
                              Nested(R"({"name": "N", "children": [)", R"({"name": "Leaf"})", "]}", 250) +
                              "}");
    Log::Capture log;
    auto settings = Engine::Assets::Load<TestSettings>("Field");
    // Both bad fields are refused one by one, and the file as a whole still loads.
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->speed, 1.0f);
    EXPECT_EQ(settings->count, 1);
    EXPECT_TRUE(
        log.Contains(Log::Level::Error, FileName("Field") + ": field \"count\": expected an integer"));
    EXPECT_TRUE(
        log.Contains(Log::Level::Error,
                     FileName("Field") + ": field \"speed\": expected a number, found a list of 1 items"));
    for (const Log::Entry& entry : log.entries()) {
        // The long text would make a message of over 100000 characters if it were quoted whole, so
        // values have to be shortened or described, as the list is above.
        EXPECT_LT(entry.message.size(), 1000u);
    }

    auto deep = Engine::Assets::Load<Template>("Children");
    ASSERT_NE(deep, nullptr);
    SceneObject* instance = Engine::Instantiate(*deep);
    ASSERT_NE(instance, nullptr);
    std::size_t levels = 0;
    // Walks down the first child of each object until one has none. The 250 nested objects each
    // have a child and the leaf does not, so the count ends at 250.
    for (SceneObject* current = instance; current->childCount() > 0; current = current->GetChildObject(0)) {
        ++levels;
    }
    EXPECT_EQ(levels, 250u);
}

} // namespace

namespace {

// Uses no fixture, because the worlds must begin and end inside the test. It therefore registers
// the types and sets both roots itself.
TEST(AssetHandlesAndWorlds, AHandleLetsGoIntoTheStoreOfItsAssetsWorldAndOutlivesIt) {
    RegisterTypes();
    Engine::Assets::SetRoot(DataFolder());
    Resources::SetRoot({});
    // Declared outside the block so that it outlives the world its asset is loaded into.
    Engine::AssetRef<TestSettings> handle;
    {
        Engine::World first;
        handle = Resources::Load<TestSettings>("Settings/TestSettings");
        Engine::Ref<TestSettings> watched(handle.get());
        // After this the handle alone keeps the asset loaded, so letting go of it below destroys
        // the asset at once.
        Engine::Assets::UnloadAll();
        {
            // Let go while another world is current: the asset leaves its own world's store.
            Engine::World second;
            handle.Reset();
            EXPECT_TRUE(watched.isDestroyed());
        }
        // The second world has ended, so this load goes into the store of the first. The handle is
        // left holding the asset when that world ends.
        handle = Resources::Load<TestSettings>("Settings/TestSettings");
        ASSERT_NE(handle, nullptr);
    }
    // The world ended with its store: the handle reads as null and lets go of nothing.
    EXPECT_EQ(handle, nullptr);
    handle.Reset();
}

} // namespace
