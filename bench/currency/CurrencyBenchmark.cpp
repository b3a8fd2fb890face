// Cost of one currency gain as the game makes it, side by side with its peer in one binary:
//   - Earn on a currency model: the write-through of its stored amount into the save layer's default
//     file, then the resource event through the scene's mediator into the SDK stand-in (its record,
//     log line and JSON line in the events file);
//   - the same Earn without analytics, and with writing switched off (the model's own work);
//   - the peer: one SaveFile::Save of a double under the same key into the same file.
// Each with the layer's flush to the device (fsync 1) and without (fsync 0).
//
// The folder is OV_BENCH_FOLDER, or the system's temporary folder. Compare medians of interleaved
// runs:
//   bench_currency --benchmark_enable_random_interleaving=true --benchmark_repetitions=10
//                  --benchmark_report_aggregates_only=true
#include "framework/levels_economy/currencies/CurrencyCollectModels.h"
#include "framework/levels_economy/mediator/QLSceneMediator.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/savefile/SaveFile.h"
#include "platform/sdk/Quillon.h"
#include "platform/sdk/SdkControl.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

const std::string key = "SoftCurrencyAmount";

class Coins : public OrvelCore::Game::Currencies::SoftCurrencyCollectModel {
public:
    std::string name() override { return "Coins"; }
};

// A world on a fresh data folder, the save layer on it, the SDK initialised; removed with the object.
class Bench {
public:
    explicit Bench(bool fsync) {
        const char* root = std::getenv("OV_BENCH_FOLDER");
        const std::filesystem::path parent =
            root != nullptr ? std::filesystem::path(root) : std::filesystem::temp_directory_path();
        std::string pattern = (parent / "ov-bench-currency-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        _path = pattern;
        Engine::Application::SetDataPaths(_path, _path / "cache");
        SaveFile::LayerSettings settings =
            SaveFile::LayerSettings::FromFile(SaveFile::LayerSettings::DefaultSettingsFile(), _path);
        settings.fsync = fsync;
        SaveFile::Configure(settings);
        QuillonSdk::SdkSettings sdkSettings;
        sdkSettings.initializeDelay = 0.0;
        QuillonSdk::SdkControl(QuillonSdk::Quillon::Instance()).Restart(sdkSettings);
        _world.RunFrames(1);
        SaveFile::Save<double>(key, 0.0); // the file exists before the first measured write
    }
    ~Bench() {
        _world.Shutdown();
        Engine::Application::Reset();
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;

    bool valid() const { return !_path.empty() && QuillonSdk::Quillon::Instance().IsInitialized(); }
    OrvelSDK::Modules::QuillonMediator::Mediators::QLSceneMediator mediator;

private:
    // The log goes nowhere: the SDK writes a line per record.
    Log::ScopedSink _quiet{[](const Log::Entry&) {}};
    Engine::World _world;
    std::filesystem::path _path;
};

void BM_Save(benchmark::State& state) {
    Bench bench(state.range(0) != 0);
    if (!bench.valid()) {
        state.SkipWithError("no bench folder or SDK");
        return;
    }
    double value = 0.0;
    for (auto _ : state) {
        value += 1.0;
        SaveFile::Save<double>(key, value);
    }
}

enum class Variant { Analytics, NoAnalytics, NoWrite };

void RunEarn(benchmark::State& state, Variant variant) {
    Bench bench(state.range(0) != 0);
    if (!bench.valid()) {
        state.SkipWithError("no bench folder or SDK");
        return;
    }
    Coins coins;
    coins.SetupEarned(key, 0.0);
    coins.gameResourceAnalytics = variant == Variant::Analytics ? &bench.mediator : nullptr;
    coins.SetAllowToSave(variant != Variant::NoWrite);
    for (auto _ : state) {
        coins.Earn(1.0, "Stall", "Fish");
    }
    benchmark::DoNotOptimize(coins.earned());
}

void BM_EarnWithAnalytics(benchmark::State& state) {
    RunEarn(state, Variant::Analytics);
}
void BM_EarnWithoutAnalytics(benchmark::State& state) {
    RunEarn(state, Variant::NoAnalytics);
}
void BM_EarnWritingOff(benchmark::State& state) {
    RunEarn(state, Variant::NoWrite);
}

BENCHMARK(BM_Save)->ArgName("fsync")->Arg(0)->Arg(1);
BENCHMARK(BM_EarnWithAnalytics)->ArgName("fsync")->Arg(0)->Arg(1);
BENCHMARK(BM_EarnWithoutAnalytics)->ArgName("fsync")->Arg(0)->Arg(1);
BENCHMARK(BM_EarnWritingOff)->ArgName("fsync")->Arg(0);

} // namespace
