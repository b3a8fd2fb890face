#pragma once

#include "foundation/signals/TheSignal.h"

namespace OrvelCore::Game::UI {

// A level's countdown: its seconds, running and stopping, and the signal when it runs out.
class ILevelTimer {
public:
    virtual ~ILevelTimer() = default;
    virtual int sec() const = 0;
    virtual void SetSec(int value) = 0;
    virtual void Run() = 0;
    virtual void Stop() = 0;
    virtual OrvelSignals::TheSignal<>& onComplete() = 0;
};

} // namespace OrvelCore::Game::UI
