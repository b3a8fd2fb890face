/*
 * Runs the save layer through its public calls against real files: slot order, damaged, torn,
 * empty and odd files, the first format, failed writes and their retries, deleted folders and
 * backups. The usual path is to save values, change files on disk behind the layer's back, call
 * Restart so that the next Load has to read the disk and not memory, and then compare values, log
 * messages and the files left behind. Changes to the fixture's settings are likewise followed by
 * Restart before they are relied on. Two suites repeat one body for each kind of damage and each
 * kind of odd file.
 */
#include "platform/savefile/tests/SaveFileFixture.h"

#include "platform/savefile/Envelope.h"

#include <functional>
#include <sys/stat.h>

namespace SaveFileTests {
namespace {

using FileSafetyTest = SaveFileFixture;
using Bytes = std::vector<std::uint8_t>;

// The same value is saved twice so that the two records have equal length and can be compared byte
// by byte, one in each slot.
TEST_F(FileSafetyTest, EveryWriteSealsAFreshNonceUnderTheFilesOneSalt) {
    SaveFile::Save("a", 1);
    SaveFile::Save("a", 1);
    const Bytes first = ReadBytes(PathOf("SaveFile.data"));
    const Bytes second = ReadBytes(PathOf("SaveFile.data.2"));
    ASSERT_EQ(first.size(), second.size());
    const std::size_t saltStart = 12;
    const std::size_t nonceStart = saltStart + SaveFile::Envelope::saltSize;
    EXPECT_TRUE(std::equal(first.begin(), first.begin() + nonceStart, second.begin()));
    // One salt means one key for both records, so the nonce is what has to differ between them.
    EXPECT_FALSE(
        std::equal(first.begin() + nonceStart, first.begin() + nonceStart + 12, second.begin() + nonceStart));
    EXPECT_EQ(std::string(first.begin(), first.begin() + 4), "OVSF");
    EXPECT_EQ(VersionOf(PathOf("SaveFile.data")), SaveFile::Envelope::slotFormatVersion);
}

// Record 1 creates the first slot, record 2 the second, and record 3 goes over record 1. At each
// step the slot not being written must stay the same byte for byte.
TEST_F(FileSafetyTest, WritesGoToTheTwoSlotsInTurn) {
    SaveFile::Save("a", 1);
    EXPECT_FALSE(std::filesystem::exists(PathOf("SaveFile.data.2")));
    const Bytes first = ReadBytes(PathOf("SaveFile.data"));
    SaveFile::Save("a", 2);
    EXPECT_EQ(ReadBytes(PathOf("SaveFile.data")), first);
    const Bytes second = ReadBytes(PathOf("SaveFile.data.2"));
    SaveFile::Save("a", 3);
    EXPECT_NE(ReadBytes(PathOf("SaveFile.data")), first);
    EXPECT_EQ(ReadBytes(PathOf("SaveFile.data.2")), second);
    EXPECT_FALSE(std::filesystem::exists(PathOf("SaveFile.data.prev")));
    // Both slots now hold good records, 2 and 3, so the load has to choose by sequence number.
    Restart();
    EXPECT_EQ(SaveFile::Load("a", 0), 3);
}

// A record written in place over a longer one leaves the longer one's last bytes behind it.
TEST_F(FileSafetyTest, ARecordShorterThanItsSlotReadsBack) {
    // The long "x" record goes to the first slot and the "y" record to the second, so "short"
    // lands over the "x" record, whose tail stays behind it.
    SaveFile::Save("name", std::string(500, 'x'));
    SaveFile::Save("name", std::string(500, 'y'));
    SaveFile::Save("name", std::string("short"));
    Restart();
    EXPECT_EQ(SaveFile::Load("name", std::string()), "short");
}

TEST_F(FileSafetyTest, AWriteKilledBeforeItsRenameLosesNothing) {
    SaveFile::Save("coins", 10);
    SaveFile::Save("level", 3);
    // The process died after writing the temporary file (here: half of it) and before the rename.
    const Bytes complete = ReadBytes(PathOf("SaveFile.data"));
    // The leftover is cut to 30 bytes, so taking anything from it would lose the saved values.
    WriteBytes(PathOf("SaveFile.data.tmp"), Bytes(complete.begin(), complete.begin() + 30));

    Log::Capture log;
    Restart();
    EXPECT_EQ(SaveFile::Load("coins", 0), 10);
    EXPECT_EQ(SaveFile::Load("level", 0), 3);
    EXPECT_FALSE(std::filesystem::exists(PathOf("SaveFile.data.tmp")));
    // Discarding the leftover is logged as a warning, not an error, because no saved value was
    // lost.
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
    SaveFile::Save("coins", 11);
    Restart();
    EXPECT_EQ(SaveFile::Load("coins", 0), 11);
}

// One way to spoil a slot's bytes. The name becomes part of the test's name, so it must be unique
// and made of letters, digits and underscores.
struct Damage {
    const char* name;
    std::function<void(Bytes&)> apply;
};

// GoogleTest finds this by argument-dependent lookup and shows the name in failure messages in
// place of the struct's raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedFileTest : public SaveFileFixture, public ::testing::WithParamInterface<Damage> {};

// The damage hits the second slot, which holds the newest record with both keys. Falling back to
// record 1 therefore gives coins 10 but level as its default.
TEST_P(DamagedFileTest, IsKeptAsideAndTheOtherSlotIsUsed) {
    SaveFile::Save("coins", 10);
    SaveFile::Save("level", 3); // the first slot holds coins only
    const std::filesystem::path file = PathOf("SaveFile.data.2");
    Bytes damaged = ReadBytes(file);
    GetParam().apply(damaged);
    WriteBytes(file, damaged);

    Log::Capture log;
    Restart();
    EXPECT_EQ(SaveFile::Load("coins", 0), 10);
    EXPECT_EQ(SaveFile::Load("level", 0), 0);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Save file SaveFile.data cannot be read"));
    const auto aside = FilesBeside(file, ".damaged-");
    // The damaged bytes must survive unchanged under the new name, and the save below must not
    // touch them although it writes to the slot's old path.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), damaged);

    SaveFile::Save("level", 4);
    EXPECT_EQ(ReadBytes(aside[0]), damaged);
    Restart();
    EXPECT_EQ(SaveFile::Load("coins", 0), 10);
    EXPECT_EQ(SaveFile::Load("level", 0), 4);
}

// Each change leaves some bytes in the file. An empty file would count as a slot never written and
// would not be moved aside.
INSTANTIATE_TEST_SUITE_P(Damages, DamagedFileTest,
                         ::testing::Values(Damage{"Truncated", [](Bytes& b) { b.resize(b.size() / 2); }},
                                           Damage{"TruncatedToHeader", [](Bytes& b) { b.resize(20); }},
                                           Damage{"CipherTextFlipped",
                                                  [](Bytes& b) { b[b.size() / 2 + 20] ^= 0x01; }},
                                           Damage{"TagFlipped", [](Bytes& b) { b.back() ^= 0x80; }},
                                           Damage{"SaltChanged", [](Bytes& b) { b[13] ^= 0x10; }},
                                           Damage{"VersionChanged", [](Bytes& b) { b[4] = 9; }},
                                           Damage{"HugeKeyRounds", [](Bytes& b) { b[11] = 0xFF; }},
                                           Damage{"LengthChanged", [](Bytes& b) { b[48] ^= 0x01; }},
                                           Damage{"SequenceChanged", [](Bytes& b) { b[40] ^= 0x01; }},
                                           Damage{"NotASaveFile", [](Bytes& b) { b.assign(100, 'x'); }}),
                         [](const ::testing::TestParamInfo<Damage>& damage) { return damage.param.name; });

// With neither slot readable and no ".prev" copy beside them, loading has no source left and the
// default is returned.
TEST_F(FileSafetyTest, BothSlotsDamagedFallsBackToTheDefaultsAndKeepsBoth) {
    SaveFile::Save("coins", 10);
    SaveFile::Save("coins", 20);
    const std::filesystem::path file = PathOf("SaveFile.data");
    WriteBytes(file, Bytes(80, 1));
    WriteBytes(PathOf("SaveFile.data.2"), Bytes(80, 2));

    Log::Capture log;
    Restart();
    EXPECT_EQ(SaveFile::Load("coins", 0), 0);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "starts again from the defaults"));
    // Each slot is kept under a name built from its own file name, so one does not replace the
    // other.
    EXPECT_EQ(FilesBeside(file, ".damaged-").size(), 1u);
    EXPECT_EQ(FilesBeside(PathOf("SaveFile.data.2"), ".damaged-").size(), 1u);
    // Nothing readable is left to continue from, so this save starts over with a new key and
    // record 1 in the first slot.
    SaveFile::Save("coins", 1);
    Restart();
    EXPECT_EQ(SaveFile::Load("coins", 0), 1);
}

// A write cut short at any byte of the header, or torn anywhere, leaves the slot before it in use.
TEST_F(FileSafetyTest, ATornWriteFallsBackToTheOtherSlot) {
    const std::filesystem::path newest = PathOf("SaveFile.data.2");
    // Each round needs a fresh pair of records, since the load before it moved the damaged slot
    // aside. Restart follows the deletion so that nothing is kept in memory from the last round.
    const auto writeBoth = [&] {
        std::filesystem::remove_all(base);
        std::filesystem::create_directories(base);
        Restart();
        SaveFile::Save("coins", 10);
        SaveFile::Save("coins", 11);
    };
    // The torn slot held 11, so 10 shows that the older record was used; the default of 0 would
    // mean that both were lost.
    const auto expectTheOlderSlot = [&](const std::string& damage) {
        Restart();
        EXPECT_EQ(SaveFile::Load("coins", 0), 10) << damage;
    };
    writeBoth();
    // Only the length is used, as the limit of the truncation loop below.
    const Bytes whole = ReadBytes(newest);
    for (std::size_t offset = 0; offset < SaveFile::Envelope::slotHeaderSize; ++offset) {
        writeBoth();
        Bytes flipped = ReadBytes(newest);
        // Flipping one bit changes the byte whatever its value, so no round passes on an undamaged
        // file.
        flipped[offset] ^= 0x20;
        WriteBytes(newest, flipped);
        expectTheOlderSlot("byte " + std::to_string(offset) + " flipped");
    }
    // Tries every length up to 64 and then every seventh: 63, 64, 71, 78. Length 0 is the empty
    // slot. The full length is left out, as that record is whole and would load as 11.
    for (std::size_t size = 0; size < whole.size(); size += size < 64 ? 1 : 7) {
        writeBoth();
        std::filesystem::resize_file(newest, size);
        expectTheOlderSlot("truncated to " + std::to_string(size));
    }
}

// Files written before the two slots: one record filling the file and its last good copy beside it.
TEST_F(FileSafetyTest, AFileOfTheFirstFormatLoadsAndIsRewrittenInTheNewForm) {
    const std::filesystem::path file = PathOf("SaveFile.data");
    WriteFirstFormatFile(file, {{"coins", IntEntry(10)}, {"level", IntEntry(3)}});
    // The older copy holds 9, so loading 10 shows that the main file was preferred to it.
    WriteFirstFormatFile(PathOf("SaveFile.data.prev"), {{"coins", IntEntry(9)}});
    ASSERT_EQ(VersionOf(file), SaveFile::Envelope::formatVersion);

    Log::Capture log;
    Restart();
    EXPECT_EQ(SaveFile::Load("coins", 0), 10);
    // The old file counts as the first slot, so this save goes to the second and leaves the old
    // file whole until the new record is written. Only then is the ".prev" copy removed.
    SaveFile::Save("level", 4);
    EXPECT_EQ(VersionOf(PathOf("SaveFile.data.2")), SaveFile::Envelope::slotFormatVersion);
    EXPECT_FALSE(std::filesystem::exists(PathOf("SaveFile.data.prev")));
    // Now an old-format slot and a new-format one lie side by side, and level 4 instead of 3 shows
    // that the new one wins.
    Restart();
    EXPECT_EQ(SaveFile::Load("level", 0), 4);
    // The second save goes over the old file itself, which leaves both slots in the new form.
    SaveFile::Save("level", 5);
    EXPECT_EQ(VersionOf(file), SaveFile::Envelope::slotFormatVersion);
    Restart();
    EXPECT_EQ(SaveFile::Load("coins", 0), 10);
    EXPECT_EQ(SaveFile::Load("level", 0), 5);
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
}

TEST_F(FileSafetyTest, ADamagedFileOfTheFirstFormatIsRestoredFromItsLastGoodCopy) {
    const std::filesystem::path file = PathOf("SaveFile.data");
    // There is no second slot here, so the ".prev" copy is the only source of the value.
    WriteBytes(file, Bytes(90, 7));
    WriteFirstFormatFile(PathOf("SaveFile.data.prev"), {{"coins", IntEntry(10)}});

    Log::Capture log;
    Restart();
    EXPECT_EQ(SaveFile::Load("coins", 0), 10);
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "was restored from its last good copy"));
    EXPECT_EQ(FilesBeside(file, ".damaged-").size(), 1u);
    // The run ends here without another save.
    Restart();
    // The first load wrote the restored contents back and removed the ".prev" copy, so this one
    // depends on the file written then.
    EXPECT_EQ(SaveFile::Load("coins", 0), 10);
}

// A damaged file is restored from its last good copy; the restored values must survive a run that
// ends before anything else is saved, and the writes after that must not discard them.
TEST_F(FileSafetyTest, AFileRestoredFromItsLastGoodCopyStaysRestoredInTheNextRun) {
    SaveFile::Save("coins", 10);
    SaveFile::Save("level", 3); // the previous copy holds coins only
    const std::filesystem::path file = PathOf("SaveFile.data");
    // The second slot holds the newer record with both keys, so the values are read from there
    // once the first slot is moved aside.
    WriteBytes(file, Bytes(90, 7));

    Restart();
    ASSERT_EQ(SaveFile::Load("coins", 0), 10);
    // The run ends here (quit or crash) without another save.
    Restart();
    EXPECT_EQ(SaveFile::Load("coins", 0), 10);
    // Two saves write both slots again, so coins has to be carried along in each new record.
    SaveFile::Save("level", 5);
    SaveFile::Save("level", 6);
    Restart();
    EXPECT_EQ(SaveFile::Load("coins", 0), 10);
    EXPECT_EQ(SaveFile::Load("level", 0), 6);
}

// The salt is unchanged but the derived key differs, so the record does not open and is treated
// like a damaged one: the default is returned and the file is moved aside, not overwritten.
TEST_F(FileSafetyTest, AWrongPasswordFailsCleanly) {
    SaveFile::Save("coins", 10, SaveFile::FileSettings("Saves/App.data"));
    settings.password += "-other";
    Log::Capture log;
    Restart();
    EXPECT_EQ(SaveFile::Load("coins", 0, SaveFile::FileSettings("Saves/App.data")), 0);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Save file Saves/App.data cannot be read"));
    EXPECT_EQ(FilesBeside(PathOf("Saves/App.data"), ".damaged-").size(), 1u);
}

TEST_F(FileSafetyTest, AFailedWriteIsLoggedAndWrittenWithTheNextSave) {
    const SaveFile::FileSettings app("Saves/App.data");
    // A plain file where the folder should be makes every write into it fail.
    WriteBytes(PathOf("Saves"), Bytes{1});
    Log::Capture log;
    EXPECT_NO_THROW(SaveFile::Save("FirstRun", 5, app));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Could not write save file Saves/App.data"));
    // The value is served from memory although nothing has reached the disk.
    EXPECT_EQ(SaveFile::Load("FirstRun", 0, app), 5);

    std::filesystem::remove(PathOf("Saves"));
    // Saving a different key writes the whole contents, so the FirstRun value that failed earlier
    // goes to disk with it.
    SaveFile::Save("LastRunAppVersion", std::string("1.2"), app);
    Restart();
    EXPECT_EQ(SaveFile::Load("FirstRun", 0, app), 5);
    EXPECT_EQ(SaveFile::Load("LastRunAppVersion", std::string(), app), "1.2");
}

TEST_F(FileSafetyTest, AFailedWriteIsRetriedWithoutAnotherSave) {
    const SaveFile::FileSettings app("Saves/App.data");
    // With no interval a failed write is due again at once, so any use of the layer tries it.
    settings.retryInterval = std::chrono::milliseconds(0);
    Restart();
    WriteBytes(PathOf("Saves"), Bytes{1});
    Log::Capture log;
    SaveFile::Save("FirstRun", 5, app);
    SaveFile::Save("Level", 2);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Could not write save file Saves/App.data"));
    // The plain file still blocks the folder, so the flush fails too and reports that something is
    // pending.
    EXPECT_FALSE(SaveFile::WritePending());

    std::filesystem::remove(PathOf("Saves"));
    // The layer's next use, of any file, writes the pending one once the interval has passed.
    EXPECT_EQ(SaveFile::Load("Level", 0), 2);
    // Checked before the restart and before the file is used again, so the write can only have
    // come from loading a key of the default file.
    EXPECT_TRUE(std::filesystem::exists(PathOf("Saves/App.data")));
    Restart();
    EXPECT_EQ(SaveFile::Load("FirstRun", 0, app), 5);
}

TEST_F(FileSafetyTest, PendingWritesWaitForTheRetryIntervalOrAnExplicitFlush) {
    const SaveFile::FileSettings app("Saves/App.data");
    // An hour cannot pass during the test, so a write that appears early did not wait for the
    // interval.
    settings.retryInterval = std::chrono::hours(1);
    Restart();
    WriteBytes(PathOf("Saves"), Bytes{1});
    SaveFile::Save("FirstRun", 5, app);
    std::filesystem::remove(PathOf("Saves"));

    // The obstacle is gone and a write would succeed, yet neither an explicit retry nor a save to
    // another file may write the pending one before it is due.
    SaveFile::RetryPendingWrites();
    SaveFile::Save("Level", 2);
    EXPECT_FALSE(std::filesystem::exists(PathOf("Saves/App.data")));
    // What the application does when it quits or is paused.
    EXPECT_TRUE(SaveFile::WritePending());
    Restart();
    EXPECT_EQ(SaveFile::Load("FirstRun", 0, app), 5);
}

// The refused key must leave no trace in memory, or it would spoil each later write of the same
// file.
TEST_F(FileSafetyTest, AKeyThatIsNotUtf8IsRefusedAndTheFileStaysWritable) {
    Log::Capture log;
    SaveFile::Save("coins\xff", 1);
    // The stray byte appears in the message as the Unicode replacement character, EF BF BD in
    // UTF-8.
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Key \"coins\xef\xbf\xbd\" is not saved to SaveFile.data"));
    EXPECT_FALSE(SaveFile::KeyExists("coins\xff"));
    SaveFile::Save("coins", 7);
    // The one error is that of the refused key; saving the good key adds none.
    EXPECT_EQ(log.Count(Log::Level::Error), 1u);
    Restart();
    EXPECT_EQ(SaveFile::Load("coins", 0), 7);
}

// The run that moved a damaged file of the first format aside and restored its last good copy ended
// before the restored contents were written back (a kill, or a full disk).
TEST_F(FileSafetyTest, AMissingFileWithALastGoodCopyLoadsThatCopy) {
    WriteFirstFormatFile(PathOf("SaveFile.data.prev"), {{"coins", IntEntry(10)}});

    Log::Capture log;
    Restart();
    EXPECT_EQ(SaveFile::Load("coins", 0), 10);
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "Save file SaveFile.data is missing; its last good copy"));
    // The copy is written back while loading, before any save is made.
    EXPECT_TRUE(std::filesystem::exists(PathOf("SaveFile.data")));
    // The restored record is 1 in the first slot, so these two saves become 2 in the second and 3
    // in the first, and coins has to be in both.
    SaveFile::Save("level", 5);
    SaveFile::Save("level", 6);
    Restart();
    EXPECT_EQ(SaveFile::Load("coins", 0), 10);
    EXPECT_EQ(SaveFile::Load("level", 0), 6);
}

// The run ended between creating a slot file and its first write: the empty file is no damage.
TEST_F(FileSafetyTest, ASlotFileCreatedButNeverWrittenIsAnAbsentSlot) {
    struct Case {
        const char* emptySlot;
        int saved; // what the other slot holds, 0 for nothing
    };
    // The first case has an empty first slot and nothing saved, the second an empty second slot
    // beside a good record. The 0 doubles as the default that Load returns when nothing is stored.
    for (const Case& c : {Case{"SaveFile.data", 0}, Case{"SaveFile.data.2", 10}}) {
        SCOPED_TRACE(c.emptySlot);
        std::filesystem::remove_all(base);
        std::filesystem::create_directories(base);
        Restart();
        if (c.saved != 0) {
            SaveFile::Save("coins", c.saved);
        }
        WriteBytes(PathOf(c.emptySlot), {});

        Log::Capture log;
        Restart();
        EXPECT_EQ(SaveFile::Load("coins", 0), c.saved);
        EXPECT_EQ(log.Count(Log::Level::Error), 0u);
        // The empty slot must pass without a warning as well, since nothing was lost.
        EXPECT_EQ(log.Count(Log::Level::Warning), 0u);
        EXPECT_TRUE(FilesBeside(PathOf(c.emptySlot), ".damaged-").empty());
        // Two saves reach both slots, the empty one among them, whichever of the two it was.
        SaveFile::Save("coins", 12);
        SaveFile::Save("level", 2);
        Restart();
        EXPECT_EQ(SaveFile::Load("coins", 0), 12);
        EXPECT_EQ(SaveFile::Load("level", 0), 2);
    }
}

// Puts something other than a regular file at the path where a save file belongs.
struct OddFile {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

void PrintTo(const OddFile& odd, std::ostream* out) {
    *out << odd.name;
}

class OddFileTest : public SaveFileFixture, public ::testing::WithParamInterface<OddFile> {};

// Loading must neither block on the FIFO nor read the device until memory runs out, and no save may
// follow a link out of its folder.
TEST_P(OddFileTest, IsTakenAsDamagedAndKeptAside) {
    const std::filesystem::path file = PathOf("Saves/App.data");
    // Only the parent folder is made here, because the path itself must be free for the FIFO, link
    // or folder.
    std::filesystem::create_directories(file.parent_path());
    GetParam().make(file);

    Log::Capture log;
    // No restart is needed: the layer has not used this file yet, so this load is its first look
    // at the path.
    EXPECT_EQ(SaveFile::Load("coins", 0, SaveFile::FileSettings("Saves/App.data")), 0);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Save file Saves/App.data cannot be read"));
    EXPECT_EQ(FilesBeside(file, ".damaged-").size(), 1u);
    // With the odd file moved aside, the save has to create a file of its own at the path and read
    // back after a restart.
    SaveFile::Save("coins", 3, SaveFile::FileSettings("Saves/App.data"));
    Restart();
    EXPECT_EQ(SaveFile::Load("coins", 0, SaveFile::FileSettings("Saves/App.data")), 3);
    // For the link into the other folder this shows that neither loading nor saving created its
    // target.
    EXPECT_FALSE(std::filesystem::exists(PathOf("Elsewhere/App.data")));
}

INSTANTIATE_TEST_SUITE_P(
    OddFiles, OddFileTest,
    ::testing::Values(
        OddFile{"Fifo", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        OddFile{"LinkToDevZero",
                [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        OddFile{"Folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
        OddFile{"DanglingLinkIntoAnotherFolder",
                [](const std::filesystem::path& p) {
                    // Two steps up from "Saves/App.data" is the base folder, so the link leads to
                    // a folder beside "Saves".
                    const std::filesystem::path elsewhere = p.parent_path().parent_path() / "Elsewhere";
                    // The target's folder exists, so creating a file through the link would
                    // succeed; that is the case the test has to rule out.
                    std::filesystem::create_directory(elsewhere);
                    std::filesystem::create_symlink(elsewhere / "App.data", p);
                }},
        OddFile{"DanglingLinkIntoNothing",
                [](const std::filesystem::path& p) {
                    // Here the target's folder is missing as well, so opening through the link
                    // could not even create a file.
                    std::filesystem::create_symlink("/nonexistent/App.data", p);
                }}),
    [](const ::testing::TestParamInfo<OddFile>& odd) { return odd.param.name; });

TEST_F(FileSafetyTest, AFileDeletedFromOutsideIsForgotten) {
    const SaveFile::FileSettings app("Saves/App.data");
    SaveFile::Save("FirstRun", 1, app);
    SaveFile::Save("Level", 4);
    std::filesystem::remove_all(PathOf("Saves"));
    // This first use after the deletion notices that the newest slot is gone and drops the values
    // held in memory.
    EXPECT_FALSE(SaveFile::KeyExists("FirstRun", app));
    // The new file must hold this key alone. Had the old values been kept in memory, the save
    // would have written FirstRun back.
    SaveFile::Save("LastRunAppVersion", std::string("2.0"), app);
    Restart();
    EXPECT_FALSE(SaveFile::KeyExists("FirstRun", app));
    EXPECT_EQ(SaveFile::Load("LastRunAppVersion", std::string(), app), "2.0");
    EXPECT_EQ(SaveFile::Load("Level", 0), 4);
}

// The wipe of a folder of save files: the files in it are gone from disk and from memory, the default
// file and the files beside the folder are kept, and nothing of the gone files is written back.
TEST_F(FileSafetyTest, ADeletedFolderTakesItsFilesAndTheirPendingWritesWithIt) {
    const SaveFile::FileSettings app("Saves/App.data");
    // The name starts with the same letters as the deleted folder but lies outside it, so its file
    // must survive.
    const SaveFile::FileSettings beside("SavesOld/App.data");
    SaveFile::Save("FirstRun", 1, app);
    // A file in a folder further down must be forgotten along with those directly inside.
    SaveFile::Save("Coins", 7, SaveFile::FileSettings("Saves/Inner/Wallet.data"));
    SaveFile::Save("FirstRun", 2, beside);
    SaveFile::Save("Level", 4);
    EXPECT_TRUE(SaveFile::DeleteFolder("Saves"));
    EXPECT_FALSE(std::filesystem::exists(PathOf("Saves")));
    EXPECT_FALSE(SaveFile::KeyExists("FirstRun", app));
    EXPECT_FALSE(SaveFile::KeyExists("Coins", SaveFile::FileSettings("Saves/Inner/Wallet.data")));
    EXPECT_EQ(SaveFile::Load("FirstRun", 0, beside), 2);
    EXPECT_EQ(SaveFile::Load("Level", 0), 4);
    EXPECT_FALSE(SaveFile::DeleteFolder("Saves")); // already gone

    // A write that failed into the folder is not written again once the folder is deleted.
    WriteBytes(PathOf("Saves"), Bytes{1});
    Log::Capture log;
    SaveFile::Save("FirstRun", 5, app);
    // The path is a plain file at this point; it is removed all the same and the call reports
    // success.
    EXPECT_TRUE(SaveFile::DeleteFolder("Saves"));
    // True because the file with the failed write was forgotten, not because it was written.
    EXPECT_TRUE(SaveFile::WritePending());
    EXPECT_FALSE(std::filesystem::exists(PathOf("Saves")));
    // Saving again after the wipe creates the folder anew, and the record must not contain the
    // FirstRun value whose write had failed.
    SaveFile::Save("LastRunAppVersion", std::string("2.0"), app);
    Restart();
    EXPECT_FALSE(SaveFile::KeyExists("FirstRun", app));
    EXPECT_EQ(SaveFile::Load("LastRunAppVersion", std::string(), app), "2.0");

    // Only folders below the base folder.
    for (const char* outside : {"..", "../Saves", "/tmp", "", ".", "Saves/.."}) {
        EXPECT_FALSE(SaveFile::DeleteFolder(outside)) << outside;
    }
    // Had "." or "Saves/.." been accepted, the default file would have gone with the base folder.
    EXPECT_EQ(SaveFile::Load("Level", 0), 4);
}

TEST_F(FileSafetyTest, ABackupCopiesTheDefaultFile) {
    // Nothing has been written yet, so there is no newest record to copy.
    EXPECT_FALSE(SaveFile::CreateBackup());
    SaveFile::Save("a", 1);
    EXPECT_TRUE(SaveFile::CreateBackup());
    // After a single save the newest record is in the first slot, so the backup has to match that
    // file.
    EXPECT_EQ(ReadBytes(PathOf("SaveFile.data.bak")), ReadBytes(PathOf("SaveFile.data")));
}

TEST_F(FileSafetyTest, WritesWithFsyncBehaveTheSame) {
    // Two saves under this setting write each slot once, inside a folder that the first save has
    // to create.
    settings.fsync = true;
    Restart();
    SaveFile::Save("a", 1, SaveFile::FileSettings("Saves/App.data"));
    SaveFile::Save("a", 2, SaveFile::FileSettings("Saves/App.data"));
    Restart();
    EXPECT_EQ(SaveFile::Load("a", 0, SaveFile::FileSettings("Saves/App.data")), 2);
}

TEST_F(FileSafetyTest, ThePasswordIsNeverLogged) {
    Log::Capture log;
    SaveFile::Save("a", 1);
    // Damage makes the next load log errors, which gives the check at the end messages to search.
    WriteBytes(PathOf("SaveFile.data"), Bytes(90, 3));
    Restart();
    SaveFile::Load("a", 0);
    settings.password += "x";
    Restart();
    SaveFile::Save("a", 2);
    // Without any message the loop below would pass without checking anything.
    ASSERT_FALSE(log.entries().empty());
    for (const Log::Entry& entry : log.entries()) {
        // Searching for the password's first characters also catches a message that holds only a
        // part of it.
        EXPECT_EQ(entry.message.find(settings.password.substr(0, 12)), std::string::npos) << entry.message;
    }
}

} // namespace
} // namespace SaveFileTests
