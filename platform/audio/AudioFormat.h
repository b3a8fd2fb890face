#pragma once

namespace Audio {

// The one format everything is mixed in and sent out as: interleaved stereo float frames.
inline constexpr int kOutputFrequency = 48000;
inline constexpr int kOutputChannels = 2;

} // namespace Audio
