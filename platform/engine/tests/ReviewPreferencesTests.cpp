/*
 * Runs the preference store against a folder of its own, named with the process id under the
 * system temp path. Each test begins with that folder removed, the application's data and cache
 * paths pointed into it and the store reloaded. The tests then write through the store or put a
 * JSON file where it looks, and check that one bad entry does not harm the others.
 */
#include "platform/engine/app/Application.h"
#include "platform/engine/prefs/Preferences.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Engine::Preferences;

class ReviewPreferences : public testing::Test {
protected:
    void SetUp() override {
        _root = fs::temp_directory_path() / ("ov-review-preferences-" + std::to_string(::getpid()));
        fs::remove_all(_root);
        Engine::Application::SetDataPaths(_root / "data", _root / "cache");
        // Reloading comes after the paths are switched, so values kept from an earlier folder do
        // not carry over into this test.
        Preferences::Reload();
    }
    void TearDown() override {
        Preferences::Reload();
        Engine::Application::Reset();
        fs::remove_all(_root);
    }
    fs::path _root;
};

// Text that is not valid UTF-8 can't go into the JSON file as it is; it must not stop the store
// from saving everything else.
TEST_F(ReviewPreferences, TextThatIsNotUtf8NeitherThrowsNorBlocksLaterSaves) {
    // The literal is split because a hex escape takes in all hex digits that follow it: unsplit,
    // the first a of "away" would become part of \xff.
    EXPECT_NO_THROW(Preferences::SetString("Name", "Cast\xff"
                                                   "away"));
    EXPECT_EQ(Preferences::GetString("Name"), "Cast\xff"
                                              "away");
    EXPECT_NO_THROW(Preferences::SetInt("Coins", 7));
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("Coins"), 7);
    EXPECT_TRUE(Preferences::HasKey("Name"));
}

TEST_F(ReviewPreferences, AFloatTooLargeForAFloatIsADamagedEntry) {
    fs::create_directories(_root / "data");
    std::ofstream(_root / "data" / std::string(Preferences::fileName))
        << R"({"Speed": {"float": 1e300}, "Gain": {"float": -2.5}})";
    Log::Capture log;
    // 1e300 is far above the largest float, about 3.4e38, so the caller's default 2.0 comes back,
    // while Gain in the same file still reads as -2.5.
    EXPECT_EQ(Preferences::GetFloat("Speed", 2.0f), 2.0f);
    EXPECT_EQ(Preferences::GetFloat("Gain"), -2.5f);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "the value of key Speed is damaged"));
}

} // namespace
