#pragma once

#include <string>

namespace OrvelSignals {
class SignalHub;
}

namespace OrvelSignals::Api {

// What a hub knows of the signals it holds.
class ISignal {
public:
    virtual ~ISignal() = default;
    ISignal(const ISignal&) = delete;
    ISignal& operator=(const ISignal&) = delete;

    // The hub that registered the signal; null for a signal owned by an object.
    SignalHub* hub() const { return _hub; }
    // Throws when the signal already has a hub.
    void SetHub(SignalHub& hub);
    // The full name of the signal's class, the same for all its instances and different for every
    // other class (see UniqueTypeName).
    const std::string& hash() const;

    // Set on a sub-hub's signal so that its dispatches also reach the parent hub's signal of the same
    // class, and so that dispatches coming down from the parent pass it over.
    bool dispatchToParent = false;

protected:
    ISignal() = default;

private:
    SignalHub* _hub = nullptr;
    mutable std::string _hash;
};

} // namespace OrvelSignals::Api
