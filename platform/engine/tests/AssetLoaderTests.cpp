/*
 * Checks how asset paths are matched to loaders by file extension, using a small text loader
 * beside the JSON data files. Each test writes its files into a temporary assets root and loads
 * them through Assets or Resources. The loader is registered once for the whole process, while the
 * root and the loader's counter are set again for each test. TearDown points the root back at the
 * shared data folder before the temporary one is deleted.
 */
#include "AssetsTestTypes.h"

#include "platform/engine/app/AtomicFile.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace AssetsTest;

// A kind of asset that is not JSON: the text of a ".txt" file.
class TextAsset : public Engine::Asset {
public:
    std::string text;
};

class TextLoader : public Engine::AssetLoader {
public:
    // Static because the loader object is handed over to Assets and the tests keep no pointer to
    // it. SetUp sets it back to zero.
    static inline int loads = 0;
    Engine::Asset* Load(const Engine::AssetFile& file, const Keep& keep) override {
        std::optional<std::string> content = Engine::ReadWholeFile(file.file);
        // An unreadable file gives null before the counter moves, so loads counts successes only.
        if (!content) {
            return nullptr;
        }
        ++loads;
        auto asset = std::make_unique<TextAsset>();
        asset->text = std::move(*content);
        // Ownership passes to keep, and the pointer it gives back is the result of the load.
        return keep(std::move(asset));
    }
};

class AssetLoaders : public testing::Test {
protected:
    void SetUp() override {
        RegisterTypes();
        // A second registration of ".txt" throws, as OneLoaderPerExtension checks, and SetUp runs
        // for each test. The static initializer makes it happen once per process.
        static const bool registered = [] {
            Engine::Assets::RegisterLoader(".txt", std::make_unique<TextLoader>());
            return true;
        }();
        (void)registered;
        _root = fs::temp_directory_path() / ("ov-asset-loaders-" + std::to_string(::getpid()));
        fs::remove_all(_root);
        fs::create_directories(_root / "Notes");
        Engine::Assets::SetRoot(_root);
        TextLoader::loads = 0;
    }
    void TearDown() override {
        Engine::Assets::SetRoot(DataFolder());
        fs::remove_all(_root);
    }
    void WriteFile(const std::string& path, const std::string& content) {
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before a load follows. The parent folder must already exist.
        std::ofstream(_root / path, std::ios::binary) << content;
    }

    fs::path _root;
    Engine::World _world;
};

TEST_F(AssetLoaders, EachExtensionLoadsThroughItsLoaderAndPathsWithoutOneAreDataFiles) {
    // The two Readme files differ in extension alone, so a mix-up of the loaders would show in
    // what comes back.
    WriteFile("Notes/Readme.txt", "ahoy");
    WriteFile("Notes/Readme.json", R"({"type": "TestSettings", "fields": {"title": "data"}})");
    WriteFile("Notes/v1.2.json", R"({"type": "TestSettings", "fields": {"title": "dotted"}})");

    auto text = Engine::Assets::Load<TextAsset>("Notes/Readme.txt");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "ahoy");
    EXPECT_EQ(text->name(), "Readme");
    EXPECT_EQ(text->assetPath(), "Notes/Readme.txt");
    // The second load gives the same asset without running the loader again, so the counter stays
    // at 1.
    EXPECT_EQ(Engine::Assets::Load<TextAsset>("Notes/Readme.txt"), text);
    EXPECT_EQ(TextLoader::loads, 1);

    auto data = Engine::Assets::Load<TestSettings>("Notes/Readme");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->title, "data");
    EXPECT_EQ(data->assetPath(), "Notes/Readme");
    // The data file named with its extension is the same file.
    EXPECT_EQ(Engine::Assets::Load<TestSettings>("Notes/Readme.json"), data);
    // An extension without a loader is part of the name of a data file.
    auto dotted = Engine::Assets::Load<TestSettings>("Notes/v1.2");
    ASSERT_NE(dotted, nullptr);
    EXPECT_EQ(dotted->title, "dotted");
    // ".2" has no loader, so ".json" is added to the whole name: "Notes/v1.2" becomes
    // "Notes/v1.2.json". A path that climbs out of the root, as below, has no file at all.
    EXPECT_EQ(Engine::Assets::FileOf("Notes/v1.2"),
              fs::absolute(_root / "Notes/v1.2.json").lexically_normal());
    EXPECT_EQ(Engine::Assets::FileOf("../Readme.txt"), std::nullopt);

    // A missing file of a loader's kind gives nothing quietly.
    Log::Capture log;
    EXPECT_EQ(Engine::Assets::Load<TextAsset>("Notes/Missing.txt"), nullptr);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(AssetLoaders, ResourcesListEveryKindOfFileThatHasALoader) {
    fs::create_directories(_root / "Resources/Notes");
    WriteFile("Resources/Notes/A.txt", "a");
    WriteFile("Resources/Notes/B.json", R"({"type": "TestSettings"})");
    WriteFile("Resources/Notes/C.unknown", "c");
    WriteFile("Resources/Notes/D.txt", "d");
    std::vector<std::string> paths;
    // Asking for the base class lets assets of both kinds through. C.unknown has no loader and is
    // passed over, and the JSON file is listed without its extension.
    for (const auto& asset : Engine::Resources::LoadAll<Engine::Asset>("Notes")) {
        paths.push_back(asset->assetPath());
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"Resources/Notes/A.txt", "Resources/Notes/B",
                                               "Resources/Notes/D.txt"}));
}

TEST_F(AssetLoaders, OneLoaderPerExtension) {
    // Four refusals: an extension already taken, the one of the data files, one without its
    // leading dot, and a null loader.
    EXPECT_THROW(Engine::Assets::RegisterLoader(".txt", std::make_unique<TextLoader>()), std::logic_error);
    EXPECT_THROW(Engine::Assets::RegisterLoader(".json", std::make_unique<TextLoader>()), std::logic_error);
    EXPECT_THROW(Engine::Assets::RegisterLoader("bmp", std::make_unique<TextLoader>()), std::logic_error);
    EXPECT_THROW(Engine::Assets::RegisterLoader(".bmp", nullptr), std::logic_error);
    EXPECT_TRUE(Engine::Assets::HasLoader(".txt"));
    // The refused registrations left nothing behind for ".bmp".
    EXPECT_FALSE(Engine::Assets::HasLoader(".bmp"));
}

} // namespace
