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

} // namespace
