/*
 * Plays one clip into a shared mix by stepping a fractional position through its stereo frames. A
 * call first uses up the start delay, then either only moves the position or adds interpolated
 * samples, and both ways end with the same test for the end of the clip.
 */
#include "platform/audio/Voice.h"

#include <algorithm>
#include <cmath>

namespace Audio {

bool Voice::Render(float* mix, std::size_t frames, double step, float gain, bool loop) {
    const AudioClip* source = clip.get();
    if (source == nullptr || source->samples() == 0) {
        return false;
    }
    // With 100 frames of delay left and 300 asked for, mixing starts 200 floats in and covers 200
    // frames.
    if (delayFrames > 0) {
        const auto waited = std::min<std::int64_t>(delayFrames, static_cast<std::int64_t>(frames));
        delayFrames -= waited;
        frames -= static_cast<std::size_t>(waited);
        if (mix != nullptr) {
            mix += waited * 2;
        }
    }
    const auto length = static_cast<double>(source->samples());
    if (mix == nullptr || gain <= 0.0f) {
        position += step * static_cast<double>(frames);
        if (position < length) {
            return true;
        }
        if (!loop) {
            return false;
        }
        // The overshoot is kept, so loops stay in time, and a remainder copes with a step longer
        // than the whole clip.
        position = std::fmod(position, length);
        return true;
    }
    const float* data = source->frames().data();
    const std::size_t last = source->samples() - 1;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        if (position >= length) {
            if (!loop) {
                return false;
            }
            position = std::fmod(position, length);
        }
        const auto index = static_cast<std::size_t>(position);
        const auto fraction = static_cast<float>(position - static_cast<double>(index));
        // The frame after the last is the first again when looping, else the last held.
        const std::size_t next = index < last ? index + 1 : (loop ? 0 : last);
        const float* a = data + index * 2;
        const float* b = data + next * 2;
        mix[frame * 2] += gain * (a[0] + (b[0] - a[0]) * fraction);
        mix[frame * 2 + 1] += gain * (a[1] + (b[1] - a[1]) * fraction);
        position += step;
    }
    // Landing exactly on the end counts as finished in this call, not the next.
    if (position >= length) {
        if (!loop) {
            return false;
        }
        position = std::fmod(position, length);
    }
    return true;
}

} // namespace Audio
