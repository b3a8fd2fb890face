#pragma once

#include "platform/audio/AudioOutput.h"

#include <cstddef>
#include <vector>

namespace Audio {

// An output that keeps everything written to it, for tests: what the device would have played.
class CaptureSink : public AudioOutput {
public:
    void Write(std::span<const float> frames) override;

    // Interleaved stereo samples, left then right.
    const std::vector<float>& samples() const { return _samples; }
    std::size_t frames() const { return _samples.size() / 2; }
    float Left(std::size_t frame) const { return _samples[frame * 2]; }
    float Right(std::size_t frame) const { return _samples[frame * 2 + 1]; }
    // The largest magnitude of any sample in [firstFrame, endFrame) (clamped to what was captured).
    float Peak(std::size_t firstFrame, std::size_t endFrame) const;
    void Clear() { _samples.clear(); }

private:
    std::vector<float> _samples;
};

} // namespace Audio
