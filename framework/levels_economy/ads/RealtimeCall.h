#pragma once

#include "platform/engine/core/FrameHook.h"

#include <functional>

namespace OrvelCore::Game::Ads {

// One call after some seconds of real time (the time scale plays no part), made on the main loop in
// the Update phase of the first frame whose real time has reached it. Starting again replaces the
// pending call; Cancel drops it, as does the end of the object.
class RealtimeCall {
public:
    void Start(double seconds, std::function<void()> call);
    void Cancel() {
        _hook.Reset();
        _pending = false;
    }
    bool pending() const { return _pending; }

private:
    Engine::FrameHook _hook;
    bool _pending = false;
};

} // namespace OrvelCore::Game::Ads
