/*
 * Keeps the tree of hubs and each hub's signals consistent, even when hubs close in the middle of
 * a dispatch. One list owns the signals, and an index keyed by the address of the type record
 * finds them. Sub-hubs are held as plain pointers, which a sub takes out of its parent's list
 * through Close. The by-hash subscriptions look a signal up by text and act on it when it is
 * parameterless.
 */
#include "foundation/signals/SignalHub.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <utility>

namespace OrvelSignals {

SignalHub::SignalHub(std::string id)
    : _id(std::move(id)) {}

SignalHub::~SignalHub() {
    // A sub belongs to its creator and may outlive this hub. Clearing its parent keeps its own
    // later Close from calling ForgetSub on a destroyed hub.
    Close();
    for (SignalHub* sub : _subs) {
        if (sub != nullptr) {
            sub->_parent = nullptr;
        }
    }
}

std::vector<SignalHub*> SignalHub::subs() const {
    std::vector<SignalHub*> open;
    std::copy_if(_subs.begin(), _subs.end(), std::back_inserter(open),
                 [](SignalHub* sub) { return sub != nullptr; });
    return open;
}

Api::ISignal& SignalHub::Bind(const SignalType& signalType) {
    if (Api::ISignal* registered = Find(signalType.type())) {
        Log::Error(Log::Format("Signal already registered for type {0}", signalType.fullName()));
        return *registered;
    }
    std::unique_ptr<Api::ISignal> signal = signalType.Create();
    signal->SetHub(*this);
    Api::ISignal& bound = *signal;
    // The list holds pointers, so the returned reference stays good when later registrations make
    // the list grow.
    _signals.push_back(std::move(signal));
    _signalsByType.emplace(&signalType.type(), &bound);
    return bound;
}

std::unique_ptr<SignalHub> SignalHub::CreateSub(std::string id) {
    auto sub = std::make_unique<SignalHub>(std::move(id));
    sub->_parent = this;
    _subs.push_back(sub.get());
    return sub;
}

void SignalHub::Close() {
    if (_parent != nullptr) {
        _parent->ForgetSub(*this);
        _parent = nullptr;
    }
}

Api::ISignal* SignalHub::GetSignalByHash(std::string_view hash) const {
    for (const auto& signal : _signals) {
        const std::string& candidate = signal->hash();
        // Class names of one family share long prefixes: compare from the end.
        if (candidate.size() == hash.size() &&
            std::equal(candidate.rbegin(), candidate.rend(), hash.rbegin())) {
            return signal.get();
        }
    }
    return nullptr;
}

std::shared_ptr<Api::ISignalCallback> SignalHub::OnToHash(std::string_view hash, Handler<> handler) {
    // The cast gives null both for an unknown hash and for a signal that carries arguments.
    if (auto* signal = dynamic_cast<ASignal<>*>(GetSignalByHash(hash))) {
        return signal->On(std::move(handler));
    }
    return nullptr;
}

std::shared_ptr<Api::ISignalCallback> SignalHub::OnceToHash(std::string_view hash, Handler<> handler) {
    if (auto* signal = dynamic_cast<ASignal<>*>(GetSignalByHash(hash))) {
        return signal->Once(std::move(handler));
    }
    return nullptr;
}

std::shared_ptr<Api::ISignalCallback> SignalHub::OffFromHash(std::string_view hash,
                                                             const Handler<>& handler) {
    if (auto* signal = dynamic_cast<ASignal<>*>(GetSignalByHash(hash))) {
        return signal->Off(handler);
    }
    return nullptr;
}

Api::ISignal* SignalHub::Find(const std::type_info& type) const {
    const auto found = _signalsByType.find(&type);
    return found == _signalsByType.end() ? nullptr : found->second;
}

void SignalHub::ForgetSub(const SignalHub& sub) {
    const auto found = std::find(_subs.begin(), _subs.end(), &sub);
    if (found == _subs.end()) {
        return;
    }
    // Erasing during a walk would shift later entries: with subs A, B and C, removing B at index 1
    // moves C there, and the walk goes on to index 2, past the new end.
    if (_propagations.running()) {
        *found = nullptr; // a running propagation walks the list by position
        _hasClosedSubs = true;
    } else {
        _subs.erase(found);
    }
}

// Runs when the outermost propagation scope ends, since an inner one ending still leaves an outer
// walk relying on positions.
void SignalHub::DropClosedSubs() {
    if (_hasClosedSubs) {
        std::erase(_subs, nullptr);
        _hasClosedSubs = false;
    }
}

} // namespace OrvelSignals
