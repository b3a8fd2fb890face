#include "foundation/signals/TheSignal.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Handler state whose destruction subscribes to the signal it was subscribed to, as an owner that
// re-arms itself when it is released does.
struct Rearm {
    OrvelSignals::TheSignal<>* signal = nullptr;
    int* calls = nullptr;
    ~Rearm() {
        if (signal != nullptr) {
            int* counter = calls;
            signal->On([counter] { ++*counter; });
        }
    }
};

TEST(SignalRelease, OffAllKeepsTheListSoundWhenReleasedHandlersSubscribeAgain) {
    OrvelSignals::TheSignal<> signal;
    int calls = 0;
    for (int i = 0; i < 4; ++i) {
        auto state = std::make_shared<Rearm>();
        state->signal = &signal;
        state->calls = &calls;
        signal.On([state] {});
    }
    signal.OffAll();
    EXPECT_EQ(signal.count(), 4);
    signal.Dispatch();
    EXPECT_EQ(calls, 4);
    signal.OffAll();
}

// What a dispatch keeps alive for itself (handles removed and lists replaced while it runs) is
// freed when the outermost dispatch ends, not held until the signal changes again.
TEST(SignalRelease, HandlesRemovedDuringADispatchAreFreedWhenItEnds) {
    enum class Removal { ByItsOwnHandle, ByOffAll, InANestedDispatch };
    for (const Removal removal : {Removal::ByItsOwnHandle, Removal::ByOffAll, Removal::InANestedDispatch}) {
        SCOPED_TRACE(static_cast<int>(removal));
        OrvelSignals::TheSignal<> signal;
        auto state = std::make_shared<int>(0);
        const std::weak_ptr<int> watched = state;
        OrvelSignals::TheSignal<>::Callback* own = nullptr; // the signal holds the only reference
        bool nested = false;
        own = signal
                  .On([state, &signal, &own, &nested, removal] {
                      if (removal == Removal::ByItsOwnHandle) {
                          own->Off();
                      } else if (removal == Removal::ByOffAll) {
                          signal.OffAll();
                      } else if (!nested) {
                          nested = true;
                          signal.Dispatch();
                          own->Off();
                      }
                  })
                  .get();
        state.reset();
        signal.Dispatch();
        EXPECT_TRUE(watched.expired());
        EXPECT_EQ(signal.count(), 0);
    }
}

// State of a one-shot handle that, when freed at the end of the dispatch that spent it, ends the
// signal or subscribes to it again: the signal is left alone once gone, and sound otherwise.
struct Farewell {
    std::unique_ptr<OrvelSignals::TheSignal<>>* owner = nullptr;
    int* calls = nullptr;
    ~Farewell() {
        if (calls == nullptr) {
            owner->reset();
        } else {
            int* counter = calls;
            (*owner)->Once([counter] { ++*counter; });
        }
    }
};

TEST(SignalRelease, StateFreedAfterTheDispatchMayEndTheSignalOrSubscribeAgain) {
    for (const bool ends : {true, false}) {
        SCOPED_TRACE(ends ? "ends the signal" : "subscribes again");
        auto signal = std::make_unique<OrvelSignals::TheSignal<>>();
        int calls = 0;
        for (int round = 0; round < 3 && signal != nullptr; ++round) {
            auto state = std::make_shared<Farewell>();
            state->owner = &signal;
            state->calls = ends ? nullptr : &calls;
            signal->Once([state] {});
            state.reset();
            signal->Dispatch();
        }
        if (ends) {
            EXPECT_EQ(signal, nullptr);
        } else {
            // Each round's dispatch ran the handle the previous round's state left.
            EXPECT_EQ(calls, 2);
            EXPECT_EQ(signal->count(), 1);
        }
    }
}

// State freed as a dispatch ends that dispatches the signal again, whose handler ends it: the inner
// dispatch and the release both leave the signal alone once it is gone.
struct Redispatch {
    std::unique_ptr<OrvelSignals::TheSignal<>>* owner = nullptr;
    ~Redispatch() {
        (*owner)->On([owner = owner] { owner->reset(); });
        (*owner)->Dispatch();
    }
};

TEST(SignalRelease, StateFreedAfterTheDispatchMayDispatchAgainAndEndTheSignalThere) {
    auto signal = std::make_unique<OrvelSignals::TheSignal<>>();
    auto state = std::make_shared<Redispatch>();
    state->owner = &signal;
    signal->Once([state] {});
    state.reset();
    signal->Dispatch();
    EXPECT_EQ(signal, nullptr);
}

} // namespace
