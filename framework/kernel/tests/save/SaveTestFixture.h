#pragma once

#include "framework/test_support/SaveFolderTest.h"
#include "platform/engine/prefs/Preferences.h"
#include "platform/savefile/SaveFile.h"

#include <string>

namespace SaveTests {

// A fresh persistent data folder per test, with the save-file layer and the preferences store on it.
class SaveTestFixture : public FrameworkTesting::SaveFolderTest {
protected:
    SaveTestFixture()
        : SaveFolderTest("ov-kernel-save") {}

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
};

} // namespace SaveTests
