#pragma once

#include "foundation/signals/ActiveCalls.h"
#include "foundation/signals/Api/ISignal.h"
#include "foundation/signals/Api/ISignalCallback.h"
#include "foundation/signals/Handler.h"
#include "foundation/signals/SignalType.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace OrvelSignals {

template <typename... Args>
class ASignal;

// A registry of hub signals, one instance per signal class, and a node of the tree of hubs. A dispatch
// on a hub signal runs its own subscribers, then, when the signal is marked dispatchToParent, the
// parent hub's signal of the same class, then, unless propagateToSubs is off, the same class on each
// sub-hub in creation order. A hub reached that way does nothing when it holds no signal of the class
// or when its signal is marked dispatchToParent; otherwise it runs that signal's full dispatch.
//
// A hub leaves the tree when it is closed or destroyed, so dispatches never reach a hub whose owner is
// gone; the owner of a sub-hub (the context it serves) holds it and closes it when it ends.
class SignalHub {
public:
    explicit SignalHub(std::string id);
    ~SignalHub();
    SignalHub(const SignalHub&) = delete;
    SignalHub& operator=(const SignalHub&) = delete;

    const std::string& id() const { return _id; }
    // The hub this one was created under; null for a root hub and once closed.
    SignalHub* parent() const { return _parent; }
    // The sub-hubs in order of creation, closed ones left out.
    std::vector<SignalHub*> subs() const;

    // When false, dispatches on this hub's signals do not travel to its sub-hubs.
    bool propagateToSubs = true;

    // The hub's instance of SType, registered on first use.
    template <SignalClass SType>
    SType& Get();
    // Registers a new instance of the class; when it is already registered, logs an error and returns
    // the registered one.
    template <SignalClass SType>
    SType& Bind();
    Api::ISignal& Bind(const SignalType& signalType);

    // A new hub under this one. The caller owns it; it leaves the tree when closed or destroyed.
    std::unique_ptr<SignalHub> CreateSub(std::string id);
    // Takes this hub out of the tree: its parent forgets it, so it hears nothing from above and its
    // marked signals no longer reach the parent. Its own sub-hubs stay under it.
    void Close();

    // The registered signal whose hash is that text, or null.
    Api::ISignal* GetSignalByHash(std::string_view hash) const;
    // Delivers a propagated dispatch to this hub (see the class comment). Nothing happens when the
    // signal found is not of the form ASignal<Args...>. The form is named, not deduced:
    //   hub.DispatchToHash<int>(hash, 5);
    template <typename... Args>
    void DispatchToHash(std::string_view hash, const std::type_identity_t<Args>&... args);

    // For parameterless signals found by hash: their On, Once and Off; null and nothing otherwise.
    std::shared_ptr<Api::ISignalCallback> OnToHash(std::string_view hash, Handler<> handler);
    std::shared_ptr<Api::ISignalCallback> OnceToHash(std::string_view hash, Handler<> handler);
    std::shared_ptr<Api::ISignalCallback> OffFromHash(std::string_view hash, const Handler<>& handler);

private:
    template <typename... Args>
    friend class ASignal;
    class PropagationScope;

    // The travel of a dispatch of one of this hub's signals, after its own subscribers ran.
    template <typename... Args>
    void Propagate(const Api::ISignal& signal, const Args&... args);
    Api::ISignal* Find(const std::type_info& type) const;
    void ForgetSub(const SignalHub& sub);
    void DropClosedSubs();

    std::string _id;
    SignalHub* _parent = nullptr;
    std::vector<SignalHub*> _subs; // a closed sub is null while a propagation walks them
    bool _hasClosedSubs = false;
    std::vector<std::unique_ptr<Api::ISignal>> _signals;                     // in order of registration
    std::unordered_map<const std::type_info*, Api::ISignal*> _signalsByType; // by SignalType::type()
    ActiveCalls _propagations;
};

class SignalHub::PropagationScope {
public:
    explicit PropagationScope(SignalHub& hub)
        : _hub(hub)
        , _calls(hub._propagations) {}
    ~PropagationScope() {
        if (!_calls.ownerGone() && _calls.outermost()) {
            _hub.DropClosedSubs();
        }
    }
    PropagationScope(const PropagationScope&) = delete;
    PropagationScope& operator=(const PropagationScope&) = delete;

    bool hubGone() const { return _calls.ownerGone(); }

private:
    SignalHub& _hub;
    ActiveCalls::Scope _calls;
};

template <SignalClass SType>
SType& SignalHub::Get() {
    if (Api::ISignal* registered = Find(typeid(SType))) {
        return static_cast<SType&>(*registered);
    }
    return Bind<SType>();
}

template <SignalClass SType>
SType& SignalHub::Bind() {
    return static_cast<SType&>(Bind(SignalType::Of<SType>()));
}

template <typename... Args>
void SignalHub::Propagate(const Api::ISignal& signal, const Args&... args) {
    PropagationScope scope(*this);
    if (signal.dispatchToParent && _parent != nullptr) {
        _parent->DispatchToHash<Args...>(signal.hash(), args...);
        if (scope.hubGone()) {
            return;
        }
    }
    if (!propagateToSubs) {
        return;
    }
    // Only the sub-hubs present now are served; one created meanwhile is appended past them.
    const std::size_t served = _subs.size();
    for (std::size_t index = 0; index < served; ++index) {
        if (SignalHub* sub = _subs[index]) {
            sub->DispatchToHash<Args...>(signal.hash(), args...);
            if (scope.hubGone()) {
                return;
            }
        }
    }
}

} // namespace OrvelSignals

// The signal forms, which DispatchToHash needs, stand on this header.
#include "foundation/signals/ASignal.h"
