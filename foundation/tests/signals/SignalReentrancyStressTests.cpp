#include "foundation/signals/TheSignal.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace {

using namespace OrvelSignals;
using CallbackPtr = TheSignal<>::CallbackPtr;

// Handlers that, while a dispatch runs, subscribe, remove, re-subscribe, re-prioritise, cancel, clear
// and dispatch again at random (fixed seed). The test holds the handles weakly, so a removed handle
// lives only as long as the signal keeps it. Run under the sanitizers, it checks that the list and the
// handles stay consistent whatever the mix: every call lands on a live handle, the order stays sorted.
class SignalReentrancyStress : public ::testing::Test {
protected:
    void Subscribe() {
        const auto index = handles.size();
        const CallbackPtr callback = signal.On([this, index] { Act(index); });
        callback->Priority(Draw(5) - 2);
        handles.push_back(callback);
    }

    void Act(std::size_t index) {
        ++calls;
        if (checking) {
            const int priority = handles[index].lock()->priority();
            EXPECT_LE(priority, lastPriority) << "dispatch order broken";
            lastPriority = priority;
            return;
        }
        const CallbackPtr target = handles[Draw(handles.size())].lock();
        if (target == nullptr) {
            return; // released by the signal
        }
        switch (Draw(10)) {
        case 0:
            if (handles.size() < 64) {
                Subscribe();
            }
            break;
        case 1:
            target->Off();
            break;
        case 2:
            if (!target->IsAddedToSignal()) {
                target->On();
            }
            break;
        case 3:
            target->Priority(Draw(5) - 2);
            break;
        case 4:
            target->Countdown(Draw(3));
            break;
        case 5:
            if (Draw(8) == 0) {
                signal.OffAll();
            }
            break;
        case 6:
            if (depth < 3) {
                ++depth;
                signal.Dispatch();
                --depth;
            }
            break;
        case 7:
            signal.Off(target->handler());
            break;
        case 8:
            if (Draw(4) == 0) { // a condition that always holds while the order is checked
                target->When([this] { return checking || Draw(4) != 0; });
            }
            break;
        default:
            break;
        }
    }

    template <typename Bound>
    Bound Draw(Bound bound) {
        return static_cast<Bound>(random() % static_cast<unsigned>(bound));
    }

    // A dispatch without changes: calls every live handle once, in priority order.
    void CheckOrder() {
        int live = 0;
        for (const auto& handle : handles) {
            const CallbackPtr callback = handle.lock();
            live += callback != nullptr && callback->IsAddedToSignal() && callback->countdown() != 0 ? 1 : 0;
        }
        checking = true;
        lastPriority = 1000;
        const int before = calls;
        signal.Dispatch();
        checking = false;
        EXPECT_EQ(calls - before, live);
        int subscribed = 0;
        for (const auto& handle : handles) {
            const CallbackPtr callback = handle.lock();
            subscribed += callback != nullptr && callback->IsAddedToSignal() ? 1 : 0;
        }
        EXPECT_EQ(signal.count(), subscribed);
    }

    TheSignal<> signal;
    std::vector<std::weak_ptr<TheSignal<>::Callback>> handles;
    std::mt19937 random{20240611};
    int calls = 0;
    int depth = 0;
    int lastPriority = 0;
    bool checking = false;
};

TEST_F(SignalReentrancyStress, ListStaysConsistentUnderRandomReentrantChanges) {
    for (int round = 0; round < 400; ++round) {
        while (signal.count() < 4) {
            Subscribe();
        }
        signal.Dispatch();
        CheckOrder();
    }
    EXPECT_GT(calls, 1000);
}

} // namespace
