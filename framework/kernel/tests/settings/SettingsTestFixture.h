/*
 * Gives each settings test its own copy of the test data in the temp directory and points the
 * asset root at it. SetUp remembers the earlier root, makes the copy and switches over; TearDown
 * switches back before it deletes the copy. WriteFile and FileOf take asset paths without the
 * .json ending.
 */
#pragma once

#include "framework/kernel/settings/Settings.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/World.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace SettingsTest {

inline std::filesystem::path SourceFolder() {
    // Without the variable the data is looked for relative to the working directory.
    const char* source = std::getenv("OV_TEST_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".");
}

// The framework's settings classes are registered by name. Each test reads a fresh copy of the test data (so
// it may add or remove files) as the assets root.
class SettingsFixture : public testing::Test {
protected:
    void SetUp() override {
        OrvelCore::Game::GameSettings::EnsureSettingsTypesRegistered();
        _previousRoot = Engine::Assets::root();
        _root = std::filesystem::temp_directory_path() /
                ("ov-settings-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        // The copy reports an error for files that already exist, so a folder left by a run with
        // the same process id has to go first.
        std::filesystem::remove_all(_root);
        std::filesystem::copy(SourceFolder() / "framework/kernel/tests/settings/data/Assets", _root,
                              std::filesystem::copy_options::recursive);
        UseAssetsRoot(_root);
    }
    void TearDown() override {
        Engine::Assets::SetRoot(_previousRoot);
        Engine::Resources::SetRoot({});
        std::filesystem::remove_all(_root);
    }

    void UseAssetsRoot(const std::filesystem::path& root) {
        Engine::Assets::SetRoot(root);
        Engine::Resources::SetRoot({});
    }
    const std::filesystem::path& root() const { return _root; }
    std::string FileOf(const std::string& assetPath) const {
        return (_root / (assetPath + ".json")).string();
    }
    void WriteFile(const std::string& assetPath, const std::string& content) const {
        const std::filesystem::path file = _root / (assetPath + ".json");
        // A file stream does not create folders, so the parents of a new asset path are made here.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << content;
    }

    Engine::World _world;

private:
    std::filesystem::path _previousRoot;
    std::filesystem::path _root;
};

} // namespace SettingsTest
