#include "platform/savefile/tests/SaveFileFixture.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace SaveFileTests {
namespace {

using KilledSaveTest = SaveFileFixture;

constexpr int keysInFile = 50;

// Reads one int from the pipe; false at its end.
bool ReadInt(int descriptor, int& value) {
    std::size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(&value);
    while (got < sizeof value) {
        const ssize_t result = ::read(descriptor, bytes + got, sizeof value - got);
        if (result < 0 && errno == EINTR) {
            continue;
        }
        if (result <= 0) {
            return false;
        }
        got += static_cast<std::size_t>(result);
    }
    return true;
}

void WriteInt(int descriptor, int value) {
    if (::write(descriptor, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) {
        ::_exit(3);
    }
}

// A child that fills the file, then saves 1, 2, 3, ... under "coins" and acknowledges each save on the
// pipe once it returned, until it is killed.
pid_t StartSaving(const SaveFile::LayerSettings& settings, int acknowledgements) {
    const pid_t child = ::fork();
    if (child != 0) {
        return child;
    }
    SaveFile::Configure(settings);
    for (int i = 0; i < keysInFile; ++i) {
        SaveFile::Save("Key" + std::to_string(i), i);
    }
    for (int coins = 1;; ++coins) {
        SaveFile::Save("coins", coins);
        WriteInt(acknowledgements, coins);
    }
}

// What a new run reads: "coins", or -1 when any other key is lost.
int LoadInAFreshProcess(const SaveFile::LayerSettings& settings) {
    int channel[2];
    if (::pipe(channel) != 0) {
        return -2;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        SaveFile::Configure(settings);
        int result = SaveFile::Load("coins", 0);
        for (int i = 0; i < keysInFile; ++i) {
            if (SaveFile::Load("Key" + std::to_string(i), -1) != i) {
                result = -1;
            }
        }
        WriteInt(channel[1], result);
        ::_exit(0);
    }
    ::close(channel[1]);
    int loaded = -2;
    ReadInt(channel[0], loaded);
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    return loaded;
}

// Killed at many moments of a save-heavy run, the next run reads the last acknowledged value or the one
// after it (the save that was under way), never an older one and never the defaults.
TEST_F(KilledSaveTest, TheNextRunReadsTheLastAcknowledgedSaveOrTheOneUnderWay) {
    for (int moment = 0; moment < 40; ++moment) {
        std::filesystem::remove_all(base);
        std::filesystem::create_directories(base);
        int acknowledgements[2];
        ASSERT_EQ(::pipe(acknowledgements), 0);
        const pid_t child = StartSaving(settings, acknowledgements[1]);
        ASSERT_GT(child, 0);
        ::close(acknowledgements[1]);

        // Let a few saves through, then kill at a moment that moves by a few microseconds each time.
        int last = 0;
        for (int value = 0; last < 1 + moment % 5 && ReadInt(acknowledgements[0], value);) {
            last = value;
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(moment * 7 % 150);
        while (std::chrono::steady_clock::now() < until) {
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        for (int value = 0; ReadInt(acknowledgements[0], value);) {
            last = value;
        }
        ::close(acknowledgements[0]);

        const int loaded = LoadInAFreshProcess(settings);
        EXPECT_TRUE(loaded == last || loaded == last + 1)
            << "moment " << moment << ": acknowledged " << last << ", loaded " << loaded;
    }
}

} // namespace
} // namespace SaveFileTests
