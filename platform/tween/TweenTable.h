#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tween {

class TweenCore;

// The state a runner reads every frame for each of its live tweens (sequence members included),
// one array per field, in the order the tweens were made, so that a frame walks memory in order.
// A core finds its row by index (`TweenCore::row`); rows of killed tweens leave the table, keeping
// the order of the others, when the runner next compacts it.
class TweenTable {
public:
    // Writes the value for an eased progress of the first loop into the tween's target: the one
    // indirect call of a frame of a running tween.
    using Write = void (*)(TweenCore& core, float easedProgress);

    enum Flag : std::uint8_t {
        Playing = 1,
        Started = 2,
        Complete = 4,
        IgnoreTimeScale = 8,
        // Callbacks, an id, a target or watched objects: every frame takes the full way.
        HasExtras = 16,
        // A sequence member (its sequence drives it) or a sequence (it drives its members).
        Nested = 32,
        Composite = 64,
        Dead = 128,
    };

    std::vector<double> position;
    std::vector<double> inverseDuration;
    std::vector<float> delay;
    std::vector<float> duration;
    std::vector<int> loops;
    std::vector<int> completedLoops;
    std::vector<Ease> ease;
    std::vector<LoopType> loopType;
    std::vector<std::uint8_t> flags;
    std::vector<Write> write;
    std::vector<TweenCore*> core;

    std::size_t size() const { return core.size(); }
    void Reserve(std::size_t rows);
    // A row of a fresh tween: playing, not started, one loop, nothing else set.
    std::uint32_t Add(TweenCore& tween, std::uint8_t initialFlags, Write tweenWrite);
    // Drops the rows flagged `Dead`, keeping the order of the others and telling their cores where
    // they moved.
    void RemoveDead();
};

} // namespace Tween
