#pragma once

#include <vector>

namespace OrvelCore::Game::Levels {
class InPlaySpot;
}

namespace OrvelCore::Game::API {

// Ads placed in the level itself, at its in-play spots.
class IAdsInPlayRunner {
public:
    virtual ~IAdsInPlayRunner() = default;

    virtual void Initialize() = 0;
    virtual void Run(const std::vector<Levels::InPlaySpot*>& spots) = 0;
};

} // namespace OrvelCore::Game::API
