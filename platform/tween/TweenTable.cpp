/*
 * Appends rows for new tweens and squeezes out dead ones; either may move rows, so a `Row&` held
 * across a call can go stale.
 */
#include "platform/tween/TweenTable.h"

#include "platform/tween/TweenCore.h"

namespace Tween {

std::uint32_t TweenTable::Add(TweenCore& tween, std::uint16_t initialFlags, Write tweenWrite) {
    const auto index = static_cast<std::uint32_t>(rows.size());
    Row& added = rows.emplace_back();
    added.flags = initialFlags;
    added.write = tweenWrite;
    added.core = &tween;
    return index;
}

void TweenTable::RemoveDead() {
    std::size_t kept = 0;
    for (std::size_t from = 0; from < rows.size(); ++from) {
        if ((rows[from].flags & Dead) != 0) {
            continue;
        }
        // For rows live, dead, live, the third is copied to slot 1 and its core's `row` becomes 1.
        if (kept != from) {
            rows[kept] = rows[from];
            rows[kept].core->row = static_cast<std::uint32_t>(kept);
        }
        ++kept;
    }
    rows.resize(kept);
}

} // namespace Tween
