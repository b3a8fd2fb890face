#pragma once

#include "platform/engine/tests/AssetsTestTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace AssetsTest {

// A fresh, empty assets folder that a test writes its own (often hostile) files into; the authored
// test data is the assets folder again afterwards.
class AssetsFolderTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterTypes();
        _root = std::filesystem::temp_directory_path() / ("ov-written-assets-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
        Engine::Assets::SetRoot(_root);
        Journal().clear();
    }
    void TearDown() override {
        Engine::Assets::UnloadAll();
        Engine::Assets::SetRoot(DataFolder());
        std::filesystem::remove_all(_root);
    }

    // Writes the data file `path`.json.
    void WriteFile(const std::string& path, const std::string& content) {
        std::ofstream stream(_root / (path + ".json"), std::ios::binary);
        stream << content;
    }
    // The full name of the data file `path`.json, as the log gives it.
    std::string FileName(const std::string& path) const { return (_root / (path + ".json")).string(); }

    std::filesystem::path _root;
    Engine::World _world;
};

} // namespace AssetsTest
