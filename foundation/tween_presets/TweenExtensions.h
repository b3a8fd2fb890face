#pragma once

#include "platform/engine/core/Object.h"
#include "platform/tween/Handle.h"
#include "platform/tween/Tweens.h"

#include <type_traits>

namespace OrvelCore::Tools::TweenExtensions {

// The runner of the world of a source that is an engine component, else the current world's.
template <typename AudioSource>
Tween::Runner& RunnerOf([[maybe_unused]] AudioSource& source) {
    if constexpr (std::is_base_of_v<Engine::Object, AudioSource>) {
        return Tween::Runner::of(source);
    } else {
        return Tween::Runner::shared();
    }
}

// A value tween of an audio source's volume, from the volume it has when the tween starts to
// endValue, written at every step. Any source with `volume()` and `SetVolume(float)` will do; one
// that is an engine component is tweened in its own world.
template <typename AudioSource>
Tween::Tweener VolumeTo(AudioSource& source, float endValue, float duration) {
    return RunnerOf(source)
        .To([&source] { return source.volume(); }, [&source](float volume) { source.SetVolume(volume); },
            endValue, duration)
        .SetTarget(&source);
}

} // namespace OrvelCore::Tools::TweenExtensions
