#pragma once

#include "platform/engine/app/Application.h"
#include "platform/engine/prefs/Preferences.h"
#include "platform/savefile/SaveFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace SaveTests {

// A fresh persistent data folder per test, with the save-file layer and the preferences store on it.
class SaveTestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "ov-kernel-save-XXXXXX").string();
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
        Engine::Preferences::Reload();
        Engine::Application::Reset();
        std::error_code error;
        std::filesystem::remove_all(base, error);
    }

    // A new run: the stores read their files again.
    void Restart() {
        SaveFile::Configure(settings);
        Engine::Preferences::Reload();
    }

    // What the default file holds under the key, as a new run would read it.
    template <typename T>
    T Stored(const std::string& key, const T& fallback, const std::string& file = {}) {
        Restart();
        return SaveFile::Load(key, fallback, SaveFile::FileSettings(file));
    }

    std::filesystem::path base;
    SaveFile::LayerSettings settings;
};

} // namespace SaveTests
