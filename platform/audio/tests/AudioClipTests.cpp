/*
 * Checks how clips are made from WAV bytes, Ogg Vorbis bytes and samples in code, and how they
 * load as assets. The first tests build their input in memory with small byte helpers and call the
 * clip factories directly. The fixture tests write the same kind of bytes to a temporary asset
 * root and go through the asset loaders, up to a source authored in JSON. Failures are checked by
 * a null result together with the captured log.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A RIFF WAVE file of PCM samples (or IEEE floats when format is 3).
std::vector<std::byte> Wav(int channels, int frequency, int bits, const std::vector<std::uint8_t>& data,
                           int format = 1) {
    // Builds the plain 44-byte header followed by the samples. The tests for broken files patch
    // and cut it at fixed offsets, so the order and width of these fields matter to them too.
    std::vector<std::byte> file;
    // Writes the low byte first, as RIFF asks: 22050 is 0x5622 and goes out in four bytes as 22 56
    // 00 00.
    auto put = [&file](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            file.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xff));
        }
    };
    auto text = [&file](const char* tag) {
        for (int i = 0; i < 4; ++i) {
            file.push_back(static_cast<std::byte>(tag[i]));
        }
    };
    // Bytes in one frame over all channels: stereo 16-bit gives 2 * 16 / 8 = 4.
    const auto blockAlign = static_cast<std::uint32_t>(channels * bits / 8);
    text("RIFF");
    // The size counts what follows this field: 4 bytes of "WAVE", 24 of format chunk and 8 of data
    // chunk header make 36, plus the samples.
    put(static_cast<std::uint32_t>(36 + data.size()), 4);
    text("WAVE");
    text("fmt ");
    put(16, 4);
    put(static_cast<std::uint32_t>(format), 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(frequency), 4);
    put(static_cast<std::uint32_t>(frequency) * blockAlign, 4);
    put(blockAlign, 2);
    put(static_cast<std::uint32_t>(bits), 2);
    text("data");
    put(static_cast<std::uint32_t>(data.size()), 4);
    for (std::uint8_t byte : data) {
        file.push_back(static_cast<std::byte>(byte));
    }
    return file;
}

std::vector<std::uint8_t> Int16s(const std::vector<std::int16_t>& values) {
    std::vector<std::uint8_t> bytes;
    for (std::int16_t value : values) {
        // Going through the unsigned type keeps the bit pattern, so -32768 becomes 0x8000 and is
        // stored as 00 80.
        const auto bits = static_cast<std::uint16_t>(value);
        bytes.push_back(static_cast<std::uint8_t>(bits & 0xff));
        bytes.push_back(static_cast<std::uint8_t>(bits >> 8));
    }
    return bytes;
}

std::vector<std::uint8_t> Floats(const std::vector<float>& values) {
    std::vector<std::uint8_t> bytes(values.size() * sizeof(float));
    // Copies the floats in the machine's own byte order, which matches the file format on a
    // little-endian machine.
    std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

std::vector<std::byte> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration. A file that can't be opened gives no bytes.
    std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::byte> bytes(chars.size());
    std::memcpy(bytes.data(), chars.data(), chars.size());
    return bytes;
}

const fs::path kOggFile = fs::path(OV_AUDIO_TEST_DATA) / "tone.ogg";

TEST(AudioClip, WavFilesOfEverySampleFormatBecomeStereoFloatFramesAtTheirOwnRate) {
    struct Case {
        const char* what;
        std::vector<std::byte> file;
        int channels;
        int frequency;
        std::vector<float> frames; // stereo
    };
    // 16-bit samples are divided by 32768, so 16384 becomes 0.5 and -32768 exactly -1. 8-bit
    // samples are unsigned around 128, so 192 becomes (192 - 128) / 128 = 0.5. A mono sample shows
    // up twice, once for each side, and a file with no samples is still a valid clip.
    const Case cases[] = {
        {"mono 16-bit",
         Wav(1, 22050, 16, Int16s({16384, -32768, 0})),
         1,
         22050,
         {0.5f, 0.5f, -1.0f, -1.0f, 0.0f, 0.0f}},
        {"stereo 16-bit",
         Wav(2, 44100, 16, Int16s({16384, -16384, 8192, 0})),
         2,
         44100,
         {0.5f, -0.5f, 0.25f, 0.0f}},
        {"mono 8-bit", Wav(1, 8000, 8, {128, 192, 64}), 1, 8000, {0.0f, 0.0f, 0.5f, 0.5f, -0.5f, -0.5f}},
        {"stereo float", Wav(2, 48000, 32, Floats({0.25f, -0.75f}), 3), 2, 48000, {0.25f, -0.75f}},
        {"no samples", Wav(1, 48000, 16, {}), 1, 48000, {}},
    };
    for (const Case& c : cases) {
        auto clip = Audio::AudioClip::FromWav(c.file, "Sounds/Pop.wav");
        ASSERT_NE(clip, nullptr) << c.what;
        EXPECT_EQ(clip->name(), "Pop");
        // The clip reports the channels of its file, although its frames are held as stereo.
        EXPECT_EQ(clip->channels(), c.channels) << c.what;
        EXPECT_EQ(clip->frequency(), c.frequency) << c.what;
        // The expected values are stereo pairs, so six of them mean three samples of the clip.
        EXPECT_EQ(clip->samples(), c.frames.size() / 2) << c.what;
        ASSERT_EQ(clip->frames().size(), c.frames.size()) << c.what;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            EXPECT_NEAR(clip->frames()[i], c.frames[i], 1e-6f) << c.what << " sample " << i;
        }
    }
}

TEST(AudioClip, AnOggVorbisFileDecodesToItsLengthAndTone) {
    // The file holds a quarter second of a 440 Hz sine at half scale, mono at 22050 Hz.
    auto clip = Audio::AudioClip::FromOgg(ReadFile(kOggFile), kOggFile.string());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "tone");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 22050);
    // Length and peak get some tolerance because Vorbis is lossy; the rate and channel count must
    // match exactly.
    EXPECT_NEAR(clip->length(), 0.25f, 0.01f);
    float peak = 0.0f;
    for (std::size_t frame = 0; frame < clip->samples(); ++frame) {
        // Both sides must be equal to the bit, since a mono sound is copied and not decoded twice.
        EXPECT_EQ(clip->frames()[frame * 2], clip->frames()[frame * 2 + 1]);
        peak = std::max(peak, clip->frames()[frame * 2]);
    }
    EXPECT_NEAR(peak, 0.5f, 0.05f);
}

TEST(AudioClip, SamplesMadeInCodeAreCheckedAndMixedDownToStereo) {
    const std::vector<float> quad = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
    auto clip = Audio::AudioClip::Create("Quad", quad, 4, 48000);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Quad");
    // Eight values over four channels are two frames.
    EXPECT_EQ(clip->samples(), 2u);
    EXPECT_EQ(clip->channels(), 4);

    Log::Capture log;
    // Eight values can't be split into frames of three. The calls below try nine channels, no
    // channels and a rate of zero.
    EXPECT_EQ(Audio::AudioClip::Create("Odd", quad, 3, 48000), nullptr);
    EXPECT_EQ(Audio::AudioClip::Create("Many", quad, 9, 48000), nullptr);
    EXPECT_EQ(Audio::AudioClip::Create("Zero", quad, 0, 48000), nullptr);
    EXPECT_EQ(Audio::AudioClip::Create("Still", quad, 2, 0), nullptr);
    // Each refused call logs exactly one error, so four calls give four.
    EXPECT_EQ(log.Count(Log::Level::Error), 4u);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "\"Odd\""));
}

TEST(AudioClip, ABrokenFileIsAnErrorNamingIt) {
    const std::vector<std::byte> wav = Wav(1, 22050, 16, Int16s({1, 2, 3, 4}));
    const std::vector<std::byte> ogg = ReadFile(kOggFile);
    // Keeps the first `size` bytes; `size` must not be larger than the input.
    auto cut = [](const std::vector<std::byte>& bytes, std::size_t size) {
        return std::vector<std::byte>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
    };
    std::vector<std::byte> noFormat = wav;
    // Byte 12 is where the "fmt " tag starts, right after the 12 bytes of RIFF header. Under
    // another tag the chunk is no longer found as the format.
    std::memcpy(noFormat.data() + 12, "junk", 4);
    std::vector<std::byte> noChannels = wav;
    // Byte 22 is the low byte of the channel count. The high byte is already 0 for a mono file, so
    // the count becomes 0.
    noChannels[22] = std::byte{0};
    std::vector<std::byte> badOgg = ogg;
    // The first 40 bytes stay, so the data still begins as an Ogg stream and the damage is met
    // further in. The test file has to be at least 200 bytes long.
    for (std::size_t i = 40; i < 200; ++i) {
        badOgg[i] = std::byte{0x5a};
    }
    struct Case {
        const char* what;
        std::vector<std::byte> bytes;
        bool ogg;
    };
    const Case cases[] = {
        {"an empty file", {}, false},
        {"a header cut short", cut(wav, 30), false},
        {"no format chunk", noFormat, false},
        {"no channels", noChannels, false},
        {"an Ogg file read as WAV", ogg, false},
        {"a WAV file read as Ogg", wav, true},
        {"an Ogg file cut in its headers", cut(ogg, 100), true},
        {"damaged Ogg headers", badOgg, true},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so that an error from an earlier one can't satisfy the
        // check below.
        Log::Capture log;
        const std::string name = c.ogg ? "Sounds/Broken.ogg" : "Sounds/Broken.wav";
        auto clip =
            c.ogg ? Audio::AudioClip::FromOgg(c.bytes, name) : Audio::AudioClip::FromWav(c.bytes, name);
        EXPECT_EQ(clip, nullptr) << c.what;
        EXPECT_TRUE(log.Contains(Log::Level::Error, name)) << c.what;
    }
}

// Gives each test a world and an empty asset root on disk. The asset root is shared state outside
// the fixture, so the one found at the start is remembered and put back before the directory is
// deleted.
class AudioClipAssets : public testing::Test {
protected:
    void SetUp() override {
        // Runs before every test of the fixture, which is fine because registering again changes
        // nothing.
        Audio::RegisterAudioTypes();
        _previousRoot = Engine::Assets::root();
        // The process id keeps test processes running side by side out of each other's files.
        _root = fs::temp_directory_path() / ("ov-audio-clips-" + std::to_string(::getpid()));
        // Process ids come round again, so a run that ended early may have left a directory of
        // this name.
        fs::remove_all(_root);
        fs::create_directories(_root / "Sounds");
        Engine::Assets::SetRoot(_root);
    }
    void TearDown() override {
        Engine::Assets::SetRoot(_previousRoot);
        fs::remove_all(_root);
    }
    // Creates or replaces a file below the root. Its directory must exist already: SetUp makes
    // only the root and "Sounds". The stream is a temporary that closes at the end of the
    // statement, so the bytes are on disk before a test loads them.
    void Write(const std::string& path, const std::vector<std::byte>& bytes) {
        std::ofstream(_root / path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    Engine::World _world;
    fs::path _root;
    fs::path _previousRoot;
};

TEST_F(AudioClipAssets, WavAndOggFilesLoadOnceAsClipsAndBrokenOnesAreNamed) {
    Write("Sounds/Pop.wav", Wav(1, 22050, 16, Int16s({100, 200})));
    Write("Sounds/Music.ogg", ReadFile(kOggFile));
    // Two bytes are too short for even the RIFF tag, so the loader finds the file but can't decode
    // it.
    Write("Sounds/Broken.wav", {std::byte{'R'}, std::byte{'I'}});

    auto pop = Engine::Assets::Load<Audio::AudioClip>("Sounds/Pop.wav");
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->samples(), 2u);
    EXPECT_EQ(pop->assetPath(), "Sounds/Pop.wav");
    // Loading the same path again must give the very same clip, not a second decoded copy.
    EXPECT_EQ(Engine::Assets::Load<Audio::AudioClip>("Sounds/Pop.wav"), pop);
    auto music = Engine::Assets::Load<Audio::AudioClip>("Sounds/Music.ogg");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->name(), "Music");

    Log::Capture log;
    EXPECT_EQ(Engine::Assets::Load<Audio::AudioClip>("Sounds/Missing.wav"), nullptr);
    // No entry of any level is allowed here, not just no error.
    EXPECT_EQ(log.entries().size(), 0u) << "a missing file is the caller's to name";
    EXPECT_EQ(Engine::Assets::Load<Audio::AudioClip>("Sounds/Broken.wav"), nullptr);
    // A broken file is named by its full path on disk, not by the asset path it was asked for.
    EXPECT_TRUE(log.Contains(Log::Level::Error, (_root / "Sounds/Broken.wav").string()));
}

TEST_F(AudioClipAssets, AnAuthoredSourcePlaysItsClipThroughItsGroupAndCopiesWithItsSettings) {
    // 22050 equal samples at 22050 Hz make one second of sound, looped by the source below.
    Write("Sounds/Pop.wav", Wav(1, 22050, 16, Int16s(std::vector<std::int16_t>(22050, 1000))));
    auto text = [](const std::string& content) {
        std::vector<std::byte> bytes(content.size());
        std::memcpy(bytes.data(), content.data(), content.size());
        return bytes;
    };
    // The group is stored as "Sounds/Sfx.json" but referred to as "Sounds/Sfx", without its
    // extension, as the templates are when loaded below.
    Write("Sounds/Sfx.json", text(R"({"type": "AudioMixerGroup", "fields": {"_volume": 0.5}})"));
    Write("Pop.json", text(R"({"object": {"name": "Pop", "components": [{"type": "AudioSource", "fields": {
        "_clip": "Sounds/Pop.wav", "_volume": 1.5, "_pitch": 2, "_loop": true, "_mute": false,
        "_playOnAwake": true, "_outputAudioMixerGroup": "Sounds/Sfx"}}]}})"));
    // Two faults in one source: a clip that doesn't exist and a pitch that isn't allowed. Neither
    // may keep the object from being made.
    Write("Odd.json", text(R"({"object": {"name": "Odd", "components": [{"type": "AudioSource", "fields": {
        "_clip": "Sounds/Missing.wav", "_pitch": -1}}]}})"));

    auto pop = Engine::Assets::Load<Engine::Template>("Pop");
    ASSERT_NE(pop, nullptr);
    auto* source = Engine::Instantiate(*pop)->GetComponent<Audio::AudioSource>();
    ASSERT_NE(source, nullptr);
    // No frame has been stepped yet: the source starts to play while it is being instantiated.
    EXPECT_TRUE(source->isPlaying());
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_EQ(source->clip()->assetPath(), "Sounds/Pop.wav");
    // The authored 1.5 is clamped to 1, so fields read from a file obey the same range as the
    // setter.
    EXPECT_EQ(source->volume(), 1.0f);
    EXPECT_EQ(source->pitch(), 2.0f);
    EXPECT_TRUE(source->loop());
    ASSERT_NE(source->outputAudioMixerGroup(), nullptr);
    EXPECT_EQ(source->outputAudioMixerGroup()->volume(), 0.5f);

    // A pool's copy of a template source plays the same.
    auto* copy = Engine::Instantiate(*source);
    // The clip and the group are shared with the original by pointer, while pitch and loop are the
    // copy's own values.
    EXPECT_EQ(copy->clip(), source->clip());
    EXPECT_EQ(copy->pitch(), 2.0f);
    EXPECT_TRUE(copy->loop());
    EXPECT_EQ(copy->outputAudioMixerGroup(), source->outputAudioMixerGroup());

    Log::Capture log;
    auto odd = Engine::Assets::Load<Engine::Template>("Odd");
    ASSERT_NE(odd, nullptr);
    auto* broken = Engine::Instantiate(*odd)->GetComponent<Audio::AudioSource>();
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->clip(), nullptr);
    EXPECT_FALSE(broken->isPlaying());
    // The authored -1 is not taken over and the source keeps the default pitch of 1.
    EXPECT_EQ(broken->pitch(), 1.0f);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Sounds/Missing.wav"));
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "pitch"));
}

} // namespace
