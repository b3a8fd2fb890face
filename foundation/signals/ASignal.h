#pragma once

#include "foundation/signals/ABaseSignal.h"
#include "foundation/signals/Handler.h"
#include "foundation/signals/SignalHub.h"

#include <string_view>
#include <type_traits>

namespace OrvelSignals {

// A signal whose handlers take (Args...): ASignal<> is parameterless, up to three arguments. Hub
// signal classes derive from it with no members of their own, one line each; the class is the key
// and its full name the hash:
//   struct Win : ASignal<> {};
//   hub.Get<Win>().On({this, &LevelController::OnWin});  // Off({this, &LevelController::OnWin}) finds it
//   onClick.On([this] { Close(); })->Priority(10);       // a lambda is found again only by its handle
//   hub.Get<Win>().Dispatch();
template <typename... Args>
class ASignal : public ABaseSignal<Handler<Args...>> {
    static_assert(sizeof...(Args) <= 3, "a signal carries up to three arguments");

public:
    // Runs the signal's subscribers and then, for a hub signal, carries the dispatch through the hub
    // tree. A handler's exception ends the dispatch there and reaches the caller.
    void Dispatch(Args... args) { DispatchArguments(args...); }

protected:
    ASignal() = default;

private:
    friend SignalHub;

    void DispatchArguments(const Args&... args) {
        // The forms are named, not deduced, so that reference arguments stay references and the
        // propagation looks for this very form.
        if (!this->template DispatchInternal<Args...>(args...)) {
            return;
        }
        if (SignalHub* hub = this->hub()) {
            hub->Propagate<Args...>(*this, args...);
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
