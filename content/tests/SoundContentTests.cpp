/*
 * Checks the made sounds in three forms: samples synthesised afresh in memory, the 16-bit values
 * in the WAV files the build wrote, and clips loaded by the engine. The effects and music tests
 * work on the first two and share a reader that takes the header apart without the engine. The
 * last test goes through the engine's loader alone, so a fault in the file format can be told from
 * one in loading.
 */
#include "content/Sounds.h"
#include "content/Synth.h"
#include "content/tests/ContentTestSupport.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioTypes.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using Content::Sound;
namespace Sounds = Content::Sounds;
namespace Synth = Content::Synth;

class SoundContent : public ContentTesting::MadeContentTest {
protected:
    // The base sets the content root and registers the render types; audio types come on top, so
    // that the loader knows the clip class.
    void SetUp() override {
        MadeContentTest::SetUp();
        Audio::RegisterAudioTypes();
    }

    // The 16-bit samples of a made WAV file, after checking its format.
    std::vector<std::int16_t> ReadWav(const std::string& path) {
        std::ifstream in(folder / path, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::int16_t> samples;
        // Shorter than the header, so the reads below would run past the end. The failure is
        // recorded with ADD_FAILURE because ASSERT cannot be used in a function that returns a
        // value.
        if (bytes.size() < 44) {
            ADD_FAILURE() << path << " is too short for a WAV file";
            return samples;
        }
        // Reads a header number of up to 4 bytes at any offset. The value starts at 0, so a 2-byte
        // field leaves the upper half clear: bytes 01 00 give 1. Copying the bytes as they lie
        // relies on a little-endian machine.
        auto word = [&](std::size_t at, std::size_t size) {
            std::uint32_t value = 0;
            std::memcpy(&value, bytes.data() + at, size);
            return value;
        };
        EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
        EXPECT_EQ(word(20, 2), 1u) << "PCM";
        EXPECT_EQ(word(22, 2), 1u) << "mono";
        EXPECT_EQ(word(24, 4), static_cast<std::uint32_t>(Sounds::kRate));
        EXPECT_EQ(word(34, 2), 16u) << "bits";
        // The data size must account for everything after the 44-byte header, with nothing
        // trailing.
        EXPECT_EQ(word(40, 4), bytes.size() - 44);
        samples.resize((bytes.size() - 44) / 2);
        std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 2);
        return samples;
    }
};

TEST_F(SoundContent, EffectsAreShortFiniteAndBelowFullScale) {
    for (const Sounds::Named& effect : Sounds::Effects()) {
        SCOPED_TRACE(effect.name);
        EXPECT_GE(effect.sound.seconds(), 0.04f);
        EXPECT_LE(effect.sound.seconds(), 1.0f);
        for (const float sample : effect.sound.samples) {
            ASSERT_TRUE(std::isfinite(sample));
        }
        EXPECT_NEAR(Synth::Peak(effect.sound), Sounds::kPeak, 1e-4f);

        const std::vector<std::int16_t> written = ReadWav("Audio/" + effect.name + ".wav");
        EXPECT_EQ(written.size(), effect.sound.samples.size());
        int loudest = 0;
        for (const std::int16_t sample : written) {
            // Widened to int, so that -32768 counts as 32768, which 16 bits cannot hold.
            loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        }
        // Staying below 32767 shows that no sample was held at full scale; above 16000, the effect
        // reaches nearly half of it.
        EXPECT_LT(loudest, 32767);
        EXPECT_GT(loudest, 16000);
    }
}

TEST_F(SoundContent, MusicLoopsAreTheirLengthAndPlayOnWithoutASeam) {
    const struct {
        const char* file;
        Synth::Score score;
        float seconds;
    } loops[] = {{"Music/Loading.wav", Sounds::LoadingScore(), 8.0f},
                 {"Music/Game.wav", Sounds::GameScore(), 32.0f}};
    for (const auto& loop : loops) {
        SCOPED_TRACE(loop.file);
        const Sound once = Synth::RenderLoop(loop.score, Sounds::kRate);
        const std::size_t length = static_cast<std::size_t>(loop.seconds * Sounds::kRate);
        ASSERT_EQ(once.samples.size(), length);
        // Played round and round, the loop is what the music sounds like once it plays on: the second
        // of two rounds in a row, with the first's notes still ringing into it.
        const Sound rounds = Synth::RenderRounds(loop.score, Sounds::kRate, 2);
        // Has to stop the test if it fails, since the loop reads up to index 2 * length - 1.
        ASSERT_GE(rounds.samples.size(), 2 * length);
        float worst = 0.0f;
        for (std::size_t i = 0; i < length; ++i) {
            // Checked first because std::max keeps `worst` when the other value is NaN, so a bad
            // sample would pass unseen.
            ASSERT_TRUE(std::isfinite(once.samples[i]));
            worst = std::max(worst, std::abs(once.samples[i] - rounds.samples[length + i]));
        }
        // In the written file this is a difference of about three 16-bit steps (0.0001 * 32767 =
        // 3.3).
        EXPECT_LT(worst, 1e-4f);
        const std::vector<std::int16_t> written = ReadWav(loop.file);
        EXPECT_EQ(written.size(), length);
        int loudest = 0;
        for (const std::int16_t sample : written) {
            loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        }
        EXPECT_LT(loudest, 32767);
        // The written loop joins up: its last sample leads into its first as any two neighbours do.
        const int seam = std::abs(static_cast<int>(written.back()) - static_cast<int>(written.front()));
        // A jump of 8000 steps is about a quarter of full scale.
        EXPECT_LT(seam, 8000);
    }
}

TEST_F(SoundContent, TheEngineLoadsTheMadeSounds) {
    Log::Capture log;
    for (const char* path :
         {"Content/Audio/Pop.wav", "Content/Audio/Click.wav", "Content/Music/Loading.wav"}) {
        SCOPED_TRACE(path);
        const Engine::AssetRef<Audio::AudioClip> clip = Engine::Assets::Load<Audio::AudioClip>(path);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->channels(), 1);
        // The rate must come through unchanged; a wrong one would play the sound at another pitch
        // and length.
        EXPECT_EQ(clip->frequency(), Sounds::kRate);
        EXPECT_GT(clip->length(), 0.04f);
    }
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
}

} // namespace
