#pragma once

#include "platform/tween/Handle.h"
#include "platform/tween/Runner.h"

#include <functional>
#include <utility>

// The shared runner's makers and kills, for code that does not hold a runner.
namespace Tween {

template <typename Value, typename Getter, typename Setter>
Tweener To(Getter&& getter, Setter&& setter, const Value& endValue, float duration) {
    return Runner::shared().To(std::forward<Getter>(getter), std::forward<Setter>(setter), endValue,
                               duration);
}
inline Sequence NewSequence() {
    return Runner::shared().NewSequence();
}
inline Tweener DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true) {
    return Runner::shared().DelayedCall(delay, std::move(callback), ignoreTimeScale);
}
inline int Kill(const Id& id, bool complete = false) {
    return Runner::shared().Kill(id, complete);
}
// Every top-level tween whose target is the object (a transform for the transform tweens).
inline int KillTweensOf(const void* target, bool complete = false) {
    return Runner::shared().KillTarget(target, complete);
}
inline bool IsTweening(const Id& id) {
    return Runner::shared().IsTweening(id);
}

} // namespace Tween
