/*
 * Lays out a sound as the bytes of a WAV file in memory: a 44-byte header, then the samples. Every
 * number goes out low byte first through one helper, so the result does not depend on the
 * machine's byte order.
 */
#include "content/WavFile.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Content {

namespace {

void Text(std::vector<std::uint8_t>& out, std::string_view text) {
    for (const char letter : text) {
        out.push_back(static_cast<std::uint8_t>(letter));
    }
}

void Little(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
    }
}

} // namespace

std::vector<std::uint8_t> EncodeWav(const Sound& sound) {
    const auto dataSize = static_cast<std::uint32_t>(sound.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(sound.rate);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataSize);
    Text(out, "RIFF");
    // The RIFF size counts only what follows it: the remaining 36 header bytes and the samples.
    Little(out, 36 + dataSize, 4);
    Text(out, "WAVE");
    Text(out, "fmt ");
    Little(out, 16, 4);
    Little(out, 1, 2); // PCM
    Little(out, 1, 2); // one channel
    Little(out, rate, 4);
    Little(out, rate * 2, 4);
    Little(out, 2, 2);
    Little(out, 16, 2);
    Text(out, "data");
    Little(out, dataSize, 4);
    for (const float sample : sound.samples) {
        // Scaling by 32767 keeps both ends within 16 bits: 1 gives 32767, -1 gives -32767 and 0.5
        // (16383.5) rounds to 16384.
        const long step = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        Little(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(step))),
               2);
    }
    return out;
}

} // namespace Content
