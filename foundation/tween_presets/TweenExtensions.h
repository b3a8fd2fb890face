#pragma once

#include "platform/tween/Handle.h"
#include "platform/tween/Tweens.h"

namespace OrvelCore::Tools::TweenExtensions {

// A value tween of an audio source's volume, from the volume it has when the tween starts to
// endValue, written at every step. Any source with `volume()` and `SetVolume(float)` will do.
template <typename AudioSource>
Tween::Tweener VolumeTo(AudioSource& source, float endValue, float duration) {
    return Tween::To([&source] { return source.volume(); },
                     [&source](float volume) { source.SetVolume(volume); }, endValue, duration)
        .SetTarget(&source);
}

} // namespace OrvelCore::Tools::TweenExtensions
