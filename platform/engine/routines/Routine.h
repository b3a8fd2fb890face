#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

struct RoutineEntry;
class Routine;

// ---- what a routine can wait for (co_await one of these inside a Routine) ----

// The next frame (after the Updates).
struct NextFrame {};
// Scaled seconds: a time scale of 0 holds the routine.
struct WaitForSeconds {
    float seconds;
};
// Real seconds, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds;
};
// The end of the current frame (after LateUpdate).
struct WaitForEndOfFrame {};
// Right after the next physics step.
struct WaitForFixedUpdate {};
// Asked each frame from the next one on; resumes once the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
};
// Asked each frame from the next one on; resumes once the condition no longer holds.
struct WaitWhile {
    std::function<bool()> condition;
};
// A wait of its own kind: asked each frame from the next one on; resumes once keepWaiting() is false.
class CustomWait {
public:
    virtual ~CustomWait() = default;
    virtual bool keepWaiting() = 0;
};

// A started routine; empty once the routine has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineEntry> entry)
        : _entry(std::move(entry)) {}

    bool running() const;
    explicit operator bool() const { return running(); }
    bool operator==(std::nullptr_t) const { return !running(); }
    bool operator==(const RoutineHandle& other) const;

private:
    friend class RoutineScheduler;
    std::weak_ptr<RoutineEntry> _entry;
};

// The kind of wait a suspended routine is in.
enum class RoutineWaitKind {
    None,
    Frame,
    Seconds,
    RealSeconds,
    EndOfFrame,
    FixedStep,
    Until,
    While,
    Custom,
    Routine
};

struct RoutineWait {
    RoutineWaitKind kind = RoutineWaitKind::None;
    double until = 0.0;
    std::function<bool()> condition;
    CustomWait* custom = nullptr;
};

// A resumable routine (a C++20 coroutine returning Routine). It does nothing until started on a host
// behaviour (Behaviour::StartRoutine), then runs at once up to its first wait. It ends when its body
// returns, when it is stopped, when its host is destroyed or its host's object is deactivated. An
// exception escaping its body is logged as an error and ends it.
//   Engine::Routine Blink() { while (true) { co_await Engine::WaitForSeconds{0.5f}; ... } }
// Awaiting another Routine runs it as part of this one (stopping this one stops it); awaiting a
// RoutineHandle waits for an independently started routine to end.
class Routine {
public:
    struct promise_type {
        RoutineEntry* entry = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct WaitAwaiter {
            RoutineWait wait;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> handle);
            void await_resume() const noexcept {}
        };
        struct NestedAwaiter {
            Routine* nested;
            RoutineHandle started;
            bool await_ready() const noexcept { return false; }
            bool await_suspend(std::coroutine_handle<promise_type> handle);
            void await_resume() const noexcept {}
        };
        struct HandleAwaiter {
            RoutineHandle target;
            bool await_ready() const noexcept { return !target.running(); }
            void await_suspend(std::coroutine_handle<promise_type> handle);
            void await_resume() const noexcept {}
        };

        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(WaitForSeconds wait);
        WaitAwaiter await_transform(WaitForSecondsRealtime wait);
        WaitAwaiter await_transform(WaitForEndOfFrame);
        WaitAwaiter await_transform(WaitForFixedUpdate);
        WaitAwaiter await_transform(WaitUntil wait);
        WaitAwaiter await_transform(WaitWhile wait);
        WaitAwaiter await_transform(CustomWait& wait);
        NestedAwaiter await_transform(Routine&& nested) { return NestedAwaiter{&nested, {}}; }
        HandleAwaiter await_transform(RoutineHandle target) { return HandleAwaiter{std::move(target)}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept
        : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(_handle); }

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> handle)
        : _handle(handle) {}
    std::coroutine_handle<promise_type> Release() { return std::exchange(_handle, {}); }

    std::coroutine_handle<promise_type> _handle;
};

} // namespace Engine
