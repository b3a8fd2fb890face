#pragma once

#include "content/Synth.h"

#include <cstdint>
#include <vector>

namespace Content {

// The sound as a WAV file's bytes: 16-bit PCM, one channel, at the sound's rate; each sample rounded
// to the nearest step, beyond [-1, 1] held at full scale.
std::vector<std::uint8_t> EncodeWav(const Sound& sound);

} // namespace Content
