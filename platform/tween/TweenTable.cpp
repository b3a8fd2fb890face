#include "platform/tween/TweenTable.h"

#include "platform/tween/TweenCore.h"

namespace Tween {

void TweenTable::Reserve(std::size_t rows) {
    position.reserve(rows);
    inverseDuration.reserve(rows);
    delay.reserve(rows);
    duration.reserve(rows);
    loops.reserve(rows);
    completedLoops.reserve(rows);
    ease.reserve(rows);
    loopType.reserve(rows);
    flags.reserve(rows);
    write.reserve(rows);
    core.reserve(rows);
}

std::uint32_t TweenTable::Add(TweenCore& tween, std::uint8_t initialFlags, Write tweenWrite) {
    const auto row = static_cast<std::uint32_t>(core.size());
    position.push_back(0.0);
    inverseDuration.push_back(0.0);
    delay.push_back(0.0f);
    duration.push_back(0.0f);
    loops.push_back(1);
    completedLoops.push_back(0);
    ease.push_back(Ease::Unset);
    loopType.push_back(LoopType::Restart);
    flags.push_back(initialFlags);
    write.push_back(tweenWrite);
    core.push_back(&tween);
    return row;
}

void TweenTable::RemoveDead() {
    const std::size_t rows = size();
    std::size_t kept = 0;
    for (std::size_t from = 0; from < rows; ++from) {
        if ((flags[from] & Dead) != 0) {
            continue;
        }
        if (kept != from) {
            position[kept] = position[from];
            inverseDuration[kept] = inverseDuration[from];
            delay[kept] = delay[from];
            duration[kept] = duration[from];
            loops[kept] = loops[from];
            completedLoops[kept] = completedLoops[from];
            ease[kept] = ease[from];
            loopType[kept] = loopType[from];
            flags[kept] = flags[from];
            write[kept] = write[from];
            core[kept] = core[from];
            core[kept]->row = static_cast<std::uint32_t>(kept);
        }
        ++kept;
    }
    position.resize(kept);
    inverseDuration.resize(kept);
    delay.resize(kept);
    duration.resize(kept);
    loops.resize(kept);
    completedLoops.resize(kept);
    ease.resize(kept);
    loopType.resize(kept);
    flags.resize(kept);
    write.resize(kept);
    core.resize(kept);
}

} // namespace Tween
