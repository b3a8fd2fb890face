#pragma once

#include "platform/log/Log.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Id.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenExtras.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Tween {

// A reference to a tween or a sequence. The tween's core is reused once the tween has been killed,
// and freed with its runner, so a handle outlives both safely: every query of a dead tween (or of a
// tween whose runner has ended) answers "not active" (zero for numbers) and every operation on it
// does nothing.
class Handle {
public:
    Handle() = default;
    explicit Handle(TweenCore* core);

    bool IsActive() const { return core() != nullptr; }
    bool IsPlaying() const;
    bool IsComplete() const;
    // Whether the tween is a member of a sequence (which then drives it).
    bool IsNested() const;
    // Time played, without the start delay; with includeLoops false, within the current loop.
    float Elapsed(bool includeLoops = true) const;
    // One loop's duration, or every loop's (infinite when endless); the start delay is not counted.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;
    // The id the tween is keyed by (empty when none, or once the tween is dead).
    Id id() const {
        const TweenCore* c = core();
        const TweenExtras* extras = c != nullptr ? c->extrasOrNull() : nullptr;
        return extras != nullptr ? extras->id : Id();
    }

    // Controls of top-level tweens (a sequence's members follow their sequence and ignore them).
    void Pause();
    void Play();
    // Back to the start values and paused.
    void Rewind();
    // Back to the start values (the delay waits again) and playing.
    void Restart();
    // Jumps to the end: the end values are shown, the completion runs and the tween is killed.
    void Complete();
    // Stops the tween where it is; its completion does not run unless `complete` asks for it.
    void Kill(bool complete = false);

    // The core while the tween lives, else null.
    TweenCore* core() const {
        return _core && *_runnerAlive && _core->alive && _core->generation == _generation ? _core : nullptr;
    }
    bool operator==(const Handle& other) const { return core() == other.core() && core() != nullptr; }

protected:
    TweenCore* _core = nullptr;
    std::uint32_t _generation = 0;
    // Whether the runner that owns the core still lives (set when _core is).
    std::shared_ptr<const bool> _runnerAlive;
};

// The settings shared by tweens and sequences; each returns the handle for chaining.
template <typename Self>
class TweenSettings : public Handle {
public:
    using Handle::Handle;

    Self& SetEase(Ease ease) {
        if (TweenCore* c = core()) {
            c->ease() = ease;
        }
        return self();
    }
    // With the overshoot (Back family) or the amplitude and period (Elastic family).
    Self& SetEase(Ease ease, float overshootOrAmplitude, float period = EaseShape::defaultPeriod) {
        if (TweenCore* c = core()) {
            c->ease() = ease;
            c->shape.overshoot = overshootOrAmplitude;
            c->shape.amplitude = overshootOrAmplitude;
            c->shape.period = period;
        }
        return self();
    }
    // The delay and the loops fix a member's place in a sequence: set them before adding it.
    Self& SetDelay(float seconds) {
        if (TweenCore* c = Timing()) {
            c->delay() = seconds > 0.0f ? seconds : 0.0f;
        }
        return self();
    }
    // loops: the number of plays, -1 for endless (0 counts as 1).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        if (TweenCore* c = Timing()) {
            c->SetLoopCount(loops < 0 ? -1 : (loops == 0 ? 1 : loops));
            c->loopType = type;
        }
        return self();
    }
    Self& SetId(const Id& id) {
        if (TweenCore* c = core()) {
            c->extras().id = id;
        }
        return self();
    }
    Self& SetTarget(const void* target) {
        if (TweenCore* c = core()) {
            c->extras().target = target;
        }
        return self();
    }
    // Ties the tween to an engine object (a scene object or a component): it is killed, without
    // completing, when that object is destroyed.
    Self& SetLink(const Engine::Object& object) {
        if (TweenCore* c = core()) {
            c->extras().linkLife = object.life();
        }
        return self();
    }
    // true: runs on unscaled time, so it plays while the game is paused.
    Self& SetUpdate(bool ignoreTimeScale) {
        if (TweenCore* c = core()) {
            c->SetIgnoreTimeScale(ignoreTimeScale);
        }
        return self();
    }
    // The end value counts from the start value (end = start + given end).
    Self& SetRelative(bool relative = true) {
        if (TweenCore* c = core()) {
            c->relative = relative;
        }
        return self();
    }
    // Each callback replaces the one set before.
    Self& OnStart(std::function<void()> callback) {
        return SetCallback(&TweenExtras::onStart, std::move(callback));
    }
    Self& OnUpdate(std::function<void()> callback) {
        return SetCallback(&TweenExtras::onUpdate, std::move(callback));
    }
    Self& OnComplete(std::function<void()> callback) {
        return SetCallback(&TweenExtras::onComplete, std::move(callback));
    }
    Self& OnKill(std::function<void()> callback) {
        return SetCallback(&TweenExtras::onKill, std::move(callback));
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
    // The core when its timing may still change (not a member of a sequence).
    TweenCore* Timing() {
        TweenCore* c = core();
        if (c && c->parent) {
            Log::Warning("Tween: the delay and loops of a sequence member are fixed once it is added");
            return nullptr;
        }
        return c;
    }
    Self& SetCallback(std::function<void()> TweenExtras::*slot, std::function<void()> callback) {
        if (TweenCore* c = core()) {
            c->extras().*slot = std::move(callback);
        }
        return self();
    }
};

// A tween of one value (or a delayed call).
class Tweener : public TweenSettings<Tweener> {
public:
    using TweenSettings<Tweener>::TweenSettings;
};

// A sequence: its members play on its timeline. Members can only be added before the sequence
// starts; a member leaves the top level and is driven by the sequence from then on.
class Sequence : public TweenSettings<Sequence> {
public:
    using TweenSettings<Sequence>::TweenSettings;

    // At the end of the timeline.
    Sequence& Append(const Handle& member);
    // Together with the member, interval or callback added last.
    Sequence& Join(const Handle& member);
    Sequence& Insert(float time, const Handle& member);
    // At the start, moving everything else later by the member's length.
    Sequence& Prepend(const Handle& member);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);
};

} // namespace Tween
