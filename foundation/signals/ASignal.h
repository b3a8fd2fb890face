#pragma once

#include "foundation/signals/ABaseSignal.h"
#include "foundation/signals/Handler.h"
#include "foundation/signals/SignalHub.h"

#include <string_view>
#include <type_traits>

namespace OrvelSignals {

// A signal whose handlers take (Args...): ASignal<> is parameterless, up to three arguments. Hub
// signal classes derive from it with no members of their own, one line each:
//   struct Win : ASignal<> {};
template <typename... Args>
requires(sizeof...(Args) <= 3) class ASignal : public ABaseSignal<Handler<Args...>> {
public:
    // Runs the signal's subscribers and then, for a hub signal, carries the dispatch through the hub
    // tree. A handler's exception ends the dispatch there and reaches the caller.
    void Dispatch(Args... args) { DispatchArguments(args...); }

protected:
    ASignal() = default;

private:
    friend SignalHub;

    void DispatchArguments(const Args&... args) {
        if (!this->DispatchInternal(args...)) {
            return;
        }
        if (SignalHub* hub = this->hub()) {
            hub->Propagate(*this, args...);
        }
    }
};

template <typename... Args>
void SignalHub::DispatchToHash(std::string_view hash, const std::type_identity_t<Args>&... args) {
    Api::ISignal* found = GetSignalByHash(hash);
    if (found == nullptr || found->dispatchToParent) {
        return;
    }
    if (auto* signal = dynamic_cast<ASignal<Args...>*>(found)) {
        signal->DispatchArguments(args...);
    }
}

} // namespace OrvelSignals
