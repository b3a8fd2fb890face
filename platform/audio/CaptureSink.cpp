/*
 * Appends each written block to one growing buffer and scans frame ranges of it for their peak.
 */
#include "platform/audio/CaptureSink.h"

#include <algorithm>
#include <cmath>

namespace Audio {

void CaptureSink::Write(std::span<const float> frames) {
    _samples.insert(_samples.end(), frames.begin(), frames.end());
}

float CaptureSink::Peak(std::size_t firstFrame, std::size_t endFrame) const {
    float peak = 0.0f;
    // A frame is two samples, hence the doubling; an empty range gives 0.
    for (std::size_t i = firstFrame * 2; i < std::min(endFrame, frames()) * 2; ++i) {
        peak = std::max(peak, std::fabs(_samples[i]));
    }
    return peak;
}

} // namespace Audio
