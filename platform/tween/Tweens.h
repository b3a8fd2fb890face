#pragma once

#include "platform/tween/Handle.h"
#include "platform/tween/Runner.h"

#include <functional>
#include <type_traits>
#include <utility>

// The shared runner's makers and kills, for code that does not hold a runner. The kills given an
// engine object (a scene object or a component) as id or target reach the tweens of the object's
// world, whichever is current, without touching the object (it may be gone); code tweening an object
// of its own makes the tween on `Runner::of(object)`.
namespace Tween {

template <typename T>
concept EngineObject = std::is_base_of_v<Engine::Object, T>;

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

// By an address in every world's runner: the tweens keyed by an object are on its own world's.
int KillInEveryWorld(const Id& id, bool complete = false);
int KillTargetInEveryWorld(const void* target, bool complete = false);
bool IsTweeningInAnyWorld(const Id& id);

template <EngineObject T>
int Kill(const T* object, bool complete = false) {
    return KillInEveryWorld(Id(object), complete);
}
template <EngineObject T>
int KillTweensOf(const T* target, bool complete = false) {
    return KillTargetInEveryWorld(target, complete);
}
template <EngineObject T>
bool IsTweening(const T* object) {
    return IsTweeningInAnyWorld(Id(object));
}

} // namespace Tween
