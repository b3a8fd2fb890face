#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr std::size_t kFramesPerFrame = 800; // 48 kHz at 60 frames per second

// An output that takes everything and keeps nothing.
class Discard : public Audio::AudioOutput {
public:
    void Write(std::span<const float> frames) override { benchmark::DoNotOptimize(frames.data()); }
};

// A second of a tone, stereo at 48 kHz.
std::vector<float> ToneSamples() {
    std::vector<float> samples(48000 * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.1f * std::sin(static_cast<float>(i / 2) * 0.05f);
    }
    return samples;
}

// One frame's sound of `count` looping sources: mixed into an output, or (unheard) only moved on as
// in tests and headless runs. Pitches 1, else spread from 0.8 to 1.2. Figure: "per_voice".
void MixFrame(benchmark::State& state, bool heard, bool pitched) {
    const auto count = static_cast<std::size_t>(state.range(0));
    Engine::World world;
    auto clip = Audio::AudioClip::Create("Tone", ToneSamples(), 2, 48000);
    auto& system = Audio::AudioSystem::current();
    if (heard) {
        system.SetOutput(std::make_unique<Discard>());
    }
    Engine::SceneObject::Create("Listener")->AddComponent<Audio::AudioListener>();
    for (std::size_t i = 0; i < count; ++i) {
        auto* source = Engine::SceneObject::Create("Source")->AddComponent<Audio::AudioSource>();
        source->SetClip(clip.get());
        source->SetLoop(true);
        source->SetVolume(0.5f);
        if (pitched) {
            source->SetPitch(0.8f + 0.4f * static_cast<float>(i) / static_cast<float>(count));
        }
        source->Play();
    }
    for (auto _ : state) {
        system.Advance(kFrameSeconds);
    }
    state.counters["per_voice"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(count),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(MixFrame, heard, true, false)->Arg(8)->Arg(64);
BENCHMARK_CAPTURE(MixFrame, heard_pitched, true, true)->Arg(8)->Arg(64);
BENCHMARK_CAPTURE(MixFrame, unheard, false, false)->Arg(8)->Arg(64);

// The peer: SDL's own mixer adding the same frame of `count` stereo float voices into one buffer
// at half volume, without pitch or rate conversion (SDL_MixAudioFormat cannot resample).
void SdlMixAudioFormat(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::vector<float> tone = ToneSamples();
    std::vector<float> mix(kFramesPerFrame * 2);
    std::vector<std::size_t> positions(count);
    for (std::size_t i = 0; i < count; ++i) {
        positions[i] = (i * 997) % (48000 - kFramesPerFrame);
    }
    const auto bytes = static_cast<Uint32>(mix.size() * sizeof(float));
    for (auto _ : state) {
        std::fill(mix.begin(), mix.end(), 0.0f);
        for (std::size_t i = 0; i < count; ++i) {
            SDL_MixAudioFormat(reinterpret_cast<Uint8*>(mix.data()),
                               reinterpret_cast<const Uint8*>(tone.data() + positions[i] * 2), AUDIO_F32SYS,
                               bytes, SDL_MIX_MAXVOLUME / 2);
            positions[i] = (positions[i] + kFramesPerFrame) % (48000 - kFramesPerFrame);
        }
        benchmark::DoNotOptimize(mix.data());
        benchmark::ClobberMemory();
    }
    state.counters["per_voice"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(count),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(SdlMixAudioFormat)->Arg(8)->Arg(64);

} // namespace
