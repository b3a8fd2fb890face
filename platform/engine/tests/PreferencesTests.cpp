/*
 * Checks the preferences store against a real file in a folder of its own under the system's
 * temporary directory. A typical case sets values through the static functions, drops what is in
 * memory with Restart and reads back, so a passing read proves the value went through the file.
 * The cases about damage put the bad file in place first, then expect a logged error, default
 * values and a copy kept beside it. The store and the data paths are shared by the whole process,
 * so the fixture points them at an empty folder and reloads around each case.
 */
#include "platform/engine/app/Application.h"
#include "platform/engine/app/AtomicFile.h"
#include "platform/engine/prefs/Preferences.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Engine::Preferences;

class PreferencesTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two test runs at the same time apart. Cases of one run share the
        // path, so it is removed both before and after each of them.
        _root = fs::temp_directory_path() / ("ov-preferences-" + std::to_string(::getpid()));
        fs::remove_all(_root);
        // The paths are set before the reload, so that whatever is read next comes from this
        // case's empty folder and not from an earlier one.
        Engine::Application::SetDataPaths(_root / "data", _root / "cache");
        Preferences::Reload();
    }
    void TearDown() override {
        // Values still in memory are dropped here, or the next case could see them.
        Preferences::Reload();
        Engine::Application::Reset();
        fs::remove_all(_root);
    }

    fs::path file() const { return _root / "data" / std::string(Preferences::fileName); }

    // Whether a file beside the preferences file, named as damaged, holds exactly this content.
    bool KeptAside(const std::string& content) const {
        const std::string prefix = std::string(Preferences::fileName) + ".damaged-";
        // The iterator throws when the folder does not exist, so a caller must have had the data
        // folder created before asking.
        for (const auto& entry : fs::directory_iterator(file().parent_path())) {
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a prefix test; the rest of the name is left open.
            if (entry.path().filename().string().rfind(prefix, 0) == 0 &&
                Engine::ReadWholeFile(entry.path()) == content) {
                return true;
            }
        }
        return false;
    }

    // A new run: nothing stays in memory, the file is read again.
    static void Restart() { Preferences::Reload(); }

    fs::path _root;
};

TEST_F(PreferencesTest, MissingKeysGiveTheDefaults) {
    EXPECT_EQ(Preferences::GetInt("CheatAndDebug/Console"), 0);
    EXPECT_EQ(Preferences::GetInt("CheatAndDebug/Console", 7), 7);
    EXPECT_EQ(Preferences::GetFloat("f", 0.5f), 0.5f);
    EXPECT_EQ(Preferences::GetString("s", "none"), "none");
    EXPECT_FALSE(Preferences::HasKey("CheatAndDebug/Console"));
    // Reading must not create the file, not even when defaults are handed out.
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(PreferencesTest, ValuesSurviveARestart) {
    Preferences::SetInt("SaveCheatsControllerAll", 1);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString("name", "raft \"one\"\n");
    // The later write must win. The read below passes 1 as its default, so a 0 can only come from
    // the file.
    Preferences::SetInt("SaveCheatsControllerAll", 0);

    Restart();
    EXPECT_TRUE(Preferences::HasKey("SaveCheatsControllerAll"));
    EXPECT_EQ(Preferences::GetInt("SaveCheatsControllerAll", 1), 0);
    // 0.1 has no exact binary form, so exact equality here demands that enough digits are written
    // to give the same float back.
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("name"), "raft \"one\"\n");
}

TEST_F(PreferencesTest, AKeyHoldsOneKindAndOtherKindsReadTheDefault) {
    Preferences::SetInt("k", 5);
    // The stored 5 is not converted to 5.0; a read of another kind acts as if the key were
    // missing.
    EXPECT_EQ(Preferences::GetFloat("k", -1.0f), -1.0f);
    EXPECT_EQ(Preferences::GetString("k", "d"), "d");
    Preferences::SetString("k", "text");
    EXPECT_EQ(Preferences::GetInt("k", -1), -1);
    Restart();
    EXPECT_EQ(Preferences::GetString("k"), "text");
}

TEST_F(PreferencesTest, DeletionsArePersistedToo) {
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    Preferences::DeleteKey("a");
    // Deleting a key that does not exist must leave the others alone.
    Preferences::DeleteKey("never-set");
    Restart();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetInt("b"), 2);

    Preferences::DeleteAll();
    Restart();
    EXPECT_FALSE(Preferences::HasKey("b"));
}

TEST_F(PreferencesTest, DamagedFileIsLoggedAndIgnored) {
    const std::string damaged[] = {
        "{\"a\": {\"int\": 1}, \"b\": ", // cut off mid-write
        "[1, 2, 3]",                     // not an object
        "",                              // empty
    };
    for (const std::string& content : damaged) {
        ASSERT_TRUE(Engine::WriteFileAtomically(file(), content));
        // Without this the store would answer from what the previous round left in memory and
        // never look at the new file.
        Restart();
        // The capture opens after Restart, so the one expected error has to come from HasKey: the
        // file is loaded at first use, not by Reload.
        Log::Capture log;
        EXPECT_FALSE(Preferences::HasKey("a")) << content;
        EXPECT_EQ(log.Count(Log::Level::Error), 1u) << content;
        EXPECT_TRUE(KeptAside(content)) << content;

        // The store keeps working and replaces the damaged file.
        Preferences::SetInt("c", 3);
        Restart();
        EXPECT_EQ(Preferences::GetInt("c"), 3);
        Preferences::DeleteAll();
    }
}

TEST_F(PreferencesTest, DamagedEntriesAreSkippedAndTheOthersKept) {
    // The int range ends at 2147483647 and -2147483648. "huge" lies above it, "low" is one below
    // it, and "wrapped" is 2^64 - 1, which would turn into -1 if it were cut to 32 bits. "odd" is
    // a bare number where an object naming the kind is expected.
    const std::string content =
        R"({"good": {"int": 4}, "wrong": {"int": "four"}, "huge": {"int": 99999999999},)"
        R"( "wrapped": {"int": 18446744073709551615}, "low": {"int": -2147483649},)"
        R"( "odd": 3})";
    ASSERT_TRUE(Engine::WriteFileAtomically(file(), content));
    Log::Capture log;
    EXPECT_EQ(Preferences::GetInt("good"), 4);
    for (const char* key : {"wrong", "huge", "wrapped", "low", "odd"}) {
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
    }
    // One error for each of the five bad entries, all from the single load; the HasKey calls must
    // not log them again.
    EXPECT_EQ(log.Count(Log::Level::Error), 5u);
    // The next write drops the damaged entries; a copy keeps them.
    Preferences::SetInt("other", 1);
    EXPECT_TRUE(KeptAside(content));
}

TEST_F(PreferencesTest, NonFiniteFloatsReadBack) {
    // JSON numbers cannot express these three values, so the store needs another form for them
    // that it can also read back.
    const float values[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (const float value : values) {
        Preferences::SetFloat("Gain", value);
        Restart();
        ASSERT_TRUE(Preferences::HasKey("Gain")) << value;
        const float read = Preferences::GetFloat("Gain", 1.0f);
        // NaN is not equal to itself, so it needs its own test; the default of 1 would fail for
        // all three values.
        EXPECT_TRUE(std::isnan(value) ? std::isnan(read) : read == value) << value;
    }
}

// Loading must neither block on the FIFO nor read the device until memory runs out; whatever is
// there is kept aside and a regular file takes its place.
TEST_F(PreferencesTest, AnythingButARegularFileIsDamaged) {
    // Opening a FIFO for reading normally waits for a writer, and /dev/zero never reaches an end.
    const std::function<void(const fs::path&)> oddFiles[] = {
        [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
        [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
    };
    for (const auto& make : oddFiles) {
        fs::create_directories(file().parent_path());
        make(file());
        Restart();
        Log::Capture log;
        EXPECT_FALSE(Preferences::HasKey("a"));
        EXPECT_TRUE(log.Contains(Log::Level::Error, "is damaged and is ignored"));
        Preferences::SetInt("a", 2);
        Restart();
        EXPECT_EQ(Preferences::GetInt("a"), 2);
        // Takes away the regular file and the kept copy, since neither mkfifo nor create_symlink
        // can use a name that is already taken.
        fs::remove_all(file().parent_path());
    }
}

TEST_F(PreferencesTest, AFailedWriteStaysPendingUntilSaveWritesIt) {
    // A folder where the write's temporary file goes makes the write fail.
    fs::create_directories(_root / "data" / "Preferences.json.tmp");
    Log::Capture log;
    Preferences::SetInt("Coins", 3);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Can't write file"));
    fs::remove(_root / "data" / "Preferences.json.tmp");
    // No key changes after the failure, so Save itself must know that Coins is still unwritten. If
    // it wrote nothing, the Restart below would lose the 3.
    Preferences::Save();
    Restart();
    EXPECT_EQ(Preferences::GetInt("Coins"), 3);
}

TEST_F(PreferencesTest, APersistentFolderChangeReadsThatFolder) {
    Preferences::SetInt("here", 1);
    // Reload is not called here: the store has to notice by itself that the data folder changed,
    // in both directions.
    Engine::Application::SetDataPaths(_root / "elsewhere", _root / "cache");
    EXPECT_FALSE(Preferences::HasKey("here"));
    Engine::Application::SetDataPaths(_root / "data", _root / "cache");
    EXPECT_EQ(Preferences::GetInt("here"), 1);
}

// JSON has no form for bytes that are not UTF-8: a key or text holding them is refused with an error
// naming it, rather than stored changed (two keys differing only there would become one), and the
// store goes on saving everything else.
TEST_F(PreferencesTest, KeysAndTextsThatAreNotUtf8AreRefused) {
    Log::Capture log;
    // The literal is split because a hex escape swallows every hex digit after it, and the "a" of
    // "away" is one. The byte 0xff never occurs in UTF-8; the log shows it as the replacement
    // character, ef bf bd.
    EXPECT_NO_THROW(Preferences::SetString("Name", "Cast\xff"
                                                   "away"));
    EXPECT_NO_THROW(Preferences::SetInt("level-\xff", 3));
    EXPECT_NO_THROW(Preferences::SetFloat("level-\xfe", 0.5f));
    EXPECT_TRUE(log.Contains(Log::Level::Error,
                             "Preferences key \"Name\" is not set: its text \"Cast\xef\xbf\xbd"
                             "away\" is not valid UTF-8"));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Preferences key \"level-\xef\xbf\xbd\" is not set"));
    EXPECT_EQ(log.Count(Log::Level::Error), 3u);
    EXPECT_FALSE(Preferences::HasKey("Name"));
    EXPECT_FALSE(Preferences::HasKey("level-\xff"));
    EXPECT_NO_THROW(Preferences::SetInt("Coins", 7));
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("Coins"), 7);
    EXPECT_FALSE(Preferences::HasKey("Name"));
}

TEST_F(PreferencesTest, AFloatTooLargeForAFloatIsADamagedEntry) {
    fs::create_directories(_root / "data");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // first read. 1e300 is a valid double but far above the largest float, about 3.4e38.
    std::ofstream(_root / "data" / std::string(Preferences::fileName))
        << R"({"Speed": {"float": 1e300}, "Gain": {"float": -2.5}})";
    Log::Capture log;
    EXPECT_EQ(Preferences::GetFloat("Speed", 2.0f), 2.0f);
    EXPECT_EQ(Preferences::GetFloat("Gain"), -2.5f);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "the value of key Speed is damaged"));
}

} // namespace
