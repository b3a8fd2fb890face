/*
 * Turns sound from three kinds of input into stereo float clips: plain samples, WAVE bytes read by
 * SDL, and Ogg Vorbis bytes decoded by stb_vorbis. The factories bring their input into one
 * interleaved buffer and pass it, with its format, channel count and rate, to Convert, which runs
 * it through an SDL audio stream. A failure is logged under the source's name and comes back as
 * null. The clip is named last, once Convert has succeeded.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioFormat.h"
#include "platform/log/Log.h"
#include "platform/sdl/SdlLibrary.h"

// The library is built separately; only its declarations are wanted here.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <climits>
#include <cstdlib>
#include <filesystem>

namespace Audio {

namespace {

constexpr int kMaxChannels = 8;
// Beyond any recording's rate; keeps a frame count in seconds well inside a float.
constexpr int kMaxFrequency = 384000;

void LogBroken(std::string_view source, std::string_view why) {
    Log::Error(Log::Format("AudioClip: cannot read \"{0}\": {1}", source, why));
}

// SDL2, which reads WAVE files and converts samples; nullptr (and the reason logged) when it is missing.
const SdlLibrary::Functions* LoadSdl(std::string_view source) {
    try {
        return &SdlLibrary::Load();
    } catch (const SdlLibrary::LoadError& error) {
        LogBroken(source, error.what());
        return nullptr;
    }
}

// The clip's name: the file name without folder and extension.
std::string NameOf(std::string_view source) {
    // Only the last extension goes: "sounds/door.open.wav" gives "door.open".
    return std::filesystem::path(source).stem().string();
}

} // namespace

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, std::span<const float> samples, int channels,
                                             int frequency) {
    // Must come before the whole-frame check, whose remainder would divide by zero for 0 channels.
    if (channels < 1 || channels > kMaxChannels) {
        LogBroken(name, Log::Format("{0} channels (1 to {1} are supported)", channels, kMaxChannels));
        return nullptr;
    }
    if (samples.size() % static_cast<std::size_t>(channels) != 0) {
        LogBroken(name, Log::Format("{0} samples are not a whole number of {1}-channel frames",
                                    samples.size(), channels));
        return nullptr;
    }
    std::unique_ptr<AudioClip> clip =
        Convert(name, samples.data(), samples.size_bytes(), AUDIO_F32SYS, channels, frequency);
    if (clip != nullptr) {
        clip->SetName(std::move(name));
    }
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::FromWav(std::span<const std::byte> bytes, std::string_view source) {
    // SDL takes the size as an int, so a larger one would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        LogBroken(source, "the file is too large");
        return nullptr;
    }
    const SdlLibrary::Functions* loaded = LoadSdl(source);
    if (loaded == nullptr) {
        return nullptr;
    }
    const SdlLibrary::Functions& sdl = *loaded;
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* stream = sdl.RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL close the stream itself, whether or not loading succeeds, so it is not
    // closed here.
    if (stream == nullptr || sdl.LoadWAV_RW(stream, 1, &wavFormat, &buffer, &length) == nullptr) {
        LogBroken(source, sdl.GetError());
        return nullptr;
    }
    std::unique_ptr<AudioClip> clip =
        Convert(source, buffer, length, wavFormat.format, wavFormat.channels, wavFormat.freq);
    // SDL allocated the buffer, so SDL frees it, and only after Convert has copied the samples
    // into the clip's own vector.
    sdl.FreeWAV(buffer);
    if (clip != nullptr) {
        clip->SetName(NameOf(source));
    }
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::FromOgg(std::span<const std::byte> bytes, std::string_view source) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        LogBroken(source, "the file is too large");
        return nullptr;
    }
    int channels = 0;
    int frequency = 0;
    short* decoded = nullptr;
    const int frames =
        stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                 static_cast<int>(bytes.size()), &channels, &frequency, &decoded);
    // A negative count is the decoder's error code. The decoder allocates its output with malloc,
    // hence std::free, which also accepts null.
    if (frames < 0 || decoded == nullptr) {
        std::free(decoded);
        LogBroken(source, "not an Ogg Vorbis stream, or a damaged one");
        return nullptr;
    }
    // The decoder counts frames per channel, so the byte size needs both factors: 1000 stereo
    // frames are 1000 * 2 * 2 = 4000 bytes.
    const std::size_t size =
        static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels) * sizeof(short);
    std::unique_ptr<AudioClip> clip = Convert(source, decoded, size, AUDIO_S16SYS, channels, frequency);
    std::free(decoded);
    if (clip != nullptr) {
        clip->SetName(NameOf(source));
    }
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::Convert(std::string_view source, const void* samples, std::size_t bytes,
                                              unsigned short format, int channels, int frequency) {
    // Refusing 0 here also protects AudioClip::length() and AudioSource::time(), which divide by
    // the clip's rate.
    if (frequency <= 0 || frequency > kMaxFrequency) {
        LogBroken(source, Log::Format("a rate of {0} frames per second (1 to {1} are supported)", frequency,
                                      kMaxFrequency));
        return nullptr;
    }
    if (channels < 1 || channels > kMaxChannels) {
        LogBroken(source, Log::Format("{0} channels (1 to {1} are supported)", channels, kMaxChannels));
        return nullptr;
    }
    // Conversion can grow the data eightfold: one byte of 8-bit mono becomes two 4-byte floats.
    // The limit keeps both the input and the converted size within the int that SDL counts bytes
    // in.
    if (bytes > static_cast<std::size_t>(INT_MAX) / 8) {
        LogBroken(source, "the sound is too long");
        return nullptr;
    }
    const SdlLibrary::Functions* loaded = LoadSdl(source);
    if (loaded == nullptr) {
        return nullptr;
    }
    const SdlLibrary::Functions& sdl = *loaded;
    // The same rate in and out: SDL only converts the sample format and the channels, so the frame
    // count stays exact.
    SDL_AudioStream* stream =
        sdl.NewAudioStream(format, static_cast<Uint8>(channels), frequency, AUDIO_F32SYS,
                           static_cast<Uint8>(kOutputChannels), frequency);
    if (stream == nullptr) {
        LogBroken(source, sdl.GetError());
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<AudioClip> clip(new AudioClip());
    // Empty input skips the stream calls and ends as a valid clip with no frames. Otherwise the
    // flush is needed, as the stream may hold back samples while it waits for more input.
    bool converted = bytes == 0 || (sdl.AudioStreamPut(stream, samples, static_cast<int>(bytes)) == 0 &&
                                    sdl.AudioStreamFlush(stream) == 0);
    if (converted) {
        const int available = sdl.AudioStreamAvailable(stream);
        clip->_frames.resize(static_cast<std::size_t>(available) / sizeof(float));
        converted =
            available == 0 || sdl.AudioStreamGet(stream, clip->_frames.data(), available) == available;
        // Drops a trailing half frame so that the vector holds whole stereo pairs: 7 floats become
        // 6.
        clip->_frames.resize(clip->_frames.size() - clip->_frames.size() % kOutputChannels);
    }
    sdl.FreeAudioStream(stream);
    if (!converted) {
        LogBroken(source, sdl.GetError());
        return nullptr;
    }
    clip->_frequency = frequency;
    // The source's channel count is kept for information only; the frames are already stereo.
    clip->_channels = channels;
    return clip;
}

} // namespace Audio
