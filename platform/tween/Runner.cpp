/*
 * Keeps tweens as rows of one table and walks them once per Update, with a short way for plain
 * running tweens and a full way through the core for the rest. A kill only marks a core dead and
 * queues it; Flush later drops the dead rows and then hands the cores back to their pools. Flush
 * runs before and after the walk, never inside it, so rows and cores stay in place while callbacks
 * run. Bulk kills share KillWhere, which picks its candidates before it kills the first.
 */
#include "platform/tween/Runner.h"

#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace Tween {

namespace {

// The curves that read the ease shape (kept with the core, off the table).
bool UsesShape(Ease ease) {
    // Tests a range of enumerators, so the curves that read the shape must stay together between
    // InBack and InOutElastic.
    return ease >= Ease::InBack && ease <= Ease::InOutElastic;
}

} // namespace

Runner::Runner() {
    // Tweens and sequences share one table, hence the sum: 200 + 50 = 250 rows by default.
    _table.Reserve(static_cast<std::size_t>(_tweenCapacity + _sequenceCapacity));
}

Runner::Runner(Engine::World& world)
    : Runner() {
    _world = &world;
    // Paired with RemoveObjectWork in the destructor, so that the world does not keep a pointer to
    // a runner that has ended.
    world.AddObjectWork(*this);
    _frameHook = world.AddHook(
        Engine::FramePhase::Update,
        [this, &world] { Update(world.clock().deltaTime, world.clock().unscaledDeltaTime); },
        Engine::HookOrder::Tweens);
}

Runner::~Runner() {
    if (_world != nullptr) {
        _world->RemoveObjectWork(*this);
    }
    // The cores go with the members; what their callbacks hold may still reach its handles.
    *_alive = false;
}

Runner& Runner::shared() {
    return Engine::World::current().Service<Runner>();
}

Runner& Runner::of(const Engine::Object& object) {
    return Engine::World::of(object).Service<Runner>();
}

Runner& Runner::of(const Engine::Component& component) {
    return Engine::World::of(component).Service<Runner>();
}

Runner& Runner::of(const Engine::SceneObject& object) {
    return Engine::World::of(object).Service<Runner>();
}

Sequence Runner::NewSequence() {
    auto& core = Spawn<SequenceCore>();
    core.ease() = Ease::Linear;
    return Sequence(&core);
}

Tweener Runner::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    // A bare core with no value to write: the wait is its delay, and the callback runs as its
    // completion.
    auto& core = Spawn<TweenCore>();
    core.delay() = delay > 0.0f ? delay : 0.0f;
    core.ease() = Ease::Linear;
    core.SetIgnoreTimeScale(ignoreTimeScale);
    if (callback) {
        core.extras().onComplete = std::move(callback);
    }
    return Tweener(&core);
}

void Runner::Update(float scaledDeltaTime, float unscaledDeltaTime) {
    // A negative or NaN frame time fails the comparison and counts as zero, so an Update never
    // moves tweens backwards.
    const double deltaTimes[2] = {scaledDeltaTime > 0.0f ? scaledDeltaTime : 0.0,
                                  unscaledDeltaTime > 0.0f ? unscaledDeltaTime : 0.0};
    // Has to come before `_updating` is raised, which holds back both the removal of rows and the
    // recycling of cores.
    Flush();
    _updating = true;
    // Rows added by callbacks during the frame lie beyond `count`; a callback may also move the
    // rows, so they are indexed afresh after every call.
    const std::size_t count = _table.size();
    for (std::size_t index = 0; index < count; ++index) {
        TweenTable::Row& row = _table.rows[index];
        const std::uint16_t flags = row.flags;
        const double deltaTime = deltaTimes[(flags & TweenTable::IgnoreTimeScale) != 0 ? 1 : 0];
        constexpr std::uint16_t running = TweenTable::Playing | TweenTable::Started;
        // The flags must equal Playing and Started exactly, the time-scale bit aside. Any further
        // bit, such as Dead, Nested or Composite, sends the row past this block.
        if ((flags & ~TweenTable::IgnoreTimeScale) == running) {
            // The usual frame: a started single-loop tween without callbacks, short of its end.
            const double next = row.position + deltaTime;
            const double sinceDelay = next - row.delay;
            // The frame that reaches the end fails this test and takes the full way, where
            // completion is handled. A zero duration never passes, so its inverse is not used.
            // With delay 0.5, duration 2 and `next` 1.5, `sinceDelay` is 1 and progress 0.5, which
            // OutQuad turns into 0.5 * 1.5 = 0.75.
            if (sinceDelay >= 0.0 && sinceDelay < row.duration) {
                row.position = next;
                const auto progress = static_cast<float>(sinceDelay * row.inverseDuration);
                const Ease ease = row.ease;
                float eased = progress;
                if (ease == Ease::OutQuad) {
                    eased = progress * (2.0f - progress);
                } else if (ease != Ease::Linear) {
                    // The core's memory is read only for curves that need the shape; the others
                    // get a default one.
                    eased = EvaluateCurve(ease, progress, UsesShape(ease) ? row.core->shape : EaseShape());
                }
                // The last use of `row`: the setter may start tweens, and that can move the rows.
                row.write(row, eased);
                continue;
            }
        }
        // Nested rows are moved by their sequence, so a step here would advance them twice. Dead
        // rows stay in the table until the next Flush.
        if ((flags & (TweenTable::Dead | TweenTable::Nested)) == 0) {
            StepFullWay(*row.core, deltaTime);
        }
    }
    // Lowered before Flush, which would otherwise leave the dead rows and the queued cores where
    // they are.
    _updating = false;
    Flush();
}

void Runner::StepFullWay(TweenCore& core, double deltaTime) {
    // Comes before the playing test, so that a paused tween is also killed once its object is
    // gone.
    if (const TweenExtras* extras = core.extrasOrNull(); extras && extras->lost()) {
        KillCore(core, false);
        return;
    }
    if (!core.playing()) {
        return;
    }
    core.GotoPosition(core.position() + deltaTime);
    // A callback inside GotoPosition may have killed the core already. Recycling waits while
    // `_updating` is set, so the core still belongs to the same tween here.
    if (core.alive && core.complete()) {
        KillCore(core, false);
    }
}

int Runner::Kill(const Id& id, bool complete) {
    if (id.empty()) {
        return 0;
    }
    return KillWhere(
        [&id](const TweenCore& core) {
            // Ids are kept in the extras, so a core without extras cannot match.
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

void Runner::StopWorkOf(std::span<Engine::SceneObject* const> objects) {
    // The lists are members so that their storage is reused from call to call. The raw pointers in
    // them serve for comparison and are not followed.
    _workKeys.clear();
    _workLives.clear();
    for (Engine::SceneObject* object : objects) {
        _workKeys.push_back(object);
        _workLives.push_back(object->life().get());
        for (std::size_t i = 0; i < object->componentCount(); ++i) {
            const Engine::Component* component = object->GetComponentAt(i);
            _workKeys.push_back(component);
            // Keyed by the most derived class's address when that is not the component's.
            if (const void* whole = dynamic_cast<const void*>(component); whole != component) {
                _workKeys.push_back(whole);
            }
            _workLives.push_back(component->life().get());
        }
    }
    // The candidates are all found before the first kill runs a callback.
    KillWhere([this](const TweenCore& core) { return WorksFor(core); }, false);
    _workKeys.clear();
    _workLives.clear();
}

// Checks the core's own id, target and lives, then goes down through the members of a sequence at
// any depth. KillWhere offers top-level cores only, so one matching member ends the whole outer
// sequence.
bool Runner::WorksFor(const TweenCore& core) const {
    if (const TweenExtras* extras = core.extrasOrNull()) {
        const auto isKey = [this](const void* key) {
            return key != nullptr && std::find(_workKeys.begin(), _workKeys.end(), key) != _workKeys.end();
        };
        const auto isLife = [this](const std::shared_ptr<const Engine::ObjectLife>& life) {
            return life != nullptr &&
                   std::find(_workLives.begin(), _workLives.end(), life.get()) != _workLives.end();
        };
        if (isKey(extras->id.object()) || isKey(extras->target) || isLife(extras->linkLife) ||
            isLife(extras->targetLife)) {
            return true;
        }
    }
    if (core.isSequence()) {
        for (const SequenceCore::Member& member : static_cast<const SequenceCore&>(core).members()) {
            if (WorksFor(*member.core)) {
                return true;
            }
        }
    }
    return false;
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
    // A killed tween's row can remain until the next Flush, so `alive` is tested as well. Members
    // of sequences do not count, as in the kills.
    return std::any_of(_table.rows.begin(), _table.rows.end(), [&id](const TweenTable::Row& row) {
        const TweenExtras* extras = row.core->extrasOrNull();
        return row.core->alive && !row.core->parent && extras && extras->id == id;
    });
}

int Runner::activeCount() const {
    return static_cast<int>(
        std::count_if(_table.rows.begin(), _table.rows.end(),
                      [](const TweenTable::Row& row) { return row.core->alive && !row.core->parent; }));
}

std::size_t Runner::coresMade() const {
    std::size_t made = 0;
    for (const auto& entry : _pools) {
        made += entry.second->createdCount();
    }
    return made;
}

void Runner::SetCapacity(int tweens, int sequences) {
    // At least one, because CountSpawn raises a capacity by doubling it and zero doubled stays
    // zero.
    _tweenCapacity = std::max(tweens, 1);
    _sequenceCapacity = std::max(sequences, 1);
    _table.Reserve(static_cast<std::size_t>(_tweenCapacity + _sequenceCapacity));
}

void Runner::SetDefaultEase(Ease ease) {
    // Unset means "use the default", so it cannot be the default itself.
    _defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease;
}

// Ends a tween once: a later call finds `alive` false and returns, so onKill does not run twice
// and the core is not queued twice.
void Runner::KillCore(TweenCore& core, bool complete) {
    if (!core.alive) {
        return;
    }
    if (complete && !core.complete()) {
        if (core.completing) {
            // Asked again by a callback of the completion under way, which goes on and kills it.
            return;
        }
        core.completing = true;
        core.ForceComplete();
        // A callback of the completion may have killed the core, and that inner call has then done
        // all the steps below.
        if (!core.alive) {
            return;
        }
        core.completing = false;
    }
    // The state changes before any member is killed or onKill runs, so callbacks see the tween as
    // dead. The raised generation also tells a SequenceCore loop still on the stack to stop.
    core.alive = false;
    ++core.generation;
    core.MarkDead();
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
    // Members are not queued: Recycle reaches them through their sequence, and a second entry
    // would put the same core into its pool twice.
    if (!core.parent) {
        // Recycled by the next Update, so that kills stay cheap however many come at once.
        _recycling.push_back(&core);
    }
}

// Checks and prepares a member but does not place it; that is left to the caller when this returns
// true. The refusals come before the first change, so a refused member keeps its loops and its
// paused state.
bool Runner::Nest(SequenceCore& sequence, TweenCore& member) {
    if (member.runner != sequence.runner) {
        Log::Error("Tween: a sequence takes tweens of its own runner only (its world's)");
        return false;
    }
    // Position includes the delay, so a sequence that has only begun to wait is refused too.
    if (sequence.started() || sequence.position() > 0.0) {
        Log::Error("Tween: a sequence that has started cannot take new members");
        return false;
    }
    if (member.parent) {
        Log::Error("Tween: a tween can be a member of one sequence only");
        return false;
    }
    // Walks up from the sequence itself. If A holds B and B holds C, nesting A into C goes C, B, A
    // and is refused; a cycle would make the recursive walks over members endless.
    for (const TweenCore* ancestor = &sequence; ancestor; ancestor = ancestor->parent) {
        if (ancestor == &member) {
            Log::Error("Tween: a sequence cannot contain itself");
            return false;
        }
    }
    if (member.started() || member.position() > 0.0) {
        Log::Error("Tween: a tween that has started cannot join a sequence");
        return false;
    }
    // SequenceCore::Insert stretches the sequence to cover the member's full duration, which has
    // to be finite.
    if (member.endless()) {
        Log::Warning("Tween: endless loops are not allowed inside a sequence; the member plays once");
        member.SetLoopCount(1);
    }
    member.SetPlaying(true);
    return true;
}

void Runner::Flush() {
    RemoveDeadRows();
    if (!_updating) {
        // Recycling waits until no loop walks the table (a callback may kill tweens while they run).
        for (std::size_t i = 0; i < _recycling.size(); ++i) {
            // Releasing a recycled core's callbacks may kill more tweens: their rows leave the table
            // before their cores go back to a pool.
            RemoveDeadRows();
            // This may add to `_recycling` through the kills just mentioned, so the loop goes by
            // index and reads the size anew. Cores added on the way are recycled in the same pass.
            Recycle(*_recycling[i]);
        }
        _recycling.clear();
    }
}

void Runner::RemoveDeadRows() {
    // Removing a row during the walk would shift those still to be visited. `_dirty` stays raised,
    // so the Flush after the walk does the work.
    if (!_dirty || _updating) {
        return;
    }
    _dirty = false;
    _table.RemoveDead();
}

void Runner::Recycle(TweenCore& core) {
    if (core.isSequence()) {
        // Members go back first, while the list that names them still exists; Clear empties it.
        for (const SequenceCore::Member& member : static_cast<SequenceCore&>(core).members()) {
            Recycle(*member.core);
        }
        --_liveSequences;
    } else {
        --_liveTweens;
    }
    PoolBase* pool = core.pool;
    // Cleared before it is returned, so that Take cannot hand out a core with its old state.
    core.Clear();
    pool->Return(&core);
}

void Runner::CountSpawn(bool sequence) {
    int& live = sequence ? _liveSequences : _liveTweens;
    int& capacity = sequence ? _sequenceCapacity : _tweenCapacity;
    // The count falls in Recycle and not at the kill, so killed tweens still count until they are
    // recycled.
    ++live;
    if (live > capacity) {
        // With the defaults, the 201st live tween raises 200 to 400, and the table then reserves
        // 400 + 50 = 450 rows.
        const int raised = capacity * 2;
        Log::Warning(Log::Format("Tween: more than {0} {1} alive; capacity raised to {2}", capacity,
                                 sequence ? "sequences" : "tweens", raised));
        capacity = raised;
        _table.Reserve(static_cast<std::size_t>(_tweenCapacity + _sequenceCapacity));
    }
}

template <typename Match>
int Runner::KillWhere(Match match, bool complete) {
    int killed = 0;
    // Kills may add or remove tweens through callbacks, so the candidates are taken first (into a
    // kept buffer, unless a kill inside a callback of this one is asking).
    std::vector<Handle> nestedCandidates;
    // An onKill callback that calls KillAll comes here at depth 1 and fills its own list, so the
    // outer loop's list is not changed under it.
    std::vector<Handle>& candidates = _killDepth == 0 ? _killCandidates : nestedCandidates;
    ++_killDepth;
    for (const TweenTable::Row& row : _table.rows) {
        if (row.core->alive && !row.core->parent && match(*row.core)) {
            candidates.emplace_back(row.core);
        }
    }
    for (const Handle& candidate : candidates) {
        // Handles are kept instead of pointers because a callback may kill a later candidate
        // before its turn; that one is then skipped and not counted.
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
