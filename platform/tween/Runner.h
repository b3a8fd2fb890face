#pragma once

#include "platform/engine/core/FrameHook.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Handle.h"
#include "platform/tween/Id.h"
#include "platform/tween/Pool.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/ValueTween.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace Tween {

// Creates, advances and kills tweens. The game has one, `shared()`, which advances itself in the
// Update phase of the current engine world's frames (scaled and unscaled frame times); tests may make
// their own and call `Update`. A new tween plays from the next `Update`.
//
// The default ease (used by every tween whose ease is not set) is OutQuad for the whole system; it is
// set once at start-up, if at all, and applies to tweens that start after the change. Sequences
// themselves ease linearly unless given an ease.
class Runner {
public:
    static constexpr int defaultTweenCapacity = 200;
    static constexpr int defaultSequenceCapacity = 50;

    Runner();
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // The shared runner, hooked into the current world's frame loop (re-hooked when a new world
    // becomes current).
    static Runner& shared();

    // A tween of a value from its getter's value (read when the tween starts) to `endValue`.
    template <typename Value, typename Getter, typename Setter>
    Tweener To(Getter&& getter, Setter&& setter, const Value& endValue, float duration);
    Sequence NewSequence();
    // Runs `callback` once `delay` seconds have passed (of unscaled time unless told otherwise).
    Tweener DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);

    // Advances every playing top-level tween by the scaled or the unscaled frame time; first kills
    // (without completing) the tweens whose linked or target object has been destroyed.
    void Update(float scaledDeltaTime, float unscaledDeltaTime);

    // The kills look at top-level tweens only and return how many they killed. A killed tween's
    // completion never runs unless `complete` asks for it. An empty id matches no tween.
    int Kill(const Id& id, bool complete = false);
    int KillTarget(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    // Completes (and so kills) the tweens of an id.
    int Complete(const Id& id);
    bool IsTweening(const Id& id) const;
    // Top-level tweens and sequences alive.
    int activeCount() const;
    // Cores made so far, live and pooled (they are made in blocks and never freed before the runner).
    std::size_t coresMade() const;

    // How many tweens and sequences may live at once. Going beyond raises the capacity and logs it.
    void SetCapacity(int tweens, int sequences);
    int tweenCapacity() const { return _tweenCapacity; }
    int sequenceCapacity() const { return _sequenceCapacity; }

    void SetDefaultEase(Ease ease);
    Ease defaultEase() const { return _defaultEase; }

    // For the library's own handles and tween makers.
    template <typename Core>
    Core& Spawn();
    void KillCore(TweenCore& core, bool complete);
    bool Nest(SequenceCore& sequence, TweenCore& member);

private:
    template <typename Core>
    Pool<Core>& PoolOf();
    void FollowCurrentWorld();
    void Activate(TweenCore& core);
    void Flush();
    void RemoveDeadFromLists();
    void Recycle(TweenCore& core);
    void CountSpawn(bool sequence);
    template <typename Match>
    int KillWhere(Match match, bool complete);

    std::vector<std::pair<std::type_index, std::unique_ptr<PoolBase>>> _pools;
    std::vector<TweenCore*> _active;
    std::vector<TweenCore*> _added;
    std::vector<TweenCore*> _recycling;
    std::vector<Handle> _killCandidates;
    int _killDepth = 0;
    bool _updating = false;
    bool _dirty = false;
    int _liveTweens = 0;
    int _liveSequences = 0;
    int _tweenCapacity = defaultTweenCapacity;
    int _sequenceCapacity = defaultSequenceCapacity;
    Ease _defaultEase = Ease::OutQuad;
    Engine::FrameHook _frameHook;
    const void* _hookedWorld = nullptr;
};

template <typename Value, typename Getter, typename Setter>
Tweener Runner::To(Getter&& getter, Setter&& setter, const Value& endValue, float duration) {
    auto& core = Spawn<ValueTween<Value>>();
    core.getter = std::forward<Getter>(getter);
    core.setter = std::forward<Setter>(setter);
    core.endValue = endValue;
    core.duration = duration > 0.0f ? duration : 0.0f;
    return Tweener(&core);
}

template <typename Core>
Pool<Core>& Runner::PoolOf() {
    const std::type_index type(typeid(Core));
    for (auto& [kind, pool] : _pools) {
        if (kind == type) {
            return static_cast<Pool<Core>&>(*pool);
        }
    }
    _pools.emplace_back(type, std::make_unique<Pool<Core>>());
    return static_cast<Pool<Core>&>(*_pools.back().second);
}

template <typename Core>
Core& Runner::Spawn() {
    Core& core = PoolOf<Core>().Take();
    core.runner = this;
    core.alive = true;
    core.playing = true;
    CountSpawn(core.isSequence());
    Activate(core);
    return core;
}

} // namespace Tween
