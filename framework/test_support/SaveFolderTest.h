#pragma once

#include "platform/engine/prefs/Preferences.h"
#include "platform/engine/test_support/DataFolderTest.h"
#include "platform/savefile/SaveFile.h"

#include <string>
#include <utility>

namespace FrameworkTesting {

// A fresh persistent data folder per test with the preferences store and the save-file layer on it: the
// layer reads the shipped settings file, with fewer key rounds (to keep the suites quick) and without
// fsync.
class SaveFolderTest : public EngineTesting::DataFolderTest {
protected:
    explicit SaveFolderTest(std::string prefix)
        : DataFolderTest(std::move(prefix)) {}

    void SetUp() override {
        DataFolderTest::SetUp();
        Engine::Preferences::Reload();
        settings = SaveFile::LayerSettings::FromFile(SaveFile::LayerSettings::DefaultSettingsFile(), base);
        settings.kdfIterations = 1000;
        settings.fsync = false;
        SaveFile::Configure(settings);
    }
    void TearDown() override {
        Engine::Preferences::Reload();
        DataFolderTest::TearDown();
    }

    SaveFile::LayerSettings settings;
};

} // namespace FrameworkTesting
