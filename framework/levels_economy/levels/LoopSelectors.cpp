/*
 * Turns the level manager's running level number into a list index. Both selectors clamp into the
 * story list during the first loop and move to the loopable list from loop 2 on; the random one
 * also reads and saves the last played index through the manager.
 */
#include "framework/levels_economy/levels/LoopSelectors.h"

#include "framework/levels_economy/levels/LevelManager.h"
#include "platform/engine/random/Random.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cstdint>

namespace OrvelCore::Game::Levels {

namespace {

// The floored remainder: never negative for a positive divisor.
int FlooredModulo(std::int64_t value, int divisor) {
    // C++ keeps the sign of the dividend: -2 % 3 is -2, which becomes 1 here. The divisor must not
    // be 0, so callers check the loopable count first.
    const std::int64_t remainder = value % divisor;
    return static_cast<int>(remainder < 0 ? remainder + divisor : remainder);
}

} // namespace

int RepeatLoop::GetIndex(LevelManager& manager) {
    const int n = manager.levelNum();
    if (manager.loop < 2 || manager.loopableCount() == 0) {
        // The inner max keeps the upper bound at 0 for an empty story list, as clamp needs low <=
        // high.
        return std::clamp(n, 0, std::max(manager.count() - 1, 0));
    }
    // Counts from the end of the story list: with 10 story and 4 loopable levels, number 10 gives
    // 0, 13 gives 3 and 14 gives 0 again. The 64-bit sum cannot overflow.
    return FlooredModulo(static_cast<std::int64_t>(n) + manager.loopableCount() - manager.count(),
                         manager.loopableCount());
}

int RandomLoopAfterFirstLoop::GetIndex(LevelManager& manager) {
    const int n = manager.levelNum();
    const int loopable = manager.loopableCount();
    const int previous = manager.levelPrevPlayedIndex->value();
    // A saved index outside the loopable list names no level.
    const bool hasPrevious = previous >= 0 && previous < loopable;
    int index = 0;
    // With fewer than two loopable levels no different one could be drawn, so the choice stays
    // sequential.
    if (manager.loop < 2 || loopable < 2) {
        index = std::clamp(n, 0, std::max(manager.count() - 1, 0));
        if (manager.loop >= 2 && loopable > 0) {
            index = FlooredModulo(index, loopable);
        }
        manager.selectedRandomLevel = false;
    } else if (manager.levelPrevPlayedIndexWin->value() || !hasPrevious) {
        int draws = 0;
        while (true) {
            ++draws;
            if (draws > maxDraws) {
                Log::Error("Can't leave while loop!");
                index = 0;
                break;
            }
            index = Engine::Random::Range(0, loopable);
            if (!hasPrevious || index != previous) {
                break;
            }
        }
        manager.selectedRandomLevel = true;
    } else {
        // After a loss the saved level is replayed, and selectedRandomLevel keeps its earlier
        // value.
        index = previous;
    }
    // Saved on every path, so calling this again after a win draws a new level.
    manager.levelPrevPlayedIndex->SetValue(index);
    return index;
}

} // namespace OrvelCore::Game::Levels
