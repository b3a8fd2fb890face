#pragma once

#include "platform/engine/app/Application.h"
#include "platform/engine/core/World.h"
#include "platform/engine/prefs/Preferences.h"
#include "platform/savefile/SaveFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace EconomyTests {

// A world and a fresh persistent data folder per test, with the save-file layer on it.
class SaveFolderFixture : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "ov-economy-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        base = pattern;
        Engine::Application::SetDataPaths(base, base / "cache");
        Engine::Preferences::Reload();
        settings = SaveFile::LayerSettings::FromFile(SaveFile::LayerSettings::DefaultSettingsFile(), base);
        settings.kdfIterations = 1000;
        settings.fsync = false;
        SaveFile::Configure(settings);
    }
    void TearDown() override {
        world.Shutdown();
        Engine::Preferences::Reload();
        Engine::Application::Reset();
        std::error_code error;
        std::filesystem::remove_all(base, error);
    }
    // A new run: the save layer reads its files again.
    void Restart() { SaveFile::Configure(settings); }

    Engine::World world;
    std::filesystem::path base;
    SaveFile::LayerSettings settings;
};

} // namespace EconomyTests
