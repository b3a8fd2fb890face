#pragma once

#include <functional>

namespace OrvelSignals::Api {

// A condition of a subscription, asked at each dispatch.
using Predicate = std::function<bool()>;

// The handle of one subscription. It outlives its removal from the signal: a removed handle keeps its
// priority, countdown and conditions and can be subscribed again with On() or Once().
class ISignalCallback {
public:
    virtual ~ISignalCallback() = default;

    // Higher runs earlier; 0 at creation.
    virtual int priority() const = 0;
    // Calls left: negative is unlimited (-1 at creation), 0 is spent.
    virtual int countdown() const = 0;
    virtual bool IsAddedToSignal() const = 0;
    // Subscribes the handle again (its countdown kept); throws when it is already subscribed.
    virtual void On() = 0;
    // Subscribes the handle again for one call.
    virtual void Once() = 0;
    // Removes the handle when it is subscribed; otherwise nothing.
    virtual void Off() = 0;
    // The handler runs only while every condition holds.
    virtual ISignalCallback& When(Predicate predicate) = 0;
    // The handle is removed once every removal condition of its list holds: the early list is asked
    // before the handler would run, the late list after.
    virtual ISignalCallback& OffWhen(Predicate predicate, bool late = true) = 0;
    // Sets the priority and puts the subscription in its place at once.
    virtual ISignalCallback& Priority(int value) = 0;
    virtual ISignalCallback& Countdown(int value) = 0;

protected:
    ISignalCallback() = default;
    ISignalCallback(const ISignalCallback&) = default;
    ISignalCallback& operator=(const ISignalCallback&) = default;
};

} // namespace OrvelSignals::Api
