/*
 * Times the making of the game's content in memory: one benchmark runs everything, the others
 * single parts, so a change in the total can be traced to a part. They share no state, and each
 * reports in milliseconds.
 */
#include "content/ContentSet.h"
#include "content/Icons.h"
#include "content/Props.h"
#include "content/Random.h"
#include "content/Sounds.h"
#include "content/Synth.h"

#include <benchmark/benchmark.h>

namespace {

// Everything the build step makes, without writing it.
void WholeRun(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<Content::MadeFile> files = Content::MakeContent();
        // Reset on each pass, so the counter holds the size of one run, not the sum over
        // iterations.
        bytes = 0;
        for (const Content::MadeFile& file : files) {
            bytes += file.bytes.size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(WholeRun)->Unit(benchmark::kMillisecond);

// The parts of a run: the largest mesh, the icon atlas, the effects and the game's music loop.
void SeaMesh(benchmark::State& state) {
    for (auto _ : state) {
        // Seeded again on each pass; a generator kept across iterations would carry its sequence
        // on.
        Content::Random random(105);
        benchmark::DoNotOptimize(Content::Props::Sea(random));
    }
}
BENCHMARK(SeaMesh)->Unit(benchmark::kMillisecond);

void IconAtlas(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Content::Icons::Paint().ToTexture()->EncodeToPNG());
    }
}
BENCHMARK(IconAtlas)->Unit(benchmark::kMillisecond);

void Effects(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Content::Sounds::Effects());
    }
}
BENCHMARK(Effects)->Unit(benchmark::kMillisecond);

void GameMusic(benchmark::State& state) {
    // Built once before the loop, so only the rendering is timed.
    const Content::Synth::Score score = Content::Sounds::GameScore();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Content::Synth::RenderLoop(score, Content::Sounds::kRate));
    }
}
BENCHMARK(GameMusic)->Unit(benchmark::kMillisecond);

} // namespace
