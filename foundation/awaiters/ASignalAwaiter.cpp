#include "foundation/awaiters/ASignalAwaiter.h"

namespace OrvelSignals {

ASignalAwaiter::~ASignalAwaiter() {
    if (_subscription != nullptr && !_completed) {
        _subscription->Off();
    }
}

void ASignalAwaiter::OnCompleted(std::function<void()> continuation) {
    _subscription = _signal->Once([this, next = std::move(continuation)] {
        _completed = true;
        next(); // may end the coroutine and with it this awaiter: nothing touches it after this
    });
}

} // namespace OrvelSignals
