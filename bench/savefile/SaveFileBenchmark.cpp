// Cost of one durable save of a small value into a file that holds 50 keys, side by side with its peers
// on the same disk, in one folder:
//   - the save layer (write-through Save, with and without flushing to the device);
//   - SQLite (WAL, synchronous=FULL, one UPDATE in its own transaction) on a table of the same 50 keys;
//   - the floor of a durable in-place write: 2 KiB written at the start of a file, then fsync, and
//     the same with fdatasync (the layer's own flush).
// And the part of a save spent in memory: the layer's encode and seal of the 50 keys against one JSON
// dump of them plus one AES-256-GCM seal.
//
// The folder is OV_BENCH_FOLDER, or the system's temporary folder. Compare medians of interleaved
// runs:
//   bench_savefile --benchmark_enable_random_interleaving=true --benchmark_repetitions=10
//                  --benchmark_report_aggregates_only=true
#include "platform/savefile/Document.h"
#include "platform/savefile/Envelope.h"
#include "platform/savefile/SaveFile.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int keysInFile = 50;
const std::string changedKey = "SoftCurrencyAmount";

std::string KeyName(int index) {
    return "Key" + std::to_string(index);
}

// A fresh folder under OV_BENCH_FOLDER (or the temporary folder), removed with the object.
class BenchFolder {
public:
    BenchFolder() {
        const char* root = std::getenv("OV_BENCH_FOLDER");
        const std::filesystem::path parent =
            root != nullptr ? std::filesystem::path(root) : std::filesystem::temp_directory_path();
        std::string pattern = (parent / "ov-bench-savefile-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            _path = pattern;
        }
    }
    ~BenchFolder() {
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    bool valid() const { return !_path.empty(); }
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

void SaveLayer(benchmark::State& state) {
    BenchFolder folder;
    if (!folder.valid()) {
        state.SkipWithError("cannot make a folder");
        return;
    }
    SaveFile::LayerSettings settings =
        SaveFile::LayerSettings::FromFile(SaveFile::LayerSettings::DefaultSettingsFile(), folder.path());
    settings.fsync = state.range(0) != 0;
    SaveFile::Configure(settings);
    for (int i = 0; i < keysInFile - 1; ++i) {
        SaveFile::Save(KeyName(i), i * 1000);
    }
    int coins = 0;
    SaveFile::Save(changedKey, coins);
    for (auto _ : state) {
        SaveFile::Save(changedKey, ++coins);
    }
    state.SetLabel(settings.fsync ? "fdatasync" : "no flush");
    SaveFile::Configure(settings);
}

BENCHMARK(SaveLayer)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

bool Execute(sqlite3* database, const char* statement) {
    return sqlite3_exec(database, statement, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void Sqlite(benchmark::State& state) {
    BenchFolder folder;
    sqlite3* database = nullptr;
    if (!folder.valid() || sqlite3_open((folder.path() / "save.sqlite").c_str(), &database) != SQLITE_OK) {
        state.SkipWithError("cannot open the database");
        sqlite3_close(database);
        return;
    }
    bool ready = Execute(database, "PRAGMA journal_mode=WAL") &&
                 Execute(database, "PRAGMA synchronous=FULL") &&
                 Execute(database, "CREATE TABLE save (key TEXT PRIMARY KEY, value INTEGER)");
    for (int i = 0; ready && i < keysInFile; ++i) {
        const std::string key = i < keysInFile - 1 ? KeyName(i) : changedKey;
        const std::string insert =
            "INSERT INTO save VALUES ('" + key + "', " + std::to_string(i * 1000) + ")";
        ready = Execute(database, insert.c_str());
    }
    sqlite3_stmt* update = nullptr;
    if (!ready || sqlite3_prepare_v2(database, "UPDATE save SET value = ?1 WHERE key = ?2", -1, &update,
                                     nullptr) != SQLITE_OK) {
        state.SkipWithError("cannot set up the database");
        sqlite3_close(database);
        return;
    }
    sqlite3_bind_text(update, 2, changedKey.c_str(), -1, SQLITE_STATIC);
    int coins = 0;
    for (auto _ : state) {
        // Outside an explicit transaction each statement commits on its own.
        sqlite3_bind_int(update, 1, ++coins);
        if (sqlite3_step(update) != SQLITE_DONE) {
            state.SkipWithError("update failed");
            break;
        }
        sqlite3_reset(update);
    }
    state.SetLabel("WAL, synchronous=FULL");
    sqlite3_finalize(update);
    sqlite3_close(database);
}

BENCHMARK(Sqlite)->Unit(benchmark::kMicrosecond);

// Arg 0: one file and fsync; 1: one file and fdatasync; 2: two files written in turn and fdatasync
// (the layer's two slots).
void Floor(benchmark::State& state) {
    BenchFolder folder;
    std::vector<std::uint8_t> bytes(2048, 7);
    int files[2] = {-1, -1};
    bool ready = folder.valid();
    for (int slot = 0; ready && slot < 2; ++slot) {
        const std::filesystem::path path = folder.path() / ("floor.data" + std::to_string(slot));
        files[slot] = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ready = files[slot] >= 0 &&
                ::pwrite(files[slot], bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()) &&
                ::fsync(files[slot]) == 0;
    }
    const int mode = static_cast<int>(state.range(0));
    int slot = 0;
    for (auto _ : state) {
        if (!ready) {
            state.SkipWithError("cannot write the file");
            break;
        }
        ++bytes[0];
        const int file = files[slot];
        slot = mode == 2 ? 1 - slot : 0;
        ready = ::pwrite(file, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()) &&
                (mode == 0 ? ::fsync(file) : ::fdatasync(file)) == 0;
    }
    state.SetLabel(mode == 0   ? "2 KiB + fsync"
                   : mode == 1 ? "2 KiB + fdatasync"
                               : "2 KiB + fdatasync, 2 files");
    for (const int file : files) {
        if (file >= 0) {
            ::close(file);
        }
    }
}

BENCHMARK(Floor)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The layer's own work for one save, without the disk: the changed entry encoded, the document joined
// from the entries' encoded bytes and sealed with the file's cipher context.
void EncodeAndSeal(benchmark::State& state) {
    SaveFile::Document::Entries entries;
    std::map<std::string, std::string> encoded;
    const auto put = [&](const std::string& key, int value) {
        SaveFile::Document::Entry entry{SaveFile::Codec<int>::Tag(), SaveFile::Codec<int>::Encode(value)};
        encoded.insert_or_assign(key, SaveFile::Document::EncodeEntry(key, entry));
        entries.insert_or_assign(key, std::move(entry));
    };
    for (int i = 0; i < keysInFile - 1; ++i) {
        put(KeyName(i), i * 1000);
    }
    SaveFile::Envelope::Sealer sealer(SaveFile::Envelope::NewKey("benchmark", 1000));
    std::string text;
    std::vector<std::uint8_t> record;
    int coins = 0;
    std::uint64_t sequence = 0;
    for (auto _ : state) {
        put(changedKey, ++coins);
        SaveFile::Document::Join(encoded, text);
        sealer.Seal(text, ++sequence, record);
        benchmark::DoNotOptimize(record.data());
    }
    state.SetLabel(std::to_string(record.size()) + " bytes");
}

BENCHMARK(EncodeAndSeal)->Unit(benchmark::kMicrosecond);

// The peer: one JSON dump of the same 50 entries and one AES-256-GCM seal of it, done the plain way
// (a cipher context set up for the message).
void JsonDumpAndSeal(benchmark::State& state) {
    nlohmann::json document = nlohmann::json::object();
    for (int i = 0; i < keysInFile - 1; ++i) {
        document[KeyName(i)] = {{"type", "int"}, {"value", i * 1000}};
    }
    unsigned char key[32];
    unsigned char nonce[12];
    unsigned char tag[16];
    RAND_bytes(key, sizeof key);
    std::vector<unsigned char> sealed;
    int coins = 0;
    for (auto _ : state) {
        document[changedKey] = {{"type", "int"}, {"value", ++coins}};
        const std::string text = document.dump();
        sealed.resize(text.size());
        RAND_bytes(nonce, sizeof nonce);
        EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
        int written = 0;
        int finalWritten = 0;
        const bool done = EVP_EncryptInit_ex(context, EVP_aes_256_gcm(), nullptr, key, nonce) == 1 &&
                          EVP_EncryptUpdate(context, sealed.data(), &written,
                                            reinterpret_cast<const unsigned char*>(text.data()),
                                            static_cast<int>(text.size())) == 1 &&
                          EVP_EncryptFinal_ex(context, sealed.data() + written, &finalWritten) == 1 &&
                          EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, sizeof tag, tag) == 1;
        EVP_CIPHER_CTX_free(context);
        if (!done) {
            state.SkipWithError("seal failed");
            break;
        }
        benchmark::DoNotOptimize(sealed.data());
    }
}

BENCHMARK(JsonDumpAndSeal)->Unit(benchmark::kMicrosecond);

} // namespace
