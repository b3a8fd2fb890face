#pragma once

#include "foundation/signals/ActiveCalls.h"
#include "foundation/signals/Api/ISignal.h"
#include "foundation/signals/Api/ISignalCallback.h"
#include "foundation/signals/SignalError.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace OrvelSignals {

// The subscriptions of a signal whose handlers are of type THandler, and the dispatch to them.
// Subscriptions run highest priority first, equal priorities in the order they were made. Every
// dispatch walks the list as it was when the dispatch began, so handlers may subscribe, unsubscribe
// and dispatch again while it runs; a handle removed meanwhile is skipped, a handle added is first
// called by the next dispatch.
//
// A dispatch reads one array, in order: per subscription, the function to call and its object (see
// Handler::CallData) and whether the handle has steps to take around the call (a countdown,
// conditions, its removal, the signal's end). A plain handle costs one call and two reads of its
// entry. A change made after a dispatch began goes to a copy that becomes the signal's, and the
// walked one lives until the outermost dispatch ends; changes to a handle's steps are written into
// every array that may still be walked.
template <typename THandler>
class ABaseSignal : public Api::ISignal {
public:
    class Callback;
    using HandlerType = THandler;
    using CallbackPtr = std::shared_ptr<Callback>;

    ~ABaseSignal() override;

    int count() const { return static_cast<int>(_callbacks.size()); }

    // Every form returns the handle concerned (null where none is).
    CallbackPtr On(THandler handler);
    // With single, an existing subscription of an equal handler is returned unchanged instead.
    CallbackPtr On(THandler handler, bool single);
    CallbackPtr On(bool isOn, THandler handler);
    CallbackPtr On(bool isOn, THandler handler, bool single);
    // Subscribes an existing handle of this signal with its priority, countdown and conditions.
    CallbackPtr On(const CallbackPtr& callback);
    CallbackPtr Once(THandler handler);
    CallbackPtr Once(THandler handler, bool single);
    CallbackPtr Once(bool isOn, THandler handler);
    CallbackPtr Once(bool isOn, THandler handler, bool single);
    CallbackPtr Once(const CallbackPtr& callback);
    // Removes every subscription of an equal handler; returns the first of them.
    CallbackPtr Off(const THandler& handler);
    // Removes that handle; throws when it is not subscribed to this signal.
    CallbackPtr Off(const CallbackPtr& callback);
    void OffAll();
    bool Has(const THandler& handler) const;
    bool Has(const CallbackPtr& callback) const;
    CallbackPtr Get(const THandler& handler) const;

protected:
    ABaseSignal() = default;

    // Runs the subscribers with the arguments and drops the spent ones. Returns false when a handler
    // (or the state of a handle freed as the dispatch ends) destroyed the signal; the caller must then
    // not touch it.
    template <typename... Args>
    bool DispatchInternal(const Args&... args) {
        return _calls.empty() || RunSubscribers<Args...>(args...);
    }

private:
    class Leftovers;
    using Invoke = typename THandler::Invoke;

    // One subscription as a dispatch reads it.
    struct Call {
        Invoke function; // null for a virtual member function, found in the object's table
        void* object;
        Callback* callback;
        std::int32_t tableOffset;
        std::uint32_t flags; // 0: a plain handle whose function is at hand
    };
    // The handle has a countdown or conditions, or is removed, or the signal is gone.
    static constexpr std::uint32_t takeSteps = 1;
    static constexpr std::uint32_t virtualTarget = 2;
    // The signal was destroyed while dispatches ran: `object` then points to its Leftovers.
    static constexpr std::uint32_t signalGone = 4;

    // A dispatch counts itself in `_depth` while it runs. A handler that destroys the signal marks
    // the entries of every array still walked as gone, so a dispatch learns it from the entry it just
    // called, without touching the signal; the last running dispatch to learn it frees what the
    // signal left.
    template <typename... Args>
    bool RunSubscribers(const Args&... args);
    // Static: they run where a handler may just have destroyed the signal, which the entry tells, and
    // touch the signal after asking it.
    template <typename... Args>
    static bool TakeSteps(const Call& call, ABaseSignal* signal, const Args&... args);
    static bool AfterCall(const Call& call, ABaseSignal* signal);
    static bool Gone(const Call& call) { return (call.flags & signalGone) != 0; }
    // The dispatch found the signal gone: the last one to leave frees what it left. Returns false.
    [[gnu::cold]] static bool LeaveGone(const Call& call);
    // The outermost dispatch's end: frees what the dispatches kept. Returns whether the signal lives.
    [[gnu::cold]] bool EndOutermost();
    // A handler's exception leaves the dispatch at `call` (or past the walk, at `end`): the signal
    // forgets the dispatch as it would at its end.
    // Static, as the signal may be gone.
    [[gnu::cold]] static void LeaveThrown(ABaseSignal* signal, const Call* call, const Call* end);
    bool running() const { return _depth != 0; }
    static Invoke Target(const Call& call) {
        return typename THandler::CallData{call.function, call.object, call.tableOffset}.Target();
    }
    CallbackPtr Subscribe(const CallbackPtr& callback);
    std::size_t IndexOf(const Callback& callback) const;
    void RemoveAt(std::size_t index);
    void Reposition(const Callback& callback);
    void RemoveSpent();
    // The signal's calls, ready to change: a copy when dispatches walk them.
    std::vector<Call>& WritableCalls();
    void ClearCalls();
    // Frees what the dispatches that ended kept alive; false when that destroyed the signal. Taken
    // out of the signal first: a handler's captured state may use the signal while it is destroyed,
    // or destroy it (the scope tells). The emptied list of released handles comes back for its room,
    // so that a warm one-shot subscription makes none.
    bool ReleaseKept() {
        ActiveCalls::Scope release(_activeCalls);
        _keptForDispatch = false;
        auto former = std::move(_formerCalls);
        auto released = std::move(_released);
        released.clear();
        if (release.ownerGone()) {
            return false;
        }
        if (_released.empty()) {
            _released = std::move(released);
        }
        return true;
    }
    // Writes the handle's state into its entries: the signal's own, and those of the arrays that
    // dispatches still walk when it now has steps to take.
    void RefreshCall(const Callback& callback);

    std::vector<CallbackPtr> _callbacks; // in dispatch order
    std::vector<Call> _calls;            // the same order, as dispatches read it
    bool _callsWalked = false;           // a running dispatch may walk _calls: change a copy
    // Former arrays of calls that running dispatches may still walk (moving a vector keeps its
    // elements where they are), freed when the outermost dispatch ends.
    std::vector<std::vector<Call>> _formerCalls;
    std::vector<CallbackPtr> _released; // removed while a dispatch runs, freed when it ends
    bool _keptForDispatch = false;      // _formerCalls or _released hold something
    Callback* _handles = nullptr;       // every live handle of the signal, subscribed or not
    std::uint32_t _depth = 0;           // the dispatches running now
    ActiveCalls _activeCalls;           // a release of what dispatches kept, running now
    bool _hasSpent = false;             // a subscription may have reached countdown 0
};

template <typename THandler>
class ABaseSignal<THandler>::Callback final : public Api::ISignalCallback,
                                              public std::enable_shared_from_this<Callback> {
    struct Key {
        explicit Key() = default;
    };

public:
    Callback(Key, ABaseSignal& signal, THandler handler);
    ~Callback() override;
    Callback(const Callback&) = delete;
    Callback& operator=(const Callback&) = delete;

    const THandler& handler() const { return _handler; }

    int priority() const override { return _priority; }
    int countdown() const override { return _countdown; }
    bool IsAddedToSignal() const override { return _added; }
    void On() override;
    void Once() override;
    void Off() override;
    Callback& When(Api::Predicate predicate) override;
    Callback& OffWhen(Api::Predicate predicate, bool late = true) override;
    Callback& Priority(int value) override;
    Callback& Countdown(int value) override;

private:
    friend ABaseSignal;

    // The steps of one dispatch for this handle.
    bool CanEmit() const { return _added && IsWhenFulfilled() && !IsCountdownFulfilled(); }
    void BeforeTryEmit() {
        if (IsOffWhenEarlyFulfilled()) {
            Off();
        }
    }
    void EmitStart() {}
    // Lowers a positive countdown; true when that spent the handle.
    bool EmitEnd() { return _countdown > 0 && --_countdown == 0; }
    void AfterTryEmit() {
        if (IsOffWhenLateFulfilled()) {
            Off();
        }
    }
    bool IsWhenFulfilled() const { return _conditions == nullptr || AllHold(_conditions->whenPredicate); }
    bool IsOffWhenEarlyFulfilled() const {
        return _conditions != nullptr && !_conditions->offWhenEarlyPredicate.empty() &&
               AllHold(_conditions->offWhenEarlyPredicate);
    }
    bool IsOffWhenLateFulfilled() const {
        return _conditions != nullptr && !_conditions->offWhenLatePredicate.empty() &&
               AllHold(_conditions->offWhenLatePredicate);
    }
    bool IsCountdownFulfilled() const { return _countdown == 0; }
    // Lists whose entries never move: a condition being asked may add conditions to its own handle.
    using Predicates = std::list<Api::Predicate>;
    static bool AllHold(const Predicates& predicates);
    struct Conditions {
        Predicates whenPredicate;
        Predicates offWhenEarlyPredicate;
        Predicates offWhenLatePredicate;
    };
    Conditions& AddedConditions();
    void SetAdded(bool added) {
        _added = added;
        RefreshPlain();
    }
    void RefreshPlain() {
        _plain = _added && _countdown < 0 && _conditions == nullptr;
        if (_signal != nullptr) {
            _signal->RefreshCall(*this);
        }
    }

    // What every dispatch reads comes first.
    THandler _handler;
    std::unique_ptr<Conditions> _conditions; // created by the first When or OffWhen
    int _countdown = -1;
    bool _added = false;
    bool _plain = false; // subscribed, unlimited, no conditions: the dispatch just calls it
    int _priority = 0;
    ABaseSignal* _signal; // null once the signal is gone
    Callback* _previousHandle = nullptr;
    Callback* _nextHandle = nullptr;
};

// What a signal destroyed by a handler leaves to the running dispatches: what they read, and the
// closures of the calls they are in.
template <typename THandler>
class ABaseSignal<THandler>::Leftovers final : public ActiveCalls::Leftovers {
public:
    // The dispatches that have yet to learn that the signal is gone; none counted when a release of
    // kept state holds this instead.
    std::uint32_t dispatchesLeft = 0;
    std::vector<CallbackPtr> callbacks;
    std::vector<CallbackPtr> released;
    std::vector<Call> calls;
    std::vector<std::vector<Call>> formerCalls;
};

// ---- signal ----

template <typename THandler>
ABaseSignal<THandler>::~ABaseSignal() {
    for (Callback* handle = _handles; handle != nullptr; handle = handle->_nextHandle) {
        handle->_signal = nullptr;
        handle->SetAdded(false);
    }
    if (running()) {
        // A handler is destroying the signal. A running dispatch stops at the entry it reads next:
        // every entry is marked gone and points to what the signal leaves, which must outlive the
        // dispatches: what they read and the closure of the call they are in. The last dispatch to
        // stop frees it, or the release of kept state that runs now when there is one.
        auto leftovers = std::make_unique<Leftovers>();
        leftovers->callbacks = std::move(_callbacks);
        leftovers->released = std::move(_released);
        leftovers->calls = std::move(_calls);
        leftovers->formerCalls = std::move(_formerCalls);
        const auto markGone = [&leftovers](std::vector<Call>& calls) {
            for (Call& call : calls) {
                call.flags |= takeSteps | signalGone;
                call.object = leftovers.get();
            }
        };
        for (std::vector<Call>& calls : leftovers->formerCalls) {
            markGone(calls);
        }
        markGone(leftovers->calls);
        if (_activeCalls.running()) {
            _activeCalls.KeepUntilCallsEnd(std::move(leftovers));
        } else {
            leftovers->dispatchesLeft = _depth;
            static_cast<void>(leftovers.release()); // the running dispatches' now
        }
    }
}

template <typename THandler>
auto ABaseSignal<THandler>::On(THandler handler) -> CallbackPtr {
    return Subscribe(std::make_shared<Callback>(typename Callback::Key{}, *this, std::move(handler)));
}

template <typename THandler>
auto ABaseSignal<THandler>::On(THandler handler, bool single) -> CallbackPtr {
    if (single) {
        if (CallbackPtr existing = Get(handler)) {
            return existing;
        }
    }
    return On(std::move(handler));
}

template <typename THandler>
auto ABaseSignal<THandler>::On(bool isOn, THandler handler) -> CallbackPtr {
    return isOn ? On(std::move(handler)) : Off(handler);
}

template <typename THandler>
auto ABaseSignal<THandler>::On(bool isOn, THandler handler, bool single) -> CallbackPtr {
    return isOn ? On(std::move(handler), single) : Off(handler);
}

template <typename THandler>
auto ABaseSignal<THandler>::On(const CallbackPtr& callback) -> CallbackPtr {
    return Subscribe(callback);
}

template <typename THandler>
auto ABaseSignal<THandler>::Once(THandler handler) -> CallbackPtr {
    CallbackPtr callback = On(std::move(handler));
    callback->Countdown(1);
    return callback;
}

template <typename THandler>
auto ABaseSignal<THandler>::Once(THandler handler, bool single) -> CallbackPtr {
    if (single) {
        if (CallbackPtr existing = Get(handler)) {
            return existing;
        }
    }
    return Once(std::move(handler));
}

template <typename THandler>
auto ABaseSignal<THandler>::Once(bool isOn, THandler handler) -> CallbackPtr {
    return isOn ? Once(std::move(handler)) : Off(handler);
}

template <typename THandler>
auto ABaseSignal<THandler>::Once(bool isOn, THandler handler, bool single) -> CallbackPtr {
    return isOn ? Once(std::move(handler), single) : Off(handler);
}

template <typename THandler>
auto ABaseSignal<THandler>::Once(const CallbackPtr& callback) -> CallbackPtr {
    Subscribe(callback);
    callback->Countdown(1);
    return callback;
}

template <typename THandler>
auto ABaseSignal<THandler>::Off(const THandler& handler) -> CallbackPtr {
    CallbackPtr first;
    for (std::size_t index = 0; index < _callbacks.size();) {
        if (_callbacks[index]->_handler == handler) {
            if (first == nullptr) {
                first = _callbacks[index];
            }
            RemoveAt(index);
        } else {
            ++index;
        }
    }
    return first;
}

template <typename THandler>
auto ABaseSignal<THandler>::Off(const CallbackPtr& callback) -> CallbackPtr {
    if (!Has(callback)) {
        throw SignalError(SignalMessages::doesNotContain);
    }
    RemoveAt(IndexOf(*callback));
    return callback;
}

template <typename THandler>
void ABaseSignal<THandler>::OffAll() {
    // Taken out of the list before they are released: a handler's captured state may subscribe to
    // this signal again while it is destroyed.
    ClearCalls(); // first: it may need memory
    std::vector<CallbackPtr> removed;
    removed.swap(_callbacks);
    for (const CallbackPtr& callback : removed) {
        callback->SetAdded(false);
    }
    if (running()) {
        _released.insert(_released.end(), std::make_move_iterator(removed.begin()),
                         std::make_move_iterator(removed.end()));
        _keptForDispatch = true;
    }
}

template <typename THandler>
bool ABaseSignal<THandler>::Has(const THandler& handler) const {
    return Get(handler) != nullptr;
}

template <typename THandler>
bool ABaseSignal<THandler>::Has(const CallbackPtr& callback) const {
    return callback != nullptr && callback->_signal == this && callback->_added;
}

template <typename THandler>
auto ABaseSignal<THandler>::Get(const THandler& handler) const -> CallbackPtr {
    for (const CallbackPtr& callback : _callbacks) {
        if (callback->_handler == handler) {
            return callback;
        }
    }
    return nullptr;
}

template <typename THandler>
template <typename... Args>
bool ABaseSignal<THandler>::RunSubscribers(const Args&... args) {
    ++_depth;
    _callsWalked = true;
    const Call* call = _calls.data();
    const Call* const end = call + _calls.size();
    try {
        for (; call != end; ++call) {
            if (call->flags == 0) [[likely]] {
                call->function(call->object, args...);
                // Read again: the handler may have changed its own handle or ended the signal.
                if (call->flags != 0) [[unlikely]] {
                    if (!AfterCall(*call, this)) {
                        return LeaveGone(*call);
                    }
                }
            } else if (!TakeSteps<Args...>(*call, this, args...)) {
                return LeaveGone(*call);
            }
        }
        if (_hasSpent) [[unlikely]] {
            if (_depth == 1) {
                _callsWalked = false; // the walk is over: the spent ones go in place
            }
            RemoveSpent();
        }
    } catch (...) {
        LeaveThrown(this, call, end);
        throw;
    }
    if (--_depth != 0) {
        return true;
    }
    _callsWalked = false;
    return !_keptForDispatch || EndOutermost();
}

// A handle with steps to take (or a plain one whose function is found in its object's table).
// Returns false when the signal is gone.
template <typename THandler>
template <typename... Args>
bool ABaseSignal<THandler>::TakeSteps(const Call& call, ABaseSignal* signal, const Args&... args) {
    if (call.flags == virtualTarget) {
        Target(call)(call.object, args...);
        return call.flags == virtualTarget || AfterCall(call, signal);
    }
    Callback& callback = *call.callback;
    // The handle's own state decides: the entry may be of a list from before a change.
    bool canEmit = callback._plain;
    if (!canEmit) {
        // Conditions run any code, the signal's destruction included.
        callback.BeforeTryEmit();
        if (Gone(call)) {
            return false;
        }
        canEmit = callback.CanEmit();
        if (Gone(call)) {
            return false;
        }
    }
    if (canEmit) {
        callback.EmitStart();
        Target(call)(call.object, args...);
        return AfterCall(call, signal);
    }
    callback.AfterTryEmit();
    return !Gone(call);
}

// After a handler returned: still plain, nothing to count, nothing to ask. The handler may have given
// its own handle a countdown or a removal condition, which apply from this call on.
template <typename THandler>
bool ABaseSignal<THandler>::AfterCall(const Call& call, ABaseSignal* signal) {
    if (Gone(call)) {
        return false;
    }
    Callback& callback = *call.callback;
    if (callback._plain) {
        return true;
    }
    if (callback.EmitEnd()) {
        signal->_hasSpent = true;
    }
    callback.AfterTryEmit();
    return !Gone(call);
}

template <typename THandler>
bool ABaseSignal<THandler>::LeaveGone(const Call& call) {
    auto* leftovers = static_cast<Leftovers*>(call.object);
    if (leftovers->dispatchesLeft != 0 && --leftovers->dispatchesLeft == 0) {
        delete leftovers; // NOLINT(cppcoreguidelines-owning-memory)
    }
    return false;
}

template <typename THandler>
bool ABaseSignal<THandler>::EndOutermost() {
    // Still counted while it frees: a dispatch made meanwhile is an inner one.
    _depth = 1;
    if (!ReleaseKept()) {
        return false;
    }
    _depth = 0;
    return true;
}

template <typename THandler>
void ABaseSignal<THandler>::LeaveThrown(ABaseSignal* signal, const Call* call, const Call* end) {
    // Past the walk only the removal of spent handles runs, which calls no code of a handler's.
    if (call != end && Gone(*call)) {
        LeaveGone(*call);
        return;
    }
    if (--signal->_depth != 0) {
        return;
    }
    signal->_callsWalked = false;
    if (signal->_keptForDispatch) {
        signal->EndOutermost();
    }
}

template <typename THandler>
auto ABaseSignal<THandler>::Subscribe(const CallbackPtr& callback) -> CallbackPtr {
    if (callback == nullptr) {
        throw std::invalid_argument("No callback to subscribe.");
    }
    if (callback->_signal != this) {
        throw SignalError(SignalMessages::foreignCallback);
    }
    if (callback->_added) {
        throw SignalError(SignalMessages::alreadyContains);
    }
    const int priority = callback->_priority;
    const auto index = static_cast<std::ptrdiff_t>(
        std::partition_point(_callbacks.begin(), _callbacks.end(),
                             [priority](const auto& other) { return other->_priority >= priority; }) -
        _callbacks.begin());
    std::vector<Call>& calls = WritableCalls();
    // Room first, so that both lists change or neither.
    calls.reserve(calls.size() + 1);
    _callbacks.reserve(_callbacks.size() + 1);
    const typename THandler::CallData data = callback->_handler.callData();
    const std::uint32_t flags = takeSteps | (data.function == nullptr ? virtualTarget : 0);
    calls.insert(calls.begin() + index,
                 Call{data.function, data.object, callback.get(), data.tableOffset, flags});
    _callbacks.insert(_callbacks.begin() + index, callback);
    callback->SetAdded(true);
    _hasSpent = _hasSpent || callback->_countdown == 0;
    return callback;
}

template <typename THandler>
std::size_t ABaseSignal<THandler>::IndexOf(const Callback& callback) const {
    const auto found =
        std::find_if(_callbacks.begin(), _callbacks.end(),
                     [&callback](const CallbackPtr& other) { return other.get() == &callback; });
    return static_cast<std::size_t>(found - _callbacks.begin());
}

template <typename THandler>
void ABaseSignal<THandler>::RemoveAt(std::size_t index) {
    std::vector<Call>& calls = WritableCalls();
    calls.erase(calls.begin() + static_cast<std::ptrdiff_t>(index));
    const auto position = _callbacks.begin() + static_cast<std::ptrdiff_t>(index);
    CallbackPtr callback = std::move(*position);
    _callbacks.erase(position);
    callback->SetAdded(false);
    if (running()) {
        _released.push_back(std::move(callback));
        _keptForDispatch = true;
    }
}

// A stable re-sort after one handle's priority changed: among the handles of its new priority it keeps
// the place its list position gives it.
template <typename THandler>
void ABaseSignal<THandler>::Reposition(const Callback& callback) {
    const std::size_t index = IndexOf(callback);
    std::vector<Call>& calls = WritableCalls();
    const Call movedCall = calls[index];
    calls.erase(calls.begin() + static_cast<std::ptrdiff_t>(index));
    CallbackPtr moved = std::move(_callbacks[index]);
    _callbacks.erase(_callbacks.begin() + static_cast<std::ptrdiff_t>(index));
    const int priority = moved->_priority;
    const auto higher =
        std::partition_point(_callbacks.begin(), _callbacks.end(),
                             [priority](const auto& other) { return other->_priority > priority; });
    const auto equal = std::partition_point(
        higher, _callbacks.end(), [priority](const auto& other) { return other->_priority == priority; });
    const auto lowest = static_cast<std::size_t>(higher - _callbacks.begin());
    const auto highest = static_cast<std::size_t>(equal - _callbacks.begin());
    const std::size_t position = std::clamp(index, lowest, highest);
    _callbacks.insert(_callbacks.begin() + static_cast<std::ptrdiff_t>(position), std::move(moved));
    calls.insert(calls.begin() + static_cast<std::ptrdiff_t>(position), movedCall);
}

template <typename THandler>
void ABaseSignal<THandler>::RemoveSpent() {
    if (!_hasSpent) {
        return;
    }
    _hasSpent = false;
    for (std::size_t index = _callbacks.size(); index-- > 0;) {
        if (_callbacks[index]->_countdown == 0) {
            RemoveAt(index);
        }
    }
}

template <typename THandler>
auto ABaseSignal<THandler>::WritableCalls() -> std::vector<Call>& {
    if (_callsWalked) {
        _formerCalls.reserve(_formerCalls.size() + 1);
        std::vector<Call> copy(_calls);
        _formerCalls.push_back(std::move(_calls));
        _keptForDispatch = true;
        _calls = std::move(copy);
        _callsWalked = false;
    }
    return _calls;
}

template <typename THandler>
void ABaseSignal<THandler>::ClearCalls() {
    if (_callsWalked) {
        _formerCalls.reserve(_formerCalls.size() + 1);
        _formerCalls.push_back(std::move(_calls));
        _keptForDispatch = true;
        _callsWalked = false;
    }
    _calls.clear();
}

template <typename THandler>
void ABaseSignal<THandler>::RefreshCall(const Callback& callback) {
    for (Call& call : _calls) {
        if (call.callback == &callback) {
            call.flags = callback._plain ? (call.flags & virtualTarget) : (call.flags | takeSteps);
            break;
        }
    }
    if (callback._plain) {
        return; // an older entry keeps its steps: they look at the handle itself
    }
    for (std::vector<Call>& calls : _formerCalls) {
        for (Call& call : calls) {
            if (call.callback == &callback) {
                call.flags |= takeSteps;
                break;
            }
        }
    }
}

// ---- handle ----

template <typename THandler>
ABaseSignal<THandler>::Callback::Callback(Key, ABaseSignal& signal, THandler handler)
    : _handler(std::move(handler))
    , _signal(&signal)
    , _nextHandle(signal._handles) {
    if (_nextHandle != nullptr) {
        _nextHandle->_previousHandle = this;
    }
    signal._handles = this;
}

template <typename THandler>
ABaseSignal<THandler>::Callback::~Callback() {
    if (_signal == nullptr) {
        return;
    }
    if (_previousHandle != nullptr) {
        _previousHandle->_nextHandle = _nextHandle;
    } else {
        _signal->_handles = _nextHandle;
    }
    if (_nextHandle != nullptr) {
        _nextHandle->_previousHandle = _previousHandle;
    }
}

template <typename THandler>
void ABaseSignal<THandler>::Callback::On() {
    if (_signal != nullptr) {
        _signal->On(this->shared_from_this());
    }
}

template <typename THandler>
void ABaseSignal<THandler>::Callback::Once() {
    if (_signal != nullptr) {
        _signal->Once(this->shared_from_this());
    }
}

template <typename THandler>
void ABaseSignal<THandler>::Callback::Off() {
    if (_added && _signal != nullptr) {
        _signal->RemoveAt(_signal->IndexOf(*this));
    }
}

template <typename THandler>
auto ABaseSignal<THandler>::Callback::When(Api::Predicate predicate) -> Callback& {
    AddedConditions().whenPredicate.push_back(std::move(predicate));
    return *this;
}

template <typename THandler>
auto ABaseSignal<THandler>::Callback::OffWhen(Api::Predicate predicate, bool late) -> Callback& {
    Conditions& conditions = AddedConditions();
    (late ? conditions.offWhenLatePredicate : conditions.offWhenEarlyPredicate)
        .push_back(std::move(predicate));
    return *this;
}

template <typename THandler>
auto ABaseSignal<THandler>::Callback::Priority(int value) -> Callback& {
    _priority = value;
    if (_added && _signal != nullptr) {
        _signal->Reposition(*this);
    }
    return *this;
}

template <typename THandler>
auto ABaseSignal<THandler>::Callback::Countdown(int value) -> Callback& {
    _countdown = value;
    RefreshPlain();
    if (value == 0 && _signal != nullptr) {
        _signal->_hasSpent = true;
    }
    return *this;
}

template <typename THandler>
auto ABaseSignal<THandler>::Callback::AddedConditions() -> Conditions& {
    if (_conditions == nullptr) {
        _conditions = std::make_unique<Conditions>();
        RefreshPlain();
    }
    return *_conditions;
}

template <typename THandler>
bool ABaseSignal<THandler>::Callback::AllHold(const Predicates& predicates) {
    return std::all_of(predicates.begin(), predicates.end(),
                       [](const Api::Predicate& holds) { return holds(); });
}

} // namespace OrvelSignals
