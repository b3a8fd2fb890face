#pragma once

#include "framework/levels_economy/ads/RealtimeCall.h"

#include <cstdint>
#include <functional>

namespace OrvelSDK::Modules::QuillonMediator::AdsRunners {

// The show a runner has under way, so that each show ends exactly once: by the SDK's close, by a
// failure, or by the runner itself when no close came within the time-out (real time).
class ShowWatch {
public:
    void Begin(double timeoutSeconds, std::function<void()> onTimeout) {
        ++_id;
        _active = true;
        _timeout.Start(timeoutSeconds, std::move(onTimeout));
    }
    void End() {
        _active = false;
        _timeout.Cancel();
    }
    bool active() const { return _active; }
    // Tells the shows apart: a delayed step checks it still belongs to the show under way.
    std::uint64_t id() const { return _id; }
    bool IsCurrent(std::uint64_t show) const { return _active && show == _id; }

private:
    OrvelCore::Game::Ads::RealtimeCall _timeout;
    std::uint64_t _id = 0;
    bool _active = false;
};

} // namespace OrvelSDK::Modules::QuillonMediator::AdsRunners
