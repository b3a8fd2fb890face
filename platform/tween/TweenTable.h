#pragma once

#include "platform/tween/Ease.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tween {

class TweenCore;

// The state a runner reads every frame for each of its live tweens (sequence members included):
// one row of one cache line per tween, in the order the tweens were made, so that a frame walks
// memory in order. A core finds its row by index (`TweenCore::row`); rows of killed tweens leave
// the table, keeping the order of the others, when the runner next compacts it.
class TweenTable {
public:
    struct Row;
    // Writes the value for an eased progress of the first loop into the tween's target: the one
    // indirect call of a frame of a running tween. It may keep what it needs in the row's payload;
    // the row may move once the target's setter has been called.
    using Write = void (*)(Row& row, float easedProgress);

    enum Flag : std::uint16_t {
        Playing = 1,
        Started = 2,
        Complete = 4,
        IgnoreTimeScale = 8,
        // Callbacks, an id, a target or watched objects: every frame takes the full way.
        HasExtras = 16,
        // More than one loop: every frame takes the full way.
        Repeats = 32,
        // A sequence (it drives its members) or a sequence member (its sequence drives it).
        Composite = 64,
        Nested = 128,
        Dead = 256,
    };

    struct alignas(64) Row {
        static constexpr std::size_t payloadSpace = 16;

        double position = 0.0;
        double inverseDuration = 0.0; // set when the tween starts
        float delay = 0.0f;
        float duration = 0.0f;
        Write write = nullptr;
        TweenCore* core = nullptr;
        Ease ease = Ease::Unset;
        std::uint16_t flags = 0;
        // The frame's data of a tween that fits here (a float tween's start, change and setter),
        // so that its frame reads no more than its row.
        alignas(8) unsigned char payload[payloadSpace];
    };

    std::vector<Row> rows;

    std::size_t size() const { return rows.size(); }
    void Reserve(std::size_t count) { rows.reserve(count); }
    // A row of a fresh tween: not started, one loop, nothing else set.
    std::uint32_t Add(TweenCore& tween, std::uint16_t initialFlags, Write tweenWrite);
    // Drops the rows flagged `Dead`, keeping the order of the others and telling their cores where
    // they moved.
    void RemoveDead();
};

} // namespace Tween
