#pragma once

#include <cstddef>
#include <span>

namespace Audio {

// Where the mixed sound goes: the sound device, or a capture for tests. Fed on the main thread, once
// a frame, with that frame's span of interleaved stereo float frames at kOutputFrequency.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // How many of the next `frames` frames it takes now (the last ones of the span; the earlier ones
    // are skipped unheard, their sounds moving on all the same).
    virtual std::size_t Accept(std::size_t frames) { return frames; }
    virtual void Write(std::span<const float> frames) = 0;
};

} // namespace Audio
