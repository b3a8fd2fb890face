/*
 * Checks the process-wide settings of Application and Screen, and the file writing that the device
 * identifier is tested with. Application and Screen keep static state, so the fixture resets it
 * around each test and points the data and cache folders into a temporary folder of this process.
 * The tests change one setting at a time and look at the getters, the files on disk or the
 * captured log. The AtomicFile test stands outside the fixture and manages its own folder.
 */
#include "platform/engine/app/Application.h"
#include "platform/engine/app/AtomicFile.h"
#include "platform/engine/app/Screen.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

class ApplicationTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        // Whatever an earlier run left under the same id is removed next.
        _root = fs::temp_directory_path() / ("ov-application-" + std::to_string(::getpid()));
        fs::remove_all(_root);
        Engine::Application::Reset();
        // Comes after Reset, which puts the folders back to their defaults and would undo it.
        Engine::Application::SetDataPaths(_root / "data", _root / "cache");
    }
    void TearDown() override {
        Engine::Application::Reset();
        Engine::Screen::Reset();
        fs::remove_all(_root);
    }

    fs::path _root;
};

TEST_F(ApplicationTest, ReportsAndroidPlayingAndAllowsAPlatformOverride) {
    EXPECT_EQ(Engine::Application::platform(), Engine::RuntimePlatform::Android);
    EXPECT_TRUE(Engine::Application::isMobilePlatform());
    EXPECT_TRUE(Engine::Application::isPlaying());
    EXPECT_FALSE(Engine::Application::isEditor());

    Engine::Application::SetPlatform(Engine::RuntimePlatform::WebGL);
    EXPECT_EQ(Engine::Application::platform(), Engine::RuntimePlatform::WebGL);
    EXPECT_FALSE(Engine::Application::isMobilePlatform());
}

TEST_F(ApplicationTest, DataFoldersAreCreatedWhereTheyArePointed) {
    EXPECT_EQ(Engine::Application::persistentDataPath(), _root / "data");
    EXPECT_EQ(Engine::Application::temporaryCachePath(), _root / "cache");
    // The fixture makes neither folder itself, so finding them here shows that Application created
    // them.
    EXPECT_TRUE(fs::is_directory(_root / "data"));
    EXPECT_TRUE(fs::is_directory(_root / "cache"));
}

TEST_F(ApplicationTest, DefaultFoldersFollowTheUserDataAndCacheFoldersAndTheProductName) {
    // Drops the folders set by the fixture, since the environment variables count just for the
    // defaults.
    Engine::Application::Reset();
    const char* oldData = std::getenv("XDG_DATA_HOME");
    const char* oldCache = std::getenv("XDG_CACHE_HOME");
    // Copied because setenv may invalidate the text that getenv points to. The pointers themselves
    // are used afterwards only to tell whether a variable was set.
    const std::string savedData = oldData ? oldData : "";
    const std::string savedCache = oldCache ? oldCache : "";
    ::setenv("XDG_DATA_HOME", (_root / "xdg-data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (_root / "xdg-cache").c_str(), 1);
    Engine::Application::SetProductName("RaftTest");

    EXPECT_EQ(Engine::Application::persistentDataPath(), _root / "xdg-data" / "RaftTest");
    EXPECT_EQ(Engine::Application::temporaryCachePath(), _root / "xdg-cache" / "RaftTest");

    // A variable that was unset is removed again rather than set to empty text. The checks above
    // are EXPECTs, so this still runs when one of them fails.
    oldData ? ::setenv("XDG_DATA_HOME", savedData.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    oldCache ? ::setenv("XDG_CACHE_HOME", savedCache.c_str(), 1) : ::unsetenv("XDG_CACHE_HOME");
}

TEST_F(ApplicationTest, DeviceIdentifierIsMadeOnceAndKeptAcrossRuns) {
    const std::string first = Engine::Application::deviceUniqueIdentifier();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(Engine::Application::deviceUniqueIdentifier(), first);

    // A new run with the same folder reads the kept identifier.
    Engine::Application::SetDataPaths(_root / "data", _root / "cache");
    EXPECT_EQ(Engine::Application::deviceUniqueIdentifier(), first);

    // Another device (another folder) gets another identifier.
    Engine::Application::SetDataPaths(_root / "other", _root / "cache");
    EXPECT_NE(Engine::Application::deviceUniqueIdentifier(), first);
}

TEST_F(ApplicationTest, DamagedDeviceIdentifierFileIsReplacedWithAnError) {
    // Must happen before the identifier is first asked for. The text has 10 characters where an
    // identifier has 32.
    ASSERT_TRUE(Engine::WriteFileAtomically(_root / "data" / "DeviceUniqueIdentifier", "not an id!"));
    Log::Capture log;
    const std::string identifier = Engine::Application::deviceUniqueIdentifier();
    EXPECT_EQ(identifier.size(), 32u);
    EXPECT_EQ(log.Count(Log::Level::Error), 1u);
    // The replacement is also written to the file, so a later read finds the identifier that was
    // just returned.
    EXPECT_EQ(Engine::ReadWholeFile(_root / "data" / "DeviceUniqueIdentifier"), identifier);
}

TEST_F(ApplicationTest, QuitIsRecordedForTheApplicationLoop) {
    EXPECT_FALSE(Engine::Application::isQuitRequested());
    Engine::Application::Quit(3);
    EXPECT_TRUE(Engine::Application::isQuitRequested());
    EXPECT_EQ(Engine::Application::exitCode(), 3);
}

TEST_F(ApplicationTest, OpenUrlGoesToTheOpenerOrIsLogged) {
    {
        // No opener is set yet, so the address ends up in a warning. The block ends this capture
        // before the next one starts.
        Log::Capture log;
        Engine::Application::OpenURL("https://example.org/privacy");
        EXPECT_TRUE(log.Contains(Log::Level::Warning, "https://example.org/privacy"));
    }
    std::string opened;
    // The opener refers to the local string by reference, so it must not be called after this
    // test. The second SetUrlOpener below replaces it with one that captures nothing.
    Engine::Application::SetUrlOpener([&](std::string_view url) {
        opened = url;
        return true;
    });
    Log::Capture log;
    Engine::Application::OpenURL("https://example.org");
    EXPECT_EQ(opened, "https://example.org");
    EXPECT_TRUE(log.entries().empty());

    // An opener that returns false reports failure, which OpenURL turns into an error naming the
    // address.
    Engine::Application::SetUrlOpener([](std::string_view) { return false; });
    Engine::Application::OpenURL("https://example.org/down");
    EXPECT_TRUE(log.Contains(Log::Level::Error, "https://example.org/down"));
}

TEST_F(ApplicationTest, ScreenSizeAndSafeAreaAreSettingsWhenHeadless) {
    Engine::Screen::SetSize(720, 1280);
    EXPECT_EQ(Engine::Screen::width(), 720);
    EXPECT_EQ(Engine::Screen::height(), 1280);
    // Until a safe area is set, it is the whole screen. The extra parentheses keep the commas in
    // the braces from splitting the macro's arguments.
    EXPECT_EQ(Engine::Screen::safeArea(), (Engine::ScreenRect{0, 0, 720, 1280}));
    Engine::Screen::SetSafeArea({0, 40, 720, 1180});
    EXPECT_EQ(Engine::Screen::safeArea(), (Engine::ScreenRect{0, 40, 720, 1180}));
}

TEST(AtomicFile, ReplacesContentAndLeavesNoTemporaryFile) {
    const fs::path folder = fs::temp_directory_path() / ("ov-atomic-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const fs::path file = folder / "nested" / "file.json";
    // Neither the folder nor "nested" exists at this point, so the write has to create the parent
    // folders too.
    ASSERT_TRUE(Engine::WriteFileAtomically(file, "first"));
    ASSERT_TRUE(Engine::WriteFileAtomically(file, "second"));
    EXPECT_EQ(Engine::ReadWholeFile(file), "second");
    EXPECT_FALSE(fs::exists(folder / "nested" / "file.json.tmp"));
    // A missing file reads as nullopt, which a caller can tell from a file with empty content.
    EXPECT_EQ(Engine::ReadWholeFile(folder / "missing"), std::nullopt);

    // A folder standing where the file should be: the write fails, is logged, and nothing is left.
    fs::create_directories(folder / "blocked");
    Log::Capture log;
    EXPECT_FALSE(Engine::WriteFileAtomically(folder / "blocked", "x"));
    EXPECT_EQ(log.Count(Log::Level::Error), 1u);
    EXPECT_FALSE(fs::exists(folder / "blocked.tmp"));
    fs::remove_all(folder);
}

} // namespace
