#pragma once

#include <memory>

namespace OrvelSignals {

// The calls running on an object (a dispatch, a propagation), innermost first, so that the object can
// be destroyed by one of the handlers it calls: its destructor tells every running call that it is
// gone, and each stops touching it as soon as the handler returns.
class ActiveCalls {
public:
    // State that a gone owner leaves to the running calls.
    class Leftovers {
    public:
        Leftovers() = default;
        Leftovers(const Leftovers&) = delete;
        Leftovers& operator=(const Leftovers&) = delete;
        virtual ~Leftovers() = default;
    };

    class Scope {
    public:
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
        explicit Scope(ActiveCalls& calls)
            : _calls(&calls)
            , _outer(calls._innermost) {
            // The owner holds this address only while the call runs: the scope takes it back when it
            // ends, or the owner's destructor lets go of it first.
            calls._innermost = this;
        }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
        ~Scope() {
            if (_calls != nullptr) {
                _calls->_innermost = _outer;
            }
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

        bool ownerGone() const {
            return _calls == nullptr;
        }
        bool outermost() const {
            return _outer == nullptr;
        }

    private:
        friend ActiveCalls;
        ActiveCalls* _calls;
        Scope* _outer;
        std::unique_ptr<Leftovers> _leftovers; // what the gone owner left to live until this call ends
    };

    ActiveCalls() = default;
    ActiveCalls(const ActiveCalls&) = delete;
    ActiveCalls& operator=(const ActiveCalls&) = delete;
    ~ActiveCalls() {
        for (Scope* scope = _innermost; scope != nullptr; scope = scope->_outer) {
            scope->_calls = nullptr;
        }
    }

    bool running() const {
        return _innermost != nullptr;
    }

    // Hands state that running calls may still be executing (a handler's own closure) to the
    // outermost running call, to be released when that call ends.
    void KeepUntilCallsEnd(std::unique_ptr<Leftovers> leftovers) {
        Scope* outermost = _innermost;
        while (outermost != nullptr && outermost->_outer != nullptr) {
            outermost = outermost->_outer;
        }
        if (outermost != nullptr) {
            outermost->_leftovers = std::move(leftovers);
        }
    }

private:
    Scope* _innermost = nullptr;
};

} // namespace OrvelSignals
