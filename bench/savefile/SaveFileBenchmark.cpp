// Cost of one write-through save of a small value into a save file that holds 50 keys, with and
// without flushing the file and its folder to the device.
#include "platform/savefile/Document.h"
#include "platform/savefile/Envelope.h"
#include "platform/savefile/SaveFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

constexpr int keysInFile = 50;

void WriteThroughSave(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ov-bench-savefile-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    const std::filesystem::path base = pattern;
    SaveFile::LayerSettings settings =
        SaveFile::LayerSettings::FromFile(SaveFile::LayerSettings::DefaultSettingsFile(), base);
    settings.fsync = state.range(0) != 0;
    SaveFile::Configure(settings);
    for (int i = 0; i < keysInFile; ++i) {
        SaveFile::Save("Key" + std::to_string(i), i * 1000);
    }

    int coins = 0;
    const std::string key = "SoftCurrencyAmount";
    for (auto _ : state) {
        SaveFile::Save(key, ++coins);
    }
    state.SetLabel(settings.fsync ? "fsync" : "no fsync");

    SaveFile::Configure(settings);
    std::error_code error;
    std::filesystem::remove_all(base, error);
}

BENCHMARK(WriteThroughSave)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The share of a save spent in memory: encoding the 50 keys and sealing them, without the disk.
void EncodeAndSeal(benchmark::State& state) {
    SaveFile::Document::Entries entries;
    for (int i = 0; i < keysInFile; ++i) {
        entries["Key" + std::to_string(i)] = {SaveFile::Codec<int>::Tag(),
                                              SaveFile::Codec<int>::Encode(i * 1000)};
    }
    const SaveFile::Envelope::Key key = SaveFile::Envelope::NewKey("benchmark", 1000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveFile::Envelope::Seal(SaveFile::Document::Serialize(entries), key));
    }
}

BENCHMARK(EncodeAndSeal)->Unit(benchmark::kMicrosecond);

} // namespace
