#pragma once

#include "platform/engine/assets/Asset.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Audio {

// A sound as samples, kept as interleaved stereo float frames at the rate it was recorded at (mono
// sounds play on both sides, more channels are mixed down to two). Made from a ".wav" or ".ogg"
// file's bytes, or from samples; loaded from the assets folder by the ".wav" and ".ogg" loaders
// (RegisterAudioTypes) and held through Engine::AssetRef<AudioClip>.
class AudioClip : public Engine::Asset {
public:
    // Interleaved samples of `channels` channels (1 to 8) at `frequency` frames per second. Nothing
    // (and an error naming the clip) for a channel count or frequency out of range or a sample count
    // that is not a whole number of frames.
    static std::unique_ptr<AudioClip> Create(std::string name, std::span<const float> samples, int channels,
                                             int frequency);
    // A RIFF WAVE file's bytes (PCM, float, A-law, mu-law or ADPCM, as SDL reads them). Nothing for a
    // file that is not one, with an error naming `source`.
    static std::unique_ptr<AudioClip> FromWav(std::span<const std::byte> bytes, std::string_view source);
    // An Ogg Vorbis file's bytes. Nothing for a file that is not one, with an error naming `source`.
    static std::unique_ptr<AudioClip> FromOgg(std::span<const std::byte> bytes, std::string_view source);

    // Frames per second of the samples.
    int frequency() const { return _frequency; }
    // The channels of the sound it was made from (the frames themselves are always stereo).
    int channels() const { return _channels; }
    // Frames (samples per channel).
    std::size_t samples() const { return _frames.size() / 2; }
    // Seconds.
    float length() const { return static_cast<float>(samples()) / static_cast<float>(_frequency); }
    // samples() stereo frames, left then right.
    const std::vector<float>& frames() const { return _frames; }

private:
    AudioClip() = default;
    // The clip of samples in an SDL audio format, converted to stereo float frames; nothing (and an
    // error naming source) when SDL cannot convert them.
    static std::unique_ptr<AudioClip> Convert(std::string_view source, const void* samples, std::size_t bytes,
                                              unsigned short format, int channels, int frequency);

    int _frequency = 0;
    int _channels = 0;
    std::vector<float> _frames;
};

} // namespace Audio
