#include "platform/tween/Runner.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace Tween {

Runner::Runner() {
    _active.reserve(static_cast<std::size_t>(_tweenCapacity + _sequenceCapacity));
    _added.reserve(64);
}

Runner::~Runner() = default;

Runner& Runner::shared() {
    static Runner runner;
    runner.FollowCurrentWorld();
    return runner;
}

void Runner::FollowCurrentWorld() {
    Engine::World* world = Engine::World::currentOrNull();
    if (world == _hookedWorld && (_frameHook.registered() || !world)) {
        return;
    }
    _hookedWorld = world;
    _frameHook.Reset();
    if (world) {
        _frameHook = world->AddHook(Engine::FramePhase::Update, [this] {
            Update(Engine::Time::deltaTime(), Engine::Time::unscaledDeltaTime());
        });
    }
}

Sequence Runner::NewSequence() {
    auto& core = Spawn<SequenceCore>();
    core.ease = Ease::Linear;
    return Sequence(&core);
}

Tweener Runner::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    auto& core = Spawn<TweenCore>();
    core.delay = delay > 0.0f ? delay : 0.0f;
    core.ease = Ease::Linear;
    core.ignoreTimeScale = ignoreTimeScale;
    if (callback) {
        core.extras().onComplete = std::move(callback);
    }
    return Tweener(&core);
}

void Runner::Update(float scaledDeltaTime, float unscaledDeltaTime) {
    const double scaled = scaledDeltaTime > 0.0f ? scaledDeltaTime : 0.0f;
    const double unscaled = unscaledDeltaTime > 0.0f ? unscaledDeltaTime : 0.0f;
    Flush();
    _updating = true;
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* core = _active[i];
        if (!core->alive || core->parent) {
            continue;
        }
        if (const TweenExtras* extras = core->extrasOrNull(); extras && extras->lost()) {
            KillCore(*core, false);
            continue;
        }
        if (!core->playing) {
            continue;
        }
        core->Advance(core->ignoreTimeScale ? unscaled : scaled);
        if (core->alive && core->complete) {
            KillCore(*core, false);
        }
    }
    _updating = false;
    Flush();
}

int Runner::Kill(const Id& id, bool complete) {
    if (id.empty()) {
        return 0;
    }
    return KillWhere(
        [&id](const TweenCore& core) {
            const TweenExtras* extras = core.extrasOrNull();
            return extras && extras->id == id;
        },
        complete);
}

int Runner::KillTarget(const void* target, bool complete) {
    if (!target) {
        return 0;
    }
    return KillWhere(
        [target](const TweenCore& core) {
            const TweenExtras* extras = core.extrasOrNull();
            return extras && extras->target == target;
        },
        complete);
}

int Runner::KillAll(bool complete) {
    return KillWhere([](const TweenCore&) { return true; }, complete);
}

int Runner::Complete(const Id& id) {
    return Kill(id, true);
}

bool Runner::IsTweening(const Id& id) const {
    if (id.empty()) {
        return false;
    }
    const auto matches = [&id](const TweenCore* core) {
        const TweenExtras* extras = core->extrasOrNull();
        return core->alive && !core->parent && extras && extras->id == id;
    };
    return std::any_of(_active.begin(), _active.end(), matches) ||
           std::any_of(_added.begin(), _added.end(), matches);
}

int Runner::activeCount() const {
    const auto live = [](const TweenCore* core) { return core->alive && !core->parent; };
    return static_cast<int>(std::count_if(_active.begin(), _active.end(), live) +
                            std::count_if(_added.begin(), _added.end(), live));
}

std::size_t Runner::coresMade() const {
    std::size_t made = 0;
    for (const auto& entry : _pools) {
        made += entry.second->createdCount();
    }
    return made;
}

void Runner::SetCapacity(int tweens, int sequences) {
    _tweenCapacity = std::max(tweens, 1);
    _sequenceCapacity = std::max(sequences, 1);
    _active.reserve(static_cast<std::size_t>(_tweenCapacity + _sequenceCapacity));
}

void Runner::SetDefaultEase(Ease ease) {
    _defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease;
}

void Runner::KillCore(TweenCore& core, bool complete) {
    if (!core.alive) {
        return;
    }
    if (complete && !core.complete) {
        if (core.completing) {
            // Asked again by a callback of the completion under way, which goes on and kills it.
            return;
        }
        core.completing = true;
        core.ForceComplete();
        if (!core.alive) {
            return;
        }
        core.completing = false;
    }
    core.alive = false;
    ++core.generation;
    _dirty = true;
    if (core.isSequence()) {
        for (const SequenceCore::Member& member : static_cast<SequenceCore&>(core).members()) {
            KillCore(*member.core, false);
        }
    }
    if (core.extrasOrNull() && core.extras().onKill) {
        // Taken out of the core first: the callback may start tweens, and runs once.
        const std::function<void()> onKill = std::move(core.extras().onKill);
        core.extras().onKill = nullptr;
        onKill();
    }
    if (!core.parent) {
        // Recycled by the next Update, so that kills stay cheap however many come at once.
        _recycling.push_back(&core);
    }
}

bool Runner::Nest(SequenceCore& sequence, TweenCore& member) {
    if (sequence.started || sequence.position > 0.0) {
        Log::Error("Tween: a sequence that has started cannot take new members");
        return false;
    }
    if (member.parent) {
        Log::Error("Tween: a tween can be a member of one sequence only");
        return false;
    }
    for (const TweenCore* ancestor = &sequence; ancestor; ancestor = ancestor->parent) {
        if (ancestor == &member) {
            Log::Error("Tween: a sequence cannot contain itself");
            return false;
        }
    }
    if (member.started || member.position > 0.0) {
        Log::Error("Tween: a tween that has started cannot join a sequence");
        return false;
    }
    if (member.endless()) {
        Log::Warning("Tween: endless loops are not allowed inside a sequence; the member plays once");
        member.loops = 1;
    }
    member.playing = true;
    _dirty = true;
    return true;
}

void Runner::Activate(TweenCore& core) {
    if (_updating) {
        _added.push_back(&core);
    } else {
        _active.push_back(&core);
    }
}

void Runner::Flush() {
    RemoveDeadFromLists();
    if (!_updating) {
        _active.insert(_active.end(), _added.begin(), _added.end());
        _added.clear();
        // Recycling waits until no loop walks the lists (a callback may kill tweens while they run).
        for (std::size_t i = 0; i < _recycling.size(); ++i) {
            // Releasing a recycled core's callbacks may kill more tweens: they leave the lists
            // before their cores go back to a pool.
            RemoveDeadFromLists();
            Recycle(*_recycling[i]);
        }
        _recycling.clear();
    }
}

void Runner::RemoveDeadFromLists() {
    if (!_dirty) {
        return;
    }
    _dirty = false;
    const auto gone = [](const TweenCore* core) { return !core->alive || core->parent; };
    _active.erase(std::remove_if(_active.begin(), _active.end(), gone), _active.end());
    _added.erase(std::remove_if(_added.begin(), _added.end(), gone), _added.end());
}

void Runner::Recycle(TweenCore& core) {
    if (core.isSequence()) {
        for (const SequenceCore::Member& member : static_cast<SequenceCore&>(core).members()) {
            Recycle(*member.core);
        }
        --_liveSequences;
    } else {
        --_liveTweens;
    }
    PoolBase* pool = core.pool;
    core.Clear();
    pool->Return(&core);
}

void Runner::CountSpawn(bool sequence) {
    int& live = sequence ? _liveSequences : _liveTweens;
    int& capacity = sequence ? _sequenceCapacity : _tweenCapacity;
    ++live;
    if (live > capacity) {
        const int raised = capacity * 2;
        Log::Warning(Log::Format("Tween: more than {0} {1} alive; capacity raised to {2}", capacity,
                                 sequence ? "sequences" : "tweens", raised));
        capacity = raised;
        _active.reserve(static_cast<std::size_t>(_tweenCapacity + _sequenceCapacity));
    }
}

template <typename Match>
int Runner::KillWhere(Match match, bool complete) {
    int killed = 0;
    // Kills may add or remove tweens through callbacks, so the candidates are taken first (into a
    // kept buffer, unless a kill inside a callback of this one is asking).
    std::vector<Handle> nestedCandidates;
    std::vector<Handle>& candidates = _killDepth == 0 ? _killCandidates : nestedCandidates;
    ++_killDepth;
    for (const std::vector<TweenCore*>* list : {&_active, &_added}) {
        for (TweenCore* core : *list) {
            if (core->alive && !core->parent && match(*core)) {
                candidates.emplace_back(core);
            }
        }
    }
    for (const Handle& candidate : candidates) {
        if (TweenCore* core = candidate.core()) {
            KillCore(*core, complete);
            ++killed;
        }
    }
    --_killDepth;
    candidates.clear();
    return killed;
}

} // namespace Tween
