/*
 * Counts the heap allocations of the whole test program by replacing the global operator new, then
 * compares the count around stretches of runner work. Both runner tests let the runner settle
 * before they read the counter, so first-time growth is left out of the comparison. The first test
 * shows that the counter moves, without which the equalities in the others would prove nothing.
 */
#include "platform/tween/Runner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

// Every allocation of this test program is counted, so that the tests below can tell whether the
// runner allocates while they watch.
namespace {
std::size_t allocations = 0;
} // namespace

void* operator new(std::size_t size) {
    ++allocations;
    // A malloc of zero bytes may return null, which would read as a failure here, so it asks for
    // one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

TEST(TweenAllocation, TheCountSeesAllocations) {
    const std::size_t before = allocations;
    auto probe = std::make_unique<std::vector<int>>(8);
    EXPECT_GE(allocations, before + 2);
}

TEST(TweenAllocation, UpdatingLiveTweensDoesNotAllocate) {
    Tween::Runner runner;
    std::vector<float> values(300, 0.0f);
    Tween::Sequence sequence = runner.NewSequence();
    for (std::size_t i = 0; i < values.size(); ++i) {
        float* value = &values[i];
        auto tween = runner.To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 10.0f);
        if (i % 3 == 0) {
            tween.SetLoops(-1, Tween::LoopType::Yoyo).SetEase(Tween::Ease::InOutSine);
        } else if (i % 3 == 1) {
            sequence.Append(tween);
        }
    }
    sequence.SetLoops(-1);
    // 501 frames of 0.016 s come to about 8 s, short of the 10 s each tween lasts, so none
    // completes while counting.
    runner.Update(0.016f, 0.016f);
    const std::size_t before = allocations;
    for (int frame = 0; frame < 500; ++frame) {
        runner.Update(0.016f, 0.016f);
    }
    EXPECT_EQ(allocations, before);
}

TEST(TweenAllocation, StartingTweensInTheSteadyStateDoesNotAllocate) {
    Tween::Runner runner;
    float value = 0.0f;
    const auto play = [&] {
        Tween::Tweener tween =
            runner.To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.05f);
        runner.Update(0.1f, 0.1f); // starts, completes and is killed
        // Puts the value back to 0, so that each round tweens over the same range.
        runner.DelayedCall(0.0f, [&value] { value = 0.0f; });
        runner.Update(0.1f, 0.1f);
        return tween;
    };
    play(); // fills the pools
    const std::size_t before = allocations;
    for (int i = 0; i < 100; ++i) {
        play();
    }
    EXPECT_EQ(allocations, before);
}

} // namespace
