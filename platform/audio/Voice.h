#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/engine/assets/AssetRef.h"

#include <cstddef>
#include <cstdint>

namespace Audio {

// One playing of a clip: where it is in the clip and how long it still waits before it starts.
struct Voice {
    Engine::AssetRef<AudioClip> clip;
    // In frames of the clip, fractional between two of them.
    double position = 0.0;
    // Output frames left before the voice starts.
    std::int64_t delayFrames = 0;
    // A one-shot's own volume scale.
    float volumeScale = 1.0f;

    // Advances the voice over `frames` output frames, `step` clip frames per output frame, adding
    // gain times its samples into `mix` (interleaved stereo, `frames` long) unless mix is null or the
    // gain is 0. Returns false once a voice that does not loop has played to the end of its clip (or
    // its clip is gone).
    bool Render(float* mix, std::size_t frames, double step, float gain, bool loop);
};

} // namespace Audio
