#pragma once

#include "platform/engine/core/FrameHook.h"
#include "platform/engine/core/World.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Handle.h"
#include "platform/tween/Id.h"
#include "platform/tween/Pool.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenTable.h"
#include "platform/tween/ValueTween.h"

#include <functional>
#include <memory>
#include <span>
#include <typeindex>
#include <utility>
#include <vector>

namespace Tween {

// Creates, advances and kills tweens. Each engine world has one, `shared()` for the current world and
// `of(object)` for an object's (a service of the world: `world.Service<Tween::Runner>()`), which
// advances itself in the Update phase of that world's frames (scaled and unscaled frame times) and
// ends with it; tests may make their own and call `Update`. A new tween plays from the next `Update`.
// Code tweening an object makes the tween on the object's runner; a sequence takes members of its own
// runner only. When a pool takes an object back, the world's runner kills the top-level tweens keyed
// by, targeting or linked to it, its children or their components (a sequence when any member is).
//
// Callbacks run from the core's own copy taken out for the call, so that one may set callbacks, start,
// kill or complete tweens, or end the world's objects.
//
// The default ease (used by every tween whose ease is not set) is OutQuad for the whole system; it is
// set once at start-up, if at all, and applies to tweens that start after the change. Sequences
// themselves ease linearly unless given an ease.
//
// The state read every frame lies in one table of arrays (`TweenTable`) walked in order; a frame of a
// started single-loop tween without callbacks reads its row and makes one indirect call, the write to
// its target. Everything else (delays, loops, callbacks, sequences, watched objects) takes the full
// way through its core.
class Runner final : public Engine::World::ObjectWork {
public:
    static constexpr int defaultTweenCapacity = 200;
    static constexpr int defaultSequenceCapacity = 50;

    // A runner advanced by its owner's calls to Update.
    Runner();
    // A runner advanced by the world's frames (the world's service is made this way).
    explicit Runner(Engine::World& world);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // The current engine world's runner (throws std::logic_error when no world exists).
    static Runner& shared();
    // The runner of the world the object (a scene object or a component) belongs to.
    static Runner& of(const Engine::Object& object);
    static Runner& of(const Engine::Component& component);
    static Runner& of(const Engine::SceneObject& object);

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
    // Kills the tweens of the objects' previous use (see above), for a pool taking them back.
    void StopWorkOf(std::span<Engine::SceneObject* const> objects) override;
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
    // True while the runner lives; handles keep it to learn when their cores are gone.
    std::shared_ptr<const bool> alive() const { return _alive; }
    template <typename Core>
    Core& Spawn(TweenTable::Write write = &TweenCore::WriteAs<Core>);
    void KillCore(TweenCore& core, bool complete);
    bool Nest(SequenceCore& sequence, TweenCore& member);

private:
    template <typename Core>
    Pool<Core>& PoolOf();
    void StepFullWay(TweenCore& core, double deltaTime);
    void Flush();
    void RemoveDeadRows();
    void Recycle(TweenCore& core);
    void CountSpawn(bool sequence);
    template <typename Match>
    int KillWhere(Match match, bool complete);
    bool WorksFor(const TweenCore& core) const;

    // Declared first, so that it outlives the cores (whose callbacks may kill tweens as they go).
    TweenTable _table;
    std::vector<std::pair<std::type_index, std::unique_ptr<PoolBase>>> _pools;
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
    // The addresses and lives of the objects StopWorkOf is ending the work of.
    std::vector<const void*> _workKeys;
    std::vector<const Engine::ObjectLife*> _workLives;
    Engine::World* _world = nullptr;
    Engine::FrameHook _frameHook;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

template <typename Value, typename Getter, typename Setter>
Tweener Runner::To(Getter&& getter, Setter&& setter, const Value& endValue, float duration) {
    using Core = ValueTween<Value>;
    auto& core = Spawn<Core>();
    core.getter = std::forward<Getter>(getter);
    if (const TweenTable::Write write = core.SetSetter(std::forward<Setter>(setter))) {
        _table.rows[core.row].write = write;
    }
    core.endValue = endValue;
    core.duration() = duration > 0.0f ? duration : 0.0f;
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
Core& Runner::Spawn(TweenTable::Write write) {
    Core& core = PoolOf<Core>().Take();
    core.runner = this;
    core.table = &_table;
    core.alive = true;
    const bool sequence = core.isSequence();
    const auto flags =
        static_cast<std::uint8_t>(TweenTable::Playing | (sequence ? TweenTable::Composite : 0));
    // A tween made during a frame gets a row after those the frame walks: it plays from the next one.
    core.row = _table.Add(core, flags, write);
    CountSpawn(sequence);
    return core;
}

} // namespace Tween
